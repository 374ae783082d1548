#pragma once

#include "corvale/core/Date.h"
#include "corvale/utility/Str.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvale {

/// Wall-clock helpers.
class TimeUtil {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    /// The present moment on the host's clock.
    static Date now();
    static std::string format(Date date, std::string_view pattern = Str::DEFAULT_DATE_PATTERN) {
        return Str::dateFormat(date, pattern);
    }
    /// Milliseconds from `sinceMs` (since the epoch) to now; 0 when that is negative or in the future.
    static double getElapsedTime(double sinceMs);
    static Date dateFromUnixTime(std::int64_t seconds) { return Date(std::chrono::seconds(seconds)); }
};

}  // namespace corvale
