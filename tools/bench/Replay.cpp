#include "bench/Replay.h"

#include <iostream>

#include "bench/Meters.h"
#include "platform/system/DiskFiles.h"
#include "playtest/Runner.h"

namespace bench {

Replay::Replay(int painters) : library_(graphics_, platform::DiskFiles::findAssetsDir() + "/art") {
    renderer.setPainters(painters);
}

void Replay::play(const playtest::Case& walkthrough, const AfterTick& afterTick) {
    rt::Subscription before, after;
    Spent start{};
    const auto observe = [&](playtest::Playthrough& playthrough) {
        before = playthrough.ticking.subscribe([&] { start = {processMs(), wallMs()}; });
        after = playthrough.ticked.subscribe(
            [&] { afterTick(playthrough, {processMs() - start.ms, wallMs() - start.wallMs}); });
    };
    const platform::HeadlessOptions host{.graphics = &graphics_, .library = &library_};
    if (const auto failure = playtest::runCase(walkthrough, {.host = host, .observe = observe}, std::cout))
        throw std::runtime_error(*failure);
}

}  // namespace bench
