#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "bench/Figures.h"
#include "bench/Meters.h"
#include "platform/system/Heap.h"

namespace bench {

namespace {

/// The memory of the game that is running, as far as the allocator and the renderer know.
struct Makeup {
    double residentMb, inUseMb, rastersMb, freeMb;

    static Makeup now(const platform::FrameRenderer& renderer) {
        const struct mallinfo2 heap = mallinfo2();
        const auto mb = [](std::size_t bytes) { return static_cast<double>(bytes) / 1e6; };
        return {bench::residentMb(), mb(heap.uordblks + heap.hblkhd), mb(renderer.cachedBytes()),
                mb(heap.fordblks)};
    }
    void print(int round) const {
        std::printf(
            "     round %d: %.1f MB resident; in the heap %.1f MB in use, of which %.1f MB rasters, and "
            "%.1f MB free\n",
            round, residentMb, inUseMb, rastersMb, freeMb);
        std::fflush(stdout);
    }
};

}  // namespace

// Measured in the last frame of each round, while the game still runs: a game that has ended leaves behind
// what it held, which a running one never does.
void measureMemory(const Cases& cases, int painters) {
    constexpr int kDrawEvery = 6;  // Ticks; enough to meet the art and keep the caches full.
    constexpr int kRounds = 3;
    // What the frames since the last giving back have freed and not yet given back varies by a few MB.
    constexpr double kNoise = 1.02;
    Replay replay(painters);
    platform::HeapKeeper heap;
    std::vector<double> residents;
    for (int round = 1; round <= kRounds; ++round) {
        Makeup last{};
        for (const playtest::Case& walkthrough : cases) {
            replay.play(walkthrough, [&](playtest::Playthrough& playthrough, Replay::Spent) {
                rt::Player& player = playthrough.player();
                replay.renderer.expect(player.takeComing());
                if (playthrough.tickCount() % kDrawEvery == 0)
                    replay.renderer.render(player.record(), player.visibleArea(), kScreen);
                heap.afterFrame(player.takeLetGo());
                last = Makeup::now(replay.renderer);
            });
        }
        last.print(round);
        residents.push_back(last.residentMb);
    }
    std::string measured;
    for (const double resident : residents) measured += (measured.empty() ? "" : ", ") + fixed(resident);
    printFigure(
        "Memory after each of three tours", measured + " MB", "200 MB; the third no higher",
        *std::ranges::max_element(residents) <= 200 && residents.back() <= residents.front() * kNoise);
}

}  // namespace bench
