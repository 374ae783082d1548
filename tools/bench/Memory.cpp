#include <algorithm>

#include "bench/Figures.h"
#include "bench/Meters.h"

namespace bench {

void measureMemory(const Cases& cases) {
    constexpr int kDrawEvery = 6;  // Ticks; enough to meet the art and keep the caches full.
    Replay replay;
    const auto tour = [&] {
        for (const playtest::Case& walkthrough : cases) {
            replay.play(walkthrough, [&](playtest::Playthrough& playthrough, double) {
                rt::Player& player = playthrough.player();
                replay.renderer.expect(player.takeComing());
                if (playthrough.tickCount() % kDrawEvery == 0)
                    replay.renderer.render(player.record(), player.visibleArea(), kScreen);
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
