#pragma once

#include "runtime/host/Clock.h"

namespace platform {

/// A clock that moves only when told to. It starts at noon on 1 April 2025, Japan time.
class VirtualClock : public rt::Clock {
public:
    std::int64_t elapsedMs() const override { return elapsedMs_; }
    std::int64_t wallMs() const override { return wallStartMs_ + elapsedMs_; }
    int utcOffsetSeconds(std::int64_t) const override { return 9 * 3600; }

    void advanceTo(std::int64_t elapsedMs) { elapsedMs_ = elapsedMs > elapsedMs_ ? elapsedMs : elapsedMs_; }
    void setWallMs(std::int64_t wallMs) { wallStartMs_ = wallMs - elapsedMs_; }

private:
    std::int64_t elapsedMs_ = 0;
    std::int64_t wallStartMs_ = 1'743'476'400'000;
};

}  // namespace platform
