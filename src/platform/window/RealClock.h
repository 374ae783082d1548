/*
 * Elapsed time counts from construction on Qt's elapsed timer, while wall time is read from the
 * system clock.
 */
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include "runtime/host/Clock.h"

namespace platform {

/// The machine's clocks and time zone.
class RealClock : public rt::Clock {
public:
    RealClock() { elapsed_.start(); }

    std::int64_t elapsedMs() const override { return elapsed_.elapsed(); }
    std::int64_t wallMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    // The offset is that of the given moment, so summer and winter times can give different
    // results.
    int utcOffsetSeconds(std::int64_t wallMs) const override {
        return QDateTime::fromMSecsSinceEpoch(wallMs).offsetFromUtc();
    }

private:
    QElapsedTimer elapsed_;
};

}  // namespace platform
