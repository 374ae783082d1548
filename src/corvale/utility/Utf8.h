#pragma once

#include <string>
#include <string_view>

namespace corvale {

/// Conversions for code that counts or maps characters rather than bytes.
class Utf8 {
public:
    /// Each byte of a broken sequence becomes U+FFFD.
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view characters);
    /// The number of characters.
    static std::size_t length(std::string_view text) { return decode(text).size(); }
};

}  // namespace corvale
