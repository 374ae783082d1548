#pragma once

#include <QTimer>
#include <functional>

#include "runtime/Signal.h"

namespace rt {
class Player;
}

namespace platform {

/// Runs a player's ticks and timers from Qt's event loop, sleeping whenever neither is due.
class FrameLoop {
public:
    /// `draw` is called after every tick, and after timers that fire while there are no ticks.
    FrameLoop(rt::Player& player, std::function<void()> draw);

private:
    double nowMs() const;
    void schedule();
    void run();

    rt::Player& player_;
    std::function<void()> draw_;
    QTimer wake_;
    double nextTickMs_;
    rt::Subscription rescheduling_;
};

}  // namespace platform
