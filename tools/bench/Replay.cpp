#include "bench/Replay.h"

#include <iostream>

#include "bench/Meters.h"
#include "platform/system/DiskFiles.h"
#include "playtest/Runner.h"

namespace bench {

Replay::Replay() : library_(graphics_, platform::DiskFiles::findAssetsDir() + "/art") {}

void Replay::play(const playtest::Case& walkthrough, const AfterTick& afterTick) {
    rt::Subscription before, after;
    double startMs = 0;
    const auto observe = [&](playtest::Playthrough& playthrough) {
        before = playthrough.ticking.subscribe([&] { startMs = processMs(); });
        after = playthrough.ticked.subscribe([&] { afterTick(playthrough, processMs() - startMs); });
    };
    const platform::HeadlessOptions host{.graphics = &graphics_, .library = &library_};
    if (const auto failure = playtest::runCase(walkthrough, {.host = host, .observe = observe}, std::cout))
        throw std::runtime_error(*failure);
}

}  // namespace bench
