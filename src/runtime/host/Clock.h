#pragma once

#include <cstdint>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the host started; never goes back.
    virtual std::int64_t elapsedMs() const = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t wallMs() const = 0;
    /// Local time minus UTC at that moment, in seconds.
    virtual int utcOffsetSeconds(std::int64_t wallMs) const = 0;
};

}  // namespace rt
