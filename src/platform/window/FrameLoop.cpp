/*
 * A single-shot timer drives the player: `run` fires due timers, ticks and draws, then `schedule`
 * arms it for the next tick or player timer, whichever comes first. A change in the player's
 * schedule re-arms it too.
 */
#include "platform/window/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace platform {

FrameLoop::FrameLoop(rt::Player& player, std::function<void()> draw)
    : player_(player),
      draw_(std::move(draw)),
      nextTickMs_(nowMs()),
      rescheduling_(player.scheduleChanged.subscribe([this] { schedule(); })) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.callOnTimeout([this] { run(); });
    schedule();
}

double FrameLoop::nowMs() const {
    return static_cast<double>(player_.host().clock.elapsedMs());
}

void FrameLoop::schedule() {
    constexpr double kNever = std::numeric_limits<int>::max();
    double waitMs = player_.frameRate() > 0 ? nextTickMs_ - nowMs() : kNever;
    if (const auto timerMs = player_.nextTimerMs())
        waitMs = std::min(waitMs, static_cast<double>(*timerMs) - nowMs());
    // Rounded up, because waking a fraction of a millisecond early would find no tick due. An
    // overdue time becomes 0.
    wake_.start(static_cast<int>(std::ceil(std::max(waitMs, 0.0))));
}

void FrameLoop::run() {
    player_.runTimers();
    const int rate = player_.frameRate();
    if (rate <= 0) {
        draw_();
    } else if (const double now = nowMs(); now >= nextTickMs_) {
        // Ticks keep to their grid, so lateness does not add up; ticks that were missed are not made up for.
        const double periodMs = 1000.0 / rate;
        // At 50 ticks a second, one due at 100 ms but run at 110 puts the next at 120; run at 130,
        // it puts the next at 150.
        nextTickMs_ = (now - nextTickMs_ < periodMs ? nextTickMs_ : now) + periodMs;
        player_.tick();
        draw_();
    }
    schedule();
}

}  // namespace platform
