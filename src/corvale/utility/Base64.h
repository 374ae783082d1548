#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvale {

/// The Base64 of RFC 4648.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    /// Absent when the text is not Base64. Line breaks are passed over.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace corvale
