#pragma once

#include <string_view>

namespace corvale {

/// Compares "major.minor.patch" version texts.
class Ver {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    /// 1 when the first is the later version, -1 when the second is, else 0. A missing or bad piece counts 0.
    static int compare(std::string_view first, std::string_view second);
};

}  // namespace corvale
