/*
 * Checks the shared services from setup to reset, then the updater that calls registered targets
 * on each player tick. The services are reached through App::shared() and stepped by the host's
 * ticks, so the tests read their effects on the display tree and in callbacks. The updater tests
 * let targets change the list while it is being walked, which pins down the order of calls.
 */
#include "corvale/app/App.h"

#include "corvale/CorvaleFixture.h"
#include "corvale/app/FrameUpdater.h"
#include "corvale/app/LogViewer.h"
#include "corvale/utility/Delay.h"
#include "corvale/utility/Device.h"
#include "corvale/utility/Fade.h"

namespace corvale {
namespace {

using AppTest = CorvaleFixture;

TEST_F(AppTest, SharedServicesAreSteppedOnceAFrame) {
    App::setup(root(), 7, "name", "prefix", "scheme");
    const auto sprite = root().addNew<rt::Container>();
    bool fired = false;
    App::shared().fade().fadeIn(*sprite, 2);
    App::shared().delay().newProcess(2, [&] { fired = true; });
    // After kill() the later message is dropped and the viewer leaves the root, so the child count
    // of 1 below is the sprite alone.
    App::shared().logViewer().kill();
    App::shared().logViewer().info("ignored");

    host.tick();
    // One of two steps gives 1 - (1/2)² = 0.75. A service stepped twice in a frame would already
    // show 1 and have fired the delay.
    EXPECT_EQ(sprite->alpha(), 0.75);
    EXPECT_FALSE(fired);
    host.tick();
    EXPECT_TRUE(fired);
    EXPECT_EQ(root().numChildren(), 1);
    EXPECT_TRUE(App::shared().logViewer().getLogs().empty());
}

TEST_F(AppTest, ResetLeavesNothingForTheNextGame) {
    host.settings().set("domain", "apps.test");
    App::setup(root(), 7, "name", "prefix", "scheme");
    Device::display().setup(root());
    EXPECT_EQ(App::fps(), 24);
    EXPECT_EQ(App::jishaDomain(), "apps.test");
    App::shared().logViewer();
    // Still waiting when reset() runs; the tick after it would expose a delay that survived.
    App::shared().delay().newProcess(1, [] { ADD_FAILURE() << "outlived its game"; });

    // The fixture's destructor resets again, so reset() has to bear being called twice in a row.
    Corvale::reset();
    host.tick();
    EXPECT_EQ(App::id(), -1);
    EXPECT_EQ(App::stage(), nullptr);
    EXPECT_EQ(root().numChildren(), 0);
    EXPECT_FALSE(Device::display().isInitialized());
    EXPECT_THROW(App::shared().fade(), std::logic_error);
}

class FrameUpdaterTest : public CorvaleFixture {
protected:
    struct Target : IFrameUpdate {
        Target(char id, std::string& calls) : id(id), calls(calls) {}
        void updateFrame(double elapsedSeconds) override {
            calls += id;
            elapsed = elapsedSeconds;
            // Runs after the id is noted, so a target that removes itself or others still shows up
            // in the record.
            if (action) action();
        }

        char id;
        std::string& calls;
        double elapsed = 0;
        std::function<void()> action;
    };

    FrameUpdaterTest() {
        // `one` is added twice, yet the first tick gives "321": a target already in the list is
        // not added again.
        for (Target* target : {&one, &two, &three, &one}) updater.add(*target);
    }

    std::string callsOfNextTick() {
        host.tick();
        return std::exchange(calls, "");
    }

    std::string calls;
    // The targets keep a reference to `calls`, so it is declared before them.
    Target one{'1', calls}, two{'2', calls}, three{'3', calls};
    FrameUpdater updater{host.player()};
};

TEST_F(FrameUpdaterTest, CallsTheLastAddedFirstAndRemovesBySwapping) {
    EXPECT_EQ(callsOfNextTick(), "321");
    // With the list 1, 2, 3 walked from the end, removing `one` moves 3 into its slot, giving 3,
    // 2. The walk goes on through 2 and reaches 3 a second time, hence "323".
    three.action = [this] { updater.remove(one); };
    EXPECT_EQ(callsOfNextTick(), "323");
    // `one` lands behind the position already reached, so it is first called in the following
    // tick.
    two.action = [this] { updater.add(one); };
    three.action = nullptr;
    EXPECT_EQ(callsOfNextTick(), "23");
    EXPECT_EQ(callsOfNextTick(), "123");
}

TEST_F(FrameUpdaterTest, TheFirstTickAfterAnIdleSpellReportsAllOfIt) {
    host.tick();
    EXPECT_NEAR(one.elapsed, 1 / 24., 0.001);
    for (Target* target : {&one, &two, &three}) updater.remove(*target);
    // These 119 ticks without a target and the one after add() make 120, which is 5 seconds at 24
    // a second.
    host.tick(119);
    updater.add(one);
    host.tick();
    EXPECT_NEAR(one.elapsed, 5, 0.05);
}

TEST_F(FrameUpdaterTest, DisposalIsFinalEvenInsideATick) {
    three.action = [this] { updater.dispose(); };
    EXPECT_EQ(callsOfNextTick(), "3");
    EXPECT_EQ(callsOfNextTick(), "");
    EXPECT_THROW(updater.add(one), std::logic_error);
    EXPECT_THROW(updater.dispose(), std::logic_error);
}

}  // namespace
}  // namespace corvale
