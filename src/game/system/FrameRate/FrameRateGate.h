#pragma once

namespace game {

/// Tells when ticks come at their full rate again, so that the curtain does not open on a stutter.
/// It passes once a share of the ticks that a window of time should hold did fall within such a window.
class FrameRateGate {
public:
    /// A device that is simply slow must still get to play.
    static constexpr int MAX_FAILED_WINDOWS = 3;

    /// Begins the first window, under the one-time values where they are set.
    void start(double nowMs);
    void countTick() { ++tickCount; }
    /// Once the window's ticks are counted: passes, or begins another window.
    void check(int fps, double nowMs);
    bool hasPassed() const { return passed; }

    double share = 0.8;
    double windowSec = 0.5;
    // They count instead of the two above while they are above 0.
    double onetimeShare = 0;
    double onetimeWindowSec = 0;

private:
    double shareInUse = 0;
    double windowSecInUse = 0;
    double windowStartMs = 0;
    int tickCount = 0;
    int failedWindows = 0;
    bool passed = false;
};

}  // namespace game
