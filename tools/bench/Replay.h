#pragma once

#include <QSize>
#include <functional>
#include <vector>

#include "platform/graphics/FrameRenderer.h"
#include "platform/graphics/Painters.h"
#include "platform/graphics/QtGraphics.h"
#include "playtest/Playthrough.h"
#include "playtest/Script.h"
#include "runtime/art/Library.h"

namespace bench {

using Cases = std::vector<playtest::Case>;

inline constexpr QSize kScreen(1080, 1890);

/// Plays walkthroughs as one long sitting: it starts with nothing loaded or cached, and keeps from case to
/// case what the program keeps from scene to scene.
class Replay {
public:
    /// The time that a tick took, of the processor and by the wall clock.
    struct Spent {
        double ms, wallMs;
    };
    using AfterTick = std::function<void(playtest::Playthrough&, Spent tick)>;

    /// The renderer paints on that many threads.
    explicit Replay(int painters = platform::painters::count());

    /// Throws when the case fails.
    void play(const playtest::Case& walkthrough, const AfterTick& afterTick);

    platform::FrameRenderer renderer;

private:
    platform::QtGraphics graphics_;
    rt::Library library_;
};

}  // namespace bench
