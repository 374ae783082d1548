/*
 * Gives each legal document one fixed text key, so that callers share a constant instead of
 * repeating the literal.
 */
#pragma once

#include <string_view>

namespace game::legal {

/// The legal documents.
struct DocType {
    static constexpr std::string_view PRIVACY = "privacy";
    static constexpr std::string_view TERMS = "terms";
    static constexpr std::string_view COMMERCE = "commerce";
    static constexpr std::string_view SETTLEMENT = "settlement";
};

}  // namespace game::legal
