/*
 * Drives simulated presses, moves and releases against one square and checks what the click
 * manager and the button manager built around it report. Listeners note their names in a shared
 * list, which a test compares with the expected order. Besides the plain callbacks, the tests
 * cover cancelled presses, keys, polling of moves, tints, removal during a press, button timing
 * and the ripple of a tap. Time matters: the press and release helpers each let a millisecond
 * pass, while moves are polled by ticks.
 */
#include <gmock/gmock.h>

#include "game/ButtonManager.h"
#include "game/lib/TapEffect/EffectMC.h"
#include "game/system/Input/MyClickManager.h"
#include "runtime/display/Shape.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the square, which reaches from 50 to 150 on both axes; OFF lies well outside it.
constexpr rt::Point ON{100, 100};
constexpr rt::Point OFF{400, 400};

/// A square of 100 units around ON, over everything else.
class InputTest : public GameFixture {
protected:
    InputTest() {
        // The scene change has to be over first, so that the panel is added above what the scene
        // brings.
        finishSceneChange();
        main().addChild(panel);
        const auto art = square->addNew<rt::Shape>();
        art->beginFill(0);
        // Drawn around the square's own origin, so a button that shrinks keeps its centre at ON.
        art->drawRect({-50, -50, 100, 100});
        square->setPosition(ON.x, ON.y);
    }

    MyClickManager& clicks() { return *main().myClickManager; }
    ButtonManager& buttons() { return *main().buttonManager; }
    PointerCallback note(const std::string& name) {
        return [this, name](auto&) { calls.push_back(name); };
    }
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    void press(rt::Point point) {
        pointer().press(point);
        host.wait(1);
    }
    void release(rt::Point point) {
        pointer().release(point);
        host.wait(1);
    }
    // The pointer is back on the square before the release, so only the memory of having left can
    // cancel the press.
    void pressAndRollOut() {
        press(ON);
        pointer().move(OFF);
        pointer().move(ON);
        release(ON);
    }

    rt::Ref<rt::Container> panel = rt::make<rt::Container>();
    // Built from the panel, which therefore has to be declared before it.
    rt::Ref<rt::Container> square = panel->addNew<rt::Container>();
    std::vector<std::string> calls;
};

TEST_F(InputTest, RollingOutCancelsAPress) {
    clicks().addEventListenerDownUp(*square, note("down"), note("up"));
    clicks().addEventListenerOut(*square, note("out"));
    // The square already has a pair for down and up; this later callback is never heard.
    clicks().addEventListener(*square, note("ignored"));

    host.click(ON);
    EXPECT_THAT(takeCalls(), ElementsAre("down", "up"));
    pressAndRollOut();
    EXPECT_THAT(takeCalls(), ElementsAre("down", "out"));
    // A release counts only for a press that began on the square.
    press(OFF);
    release(ON);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(InputTest, AnUpRecordHearsEveryRelease) {
    clicks().addEventListenerMove(*square, note("move"));
    clicks().addEventListenerUP(*square, note("up"));
    press(OFF);
    // The opposite of the previous test: this kind of listener also hears a release whose press
    // began elsewhere.
    release(ON);
    EXPECT_THAT(takeCalls(), ElementsAre("up"));
    host.click(ON);
    EXPECT_THAT(calls, ElementsAre("up", "up"));
}

TEST_F(InputTest, TheKeyIsThatOfTheInnermostObject) {
    std::vector<int> keys;
    clicks().addEventListener(*panel, [&](auto& event) { keys.push_back(clicks().getKey(event)); });
    clicks().setKey(*panel, 7);
    host.click(ON);
    clicks().setKey(*square, 3);
    host.click(ON);
    // The panel's own 7 is never reported. The click lands on the square, which gives 0 until it
    // has a key itself.
    EXPECT_THAT(keys, ElementsAre(0, 3));
}

TEST_F(InputTest, MovesArePolledWhileThePointerIsAwayFromThePress) {
    std::vector<double> xs;
    clicks().addEventListener(*square, note("up"));
    clicks().addEventListenerMove(*square, [&](auto& event) { xs.push_back(event.local().x); });
    press(ON);
    // The pointer has not moved since the press, so this tick reports nothing.
    tick();
    pointer().move({ON.x + 1, ON.y});
    // Two ticks, two reports, although the pointer moved once. Positions are relative to the
    // square, hence 1 and not 101.
    tick(2);
    clicks().moveTimerStopAll();
    tick();
    release(ON);
    EXPECT_THAT(xs, ElementsAre(1, 1));
    EXPECT_THAT(calls, ElementsAre("up"));
}

TEST_F(InputTest, APressTintsUnlessTheRecordIsDisabled) {
    clicks().addEventListener(*square, note("up"));
    // Added to the full brightness of 1, so a press leaves 0.7.
    clicks().setDownMeido(*square, -0.3);
    press(ON);
    EXPECT_DOUBLE_EQ(square->colorTransform().greenMultiplier, 0.7);
    EXPECT_TRUE(clicks().is_down(*square));
    // Takes back both the tint and the press: the release that follows calls nothing.
    EXPECT_TRUE(clicks().downCancel(*square));
    EXPECT_TRUE(square->colorTransform().isIdentity());
    release(ON);

    clicks().setClickFlg(*square, false);
    press(ON);
    EXPECT_TRUE(square->colorTransform().isIdentity());
    release(ON);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(InputTest, RemovalSparesOnlyDetachedObjectsAndCallsUnderWay) {
    const auto detached = panel->addNew<rt::Container>();
    for (const auto& object : {panel, square, detached}) clicks().addEventListenerDown(*object, note("down"));
    detached->removeFromParent();

    // Pressed without the helper, whose wait would put time between the press and the removal. The
    // calls of the square and of the panel still count; the later click adds none.
    pointer().press(ON);
    clicks().removeEventListenerAll(*panel);
    release(ON);
    host.click(ON);
    EXPECT_THAT(calls, ElementsAre("down", "down"));
    // The detached object was outside the panel's tree at the removal and so kept its record.
    EXPECT_TRUE(clicks().hitCheck(*detached));
}

TEST_F(InputTest, AButtonShrinksAndIgnoresAPressThatComesTooSoon) {
    int key = 0;
    playedSounds.clear();
    buttons().addEventListenerDownUp(
        *square, [&](auto& event) { key += clicks().getKey(event); }, 0.9, 5);
    // Comes straight after the registration, too soon to count.
    host.click(ON);
    EXPECT_EQ(key, 0);

    host.wait(100);
    // 148 lies inside the full square but outside the shrunken one, whose edge is at 145. The
    // shrinking must not be taken for the pointer rolling out.
    press({ON.x + 48, ON.y});
    EXPECT_DOUBLE_EQ(square->scaleX(), 0.9);
    host.wait(30);
    release({ON.x + 48, ON.y});
    EXPECT_EQ(square->scaleX(), 1);
    // The 30 waited and the one that the press helper adds.
    EXPECT_EQ(buttons().getTimeSa(*square), 31);
    host.click(ON);
    // Two accepted releases would make 10, so the click right after the release has added nothing.
    EXPECT_EQ(key, 5);

    host.wait(100);
    pressAndRollOut();
    EXPECT_EQ(square->scaleX(), 1);
    EXPECT_EQ(key, 5);
    EXPECT_EQ(playedSounds.size(), 1u);
}

TEST_F(InputTest, AButtonsCallbackMaySilenceOrRemoveIt) {
    buttons().addEventListenerDown(*square, [&](auto&) {
        calls.push_back("down");
        buttons().changeSoundEfect(*square, "");
        // The callback removes the very record that is calling it. The manager has to finish this
        // press without it, and silently.
        buttons().removeEventListenerSingle(*square);
    });
    playedSounds.clear();
    tap(ON);
    tap(ON);
    EXPECT_THAT(calls, ElementsAre("down"));
    EXPECT_THAT(playedSounds, IsEmpty());
}

TEST_F(InputTest, ADiscardedButtonIsNotKeptAlive) {
    buttons().addEventListenerDownUp(*square, note("up"));
    // Gives up the test's own reference. Once the panel drops the square too, a reference held by
    // the manager would be the only thing to keep it alive.
    const std::weak_ptr<rt::Container> watched = std::exchange(square, nullptr);
    panel->removeChildren();
    tick();
    EXPECT_TRUE(watched.expired());
    // The record's object is gone by now, and the removal has to cope with that.
    buttons().removeEventListenerAll(*panel);
}

TEST_F(InputTest, ATapRipplesOnceUnlessTheCurtainIsUp) {
    const auto ripples = [&] {
        std::vector<double> xs;
        for (const auto& child : main().children()) {
            if (dynamic_cast<EffectMC*>(child.get()) && child->visible()) xs.push_back(child->x());
        }
        return xs;
    };
    host.click(ON);
    // Both clicks fall between two ticks, and only the later one gets a ripple.
    host.click({ON.x + 10, ON.y});
    tick();
    EXPECT_THAT(ripples(), ElementsAre(ON.x + 10));
    // The ripple lies over the square but must not take the pointer from it.
    EXPECT_EQ(&pointer().targetAt({ON.x + 10, ON.y}), square.get());
    EXPECT_EQ(tickUntil([&] { return ripples().empty(); }), 23);

    main().sceneController->toScene(SceneClass::TitleScene);
    host.click(ON);
    tick();
    EXPECT_THAT(ripples(), IsEmpty());
}

}  // namespace
}  // namespace game
