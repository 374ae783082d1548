#pragma once

#include <string_view>

namespace corvale {

/// The stock dialogs are drawn in Japanese, and in English for every other language.
struct Lang {
    static constexpr const char* JA = "ja";
    static constexpr const char* EN = "en";

    /// The label of the frame that is drawn for a language.
    static constexpr std::string_view frameFor(std::string_view lang) { return lang == JA ? JA : EN; }
};

}  // namespace corvale
