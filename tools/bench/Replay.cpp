#include "bench/Replay.h"

#include <iostream>

#include "bench/Meters.h"
#include "playtest/Session.h"

namespace bench {

void replay(const playtest::Case& walkthrough, const platform::HeadlessOptions& host,
            const std::function<void(const Tick&)>& afterTick) {
    rt::Subscription before, after;
    double startMs = 0;
    const auto observe = [&](playtest::Session& session) {
        before = session.ticking.subscribe([&] { startMs = processMs(); });
        after = session.ticked.subscribe([&] { afterTick({session, processMs() - startMs}); });
    };
    if (const auto failure = playtest::runCase(walkthrough, {.host = host, .observe = observe}, std::cout))
        throw std::runtime_error(*failure);
}

}  // namespace bench
