/*
 * Reads the host's wall clock in milliseconds, both for the present Date and for elapsed times
 * that never come out negative.
 */
#include "corvale/utility/TimeUtil.h"

#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace corvale {

Date TimeUtil::now() {
    return Date(std::chrono::milliseconds(rt::host().clock.wallMs()));
}

double TimeUtil::getElapsedTime(double sinceMs) {
    const auto nowMs = static_cast<double>(rt::host().clock.wallMs());
    return sinceMs < 0 || sinceMs > nowMs ? 0 : nowMs - sinceMs;
}

}  // namespace corvale
