/*
 * Checks the order of work within a tick, and what may be added, dropped or destroyed while it
 * runs. Handlers, scripts and timers write to a short log, which is compared with the expected
 * order. Subscriptions are kept in variables because resetting one ends its callback.
 */
#include <gmock/gmock.h>

#include "support/ArtFixture.h"

namespace rt {
namespace {

using ::testing::ElementsAre;
using PlayerTest = ArtFixture;

TEST_F(PlayerTest, TickMovesPlayheadsThenHandlersThenScriptsThenRender) {
    start("three: {frames: 3}");
    const auto clip = make<Clip>("three");  // Off the tree and hidden, it plays all the same.
    clip->hide();
    std::vector<std::string> order;
    const auto note = [&](const std::string& what) {
        order.push_back(what + std::to_string(clip->currentFrame()));
    };
    for (int frame = 1; frame <= 3; ++frame) clip->addFrameScript(frame, [&] { note("script"); });
    const auto ticks = player().ticked.subscribe([&] { note("tick"); });
    const auto renders = player().rendering.subscribe([&] { note("render"); });

    host->tick();
    player().invalidate();
    host->tick(3);
    // The number is the frame the clip stands on, so tick1 shows that the playhead moves before
    // the handlers run. One invalidate() gives one render, and after frame 3 the clip starts again
    // at 1.
    EXPECT_THAT(order, ElementsAre("tick1", "script1", "tick2", "script2", "render2", "tick3", "script3",
                                   "tick1", "script1"));
}

TEST_F(PlayerTest, HandlersMayComeAndGoDuringDispatch) {
    start();
    std::string order;
    Subscription first, second, late;
    first = player().ticked.subscribe([&] {
        first.reset();
        second.reset();
        late = player().ticked.subscribe([&] { order += "L"; });
        // Still runs after the handler dropped its own subscription, while second never gets its
        // turn and late waits for the next tick.
        order += "1";
    });
    second = player().ticked.subscribe([&] { order += "2"; });
    host->tick();
    EXPECT_EQ(order, "1");
    host->tick();
    EXPECT_EQ(order, "1L");
}

TEST_F(PlayerTest, TimersFireInOrderBetweenTicksAlsoAtFrameRateZero) {
    start("three: {frames: 3}");
    const auto clip = place("three");
    host->tick(2);
    player().setFrameRate(0);

    std::string order;
    const auto beat = player().every(20, [&] { order += "."; });
    const auto late = player().after(30, [&] { order += "c"; });
    const auto first = player().after(1, [&] { order += "a"; });
    const auto second = player().after(1, [&] { order += "b"; });
    player().after(1, [&] { order += "dropped"; }).reset();
    EXPECT_EQ(order, "");
    host->tick();

    // Due at 1, 1, 20, 30 and 40: equal times fire in the order they were set.
    EXPECT_EQ(order, "ab.c.");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(beat);
    EXPECT_FALSE(late);
}

TEST_F(PlayerTest, DestructionWaitsForTheEndOfTheTickAndSilencesGuardedCallbacks) {
    struct Owner {
        explicit Owner(bool& gone) : gone(gone) {}
        ~Owner() { gone = true; }
        bool& gone;
        Lifetime lifetime;
    };
    start();
    // goneDuringTick starts as true, so the check below also fails if the handler never ran.
    bool gone = false, goneDuringTick = true;
    int calls = 0;
    auto owner = make<Owner>(gone);
    const auto callback = owner->lifetime.guard([&] { ++calls; });
    const auto ticks = player().ticked.subscribe([&] {
        // Gives up the reference, yet the destructor must not run before the tick is over.
        owner.reset();
        goneDuringTick = gone;
    });

    callback();
    host->tick();
    callback();
    EXPECT_FALSE(goneDuringTick);
    EXPECT_TRUE(gone);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rt
