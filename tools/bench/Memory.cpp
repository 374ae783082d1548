#include <algorithm>

#include "bench/Figures.h"
#include "bench/Meters.h"
#include "platform/graphics/FrameRenderer.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/system/DiskFiles.h"
#include "playtest/Session.h"
#include "runtime/art/Library.h"

namespace bench {

void measureMemory(const Cases& cases) {
    constexpr int kDrawEvery = 6;  // Ticks; enough to meet the art and keep the caches full.
    platform::startOffscreenQt();
    // All cases share what a program keeps from scene to scene.
    platform::QtGraphics graphics;
    rt::Library library(graphics, platform::DiskFiles::findAssetsDir() + "/art");
    platform::FrameRenderer renderer;

    const auto tour = [&] {
        for (const playtest::Case& walkthrough : cases) {
            replay(walkthrough, {.graphics = &graphics, .library = &library}, [&](const Tick& tick) {
                const rt::Player& player = tick.session.player();
                if (tick.session.tickCount() % kDrawEvery == 0)
                    renderer.render(player.record(), player.visibleArea(), kScreen);
            });
        }
        return residentMb();
    };
    const double first = tour();
    const double second = tour();
    printFigure("Memory after a tour, and a second", fixed(first) + " MB, " + fixed(second) + " MB",
                "200 MB; no growth", std::max(first, second) <= 200 && second <= first * 1.02);
}

}  // namespace bench
