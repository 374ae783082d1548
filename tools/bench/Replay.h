#pragma once

#include <QSize>
#include <functional>
#include <vector>

#include "playtest/Runner.h"

namespace bench {

using Cases = std::vector<playtest::Case>;

inline constexpr QSize kScreen(1080, 1890);

/// A tick that has just run.
struct Tick {
    playtest::Session& session;
    double ms;
};

/// Plays a walkthrough and calls `afterTick` after each of its ticks. Throws when the case fails.
void replay(const playtest::Case& walkthrough, const platform::HeadlessOptions& host, const std::function<void(const Tick&)>& afterTick);

}  // namespace bench
