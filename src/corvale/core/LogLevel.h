#pragma once

#include <string_view>

namespace corvale {

/// The severity scale of error reports: 0 is the mildest, 7 the worst.
class LogLevel {
public:
    static constexpr int DEBUG = 0;
    static constexpr int ERROR = 4;
    static constexpr int ALERT = 6;

    /// The level's code name; "unknown" off the scale.
    static std::string_view toCode(int level);
};

}  // namespace corvale
