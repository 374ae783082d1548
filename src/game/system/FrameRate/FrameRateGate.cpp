/*
 * Counts ticks in successive windows, fed by its owner, until one fills in time or too many have
 * failed.
 */
#include "game/system/FrameRate/FrameRateGate.h"

namespace game {

void FrameRateGate::start(double nowMs) {
    shareInUse = onetimeShare > 0 ? onetimeShare : share;
    windowSecInUse = onetimeWindowSec > 0 ? onetimeWindowSec : windowSec;
    windowStartMs = nowMs;
    tickCount = 0;
    failedWindows = 0;
    passed = false;
}

void FrameRateGate::check(int fps, double nowMs) {
    // By default at 60 fps: 30 * 0.8 = 24 ticks, due within 500 ms.
    if (tickCount < static_cast<int>(fps * windowSecInUse) * shareInUse) return;

    const bool inTime = nowMs - windowStartMs <= 1000 * windowSecInUse;
    passed = inTime || ++failedWindows >= MAX_FAILED_WINDOWS;
    tickCount = 0;
    windowStartMs = nowMs;
}

}  // namespace game
