/*
 * Checks the order and the timing of scene changes, tick by tick. Logging scenes write each call
 * they get into one shared list, and the fixture swaps in a controller that works with fake ads
 * and these scenes. A test requests a scene, lets a number of ticks pass and compares the list. In
 * an ordinary change here the curtain closes and the scenes are swapped at tick 8, the new one
 * starts at tick 21 once the frame-rate gate lets it in, and the curtain then opens.
 */
#include "game/system/Scene/SceneController.h"

#include <gmock/gmock.h>

#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/Scene/BaseLoading.h"
#include "game/system/Scene/BaseScene.h"
#include "game/system/Scene/SceneAds.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using enum SceneClass;
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class LoggingScene : public BaseScene {
public:
    LoggingScene(std::string id, Calls& calls) : id(std::move(id)), calls(calls) { note("new"); }

    void _start() override { note("start"); }
    void play_loop() override {}
    void _remove() override { note("remove"); }
    void _delete() override { note("delete"); }
    void _taiki() override { note("taiki"); }
    void _fukki() override { note("fukki"); }
    // Logs and then throws, so the suspend test also shows that a scene's exception does not get
    // out of the controller or prevent the resume.
    void _chudan() override {
        note("chudan");
        throw std::runtime_error("a scene's own trouble");
    }
    void _active() override { note("active"); }

private:
    void note(const std::string& call) { calls.push_back(id + " " + call); }

    std::string id;
    Calls& calls;
};

struct FakeAds : SceneAds {
    bool isNoAdMode() const override { return false; }
    bool isReadyInterstitial() const override { return videoReady; }
    bool isPlayingInterstitial() const override { return finishVideo != nullptr; }
    void playInterstitial(const std::string&, VideoCallback finished, const std::string&) override {
        // Keeps the callback instead of calling it. While it is held the video counts as playing,
        // and the test decides when it ends.
        finishVideo = std::move(finished);
    }
    void resetInterAdCondition() override { ++resets; }
    bool isNetworkReachable() const override { return online; }
    std::optional<SceneClass> failedSceneClass() const override { return TitleScene; }
    bool isOpenNetworkErrorPop() const override { return errorShown; }
    void openNetworkErrorPop(rt::Container&, int, int) override { errorShown = true; }

    bool isSinsaMode() const override { return false; }
    bool isReadyInterAdRectan() const override { return false; }
    bool isShownInterAdMC() const override { return false; }
    bool showInterAdMC(const std::string&) override { return false; }
    bool isRegularNetworkCheck() const override { return false; }
    bool transitioningFailedScene() const override { return false; }
    void addSceneChangeCnt() override {}
    void closeAllAdsAndJisha() override {}
    void hideAllAds() override {}
    void unHideAllAds() override {}
    void keepTopInterAdMC() override {}
    void callInterAdEndCallback() override {}

    bool videoReady = false;
    VideoCallback finishVideo;
    int resets = 0;
    bool online = true;
    bool errorShown = false;
};

/// Starts on title scene T; G and S are the game and select scenes, and the sticker book is not registered.
class SceneControllerTest : public GameFixture {
protected:
    SceneControllerTest() {
        // The curtain of the game's first controller must leave the stage before that controller
        // is replaced, as the new one brings its own.
        scenes().loading->removeFromParent();
        main().sceneController =
            std::make_unique<SceneController>(main(), ads, [](auto, auto) { return true; });
        scenes().set_fps_ok_sec(1);
        for (const SceneClass sceneClass : {TitleScene, GameScene, SelectScene}) {
            scenes().registScence(sceneClass, [this, sceneClass] {
                return rt::make<LoggingScene>(std::string(nameOf(sceneClass).substr(0, 1)), calls);
            });
        }
        // Arriving on the title logs calls too, so the list is emptied and each test begins with a
        // clean one.
        goTo(TitleScene);
        calls.clear();
    }

    SceneController& scenes() { return *main().sceneController; }
    Calls takeCalls() { return std::exchange(calls, {}); }
    // Relies on getStartScene() being null from the request until the new scene has started.
    int ticksUntilStarted() {
        return tickUntil([this] { return scenes().getStartScene() != nullptr; });
    }

    FakeAds ads;
    Calls calls;
};

TEST_F(SceneControllerTest, SwapsUnderTheClosedCurtainAndStartsAfterTheGate) {
    scenes().toScene(GameScene);
    // Clears a request that the set-up may have left, so that the later checks see only this
    // change.
    rt::player().takeLetGo();
    tick(7);
    EXPECT_THAT(takeCalls(), ElementsAre("T remove"));
    EXPECT_FALSE(rt::player().takeLetGo());
    tick();
    EXPECT_THAT(takeCalls(), ElementsAre("T delete", "G new"));
    // The host may give the old scene's memory back.
    EXPECT_TRUE(rt::player().takeLetGo());
    // The curtain has to stay the last child, in front of the scene just added.
    EXPECT_EQ(main().children().back(), scenes().loading);
    // 8 ticks to the swap, 12 quiet ones and 1 to start make the 21 that other tests count on.
    tick(12);
    EXPECT_THAT(calls, IsEmpty());
    tick();
    EXPECT_THAT(calls, ElementsAre("G start"));
    EXPECT_EQ(tickUntil([&] { return !scenes().isChanging(); }), 7);
    EXPECT_EQ(scenes().getBeforeClass(), TitleScene);
}

TEST_F(SceneControllerTest, OnetimeGateValuesServeOneChange) {
    scenes().onetime_set_fps_ok_per(60);
    scenes().onetime_set_fps_ok_sec(0.1);
    scenes().toScene(GameScene);
    // 8 ticks to the swap, 2 for the gate of 0.1 seconds and 1 to start. The next change needs the
    // usual 21 again, so the onetime values are used up.
    EXPECT_EQ(ticksUntilStarted(), 8 + 2 + 1);
    scenes().toScene(SelectScene);
    EXPECT_EQ(ticksUntilStarted(), 21);
}

TEST_F(SceneControllerTest, ASlowDeviceGetsInAfterThreeWindows) {
    scenes().toScene(GameScene);
    int ticks = 0;
    // The limit turns a scene that never starts into a failed check instead of an endless loop.
    for (; !scenes().getStartScene() && ticks < 200; ++ticks) {
        // The clock is moved by hand to make each frame take 55 ms, too slow for the gate. After
        // three windows of 20 ticks the scene is let in all the same, at tick 61.
        host.wait(55);
        host.player().tick();
    }
    EXPECT_EQ(ticks, 3 * 20 + 1);
}

TEST_F(SceneControllerTest, TheLastRequestWins) {
    // The number is the ticks between the two requests. At 0 G is never created; at 10 it exists
    // but has not started, so it is removed without "start"; at 23 it has started while the
    // curtain is still opening. Each round ends on the title, where the next begins.
    const std::pair<int, Calls> cases[] = {
        {0, {"T remove", "T delete", "T new", "T start"}},
        {10, {"T remove", "T delete", "G new", "G remove", "G delete", "T new", "T start"}},
        {23, {"T remove", "T delete", "G new", "G start", "G remove", "G delete", "T new", "T start"}},
    };
    for (const auto& [ticksBetween, expected] : cases) {
        scenes().toScene(GameScene);
        tick(ticksBetween);
        goTo(TitleScene);
        EXPECT_EQ(takeCalls(), expected) << ticksBetween;
    }
}

TEST_F(SceneControllerTest, AnUnregisteredClassFailsAtTheSwap) {
    scenes().toScene(StickerScene);
    tick(7);
    // The request itself and 7 ticks pass without complaint. The error comes at the swap, when the
    // old scene is already gone.
    EXPECT_THAT([&] { tick(); }, testing::ThrowsMessage<std::logic_error>(
                                     "★ERROR:StickerSceneはシーンコントローラーに登録されていません！！"));
    EXPECT_THAT(calls, ElementsAre("T remove", "T delete"));
}

TEST_F(SceneControllerTest, FirstPlayIsTheFirstDepartureFromTheTitle) {
    const auto firstPlay = [&] { return main().so->data.get("System.FirstPlayAt").asInt64(); };
    EXPECT_EQ(firstPlay(), 0);
    goTo(GameScene);
    const auto departure = firstPlay();
    // The change itself takes time on the clock, hence the margin of 2 seconds.
    EXPECT_NEAR(departure, host.clock.wallMs(), 2000);
    goTo(TitleScene);
    goTo(GameScene);
    EXPECT_EQ(firstPlay(), departure);
}

TEST_F(SceneControllerTest, OnlyTheSceneThatWasSuspendedResumes) {
    scenes()._chudan();
    scenes()._active();
    EXPECT_THAT(takeCalls(), ElementsAre("T chudan", "T active"));

    scenes().toScene(GameScene);
    // Tick 10 lies between the swap and the start, so no scene is running that could be suspended.
    // The change still completes, and G gets neither "chudan" nor "active".
    tick(10);
    scenes()._chudan();
    finishSceneChange();
    scenes()._active();
    EXPECT_THAT(calls, ElementsAre("T remove", "T delete", "G new", "G start"));
}

TEST_F(SceneControllerTest, ParksTwoScenesAndComesBack) {
    // Kept to show that the same object comes back later, not a new title scene.
    BaseScene* const title = scenes().getStartScene();
    const auto park = [&](SceneClass next) {
        scenes().addScene(next);
        finishSceneChange();
    };
    park(GameScene);
    park(SelectScene);
    EXPECT_THAT(takeCalls(), ElementsAre("T taiki", "G new", "G start", "G taiki", "S new", "S start"));
    EXPECT_FALSE(title->isOnStage());
    // With two scenes parked, a further request to park is refused.
    EXPECT_THROW(scenes().addScene(GameScene), std::logic_error);

    // Drops the current scene and brings back the one parked last. It gets "fukki" instead of
    // "new" and "start", and T is next in line.
    scenes().toTaikiFukki();
    finishSceneChange();
    EXPECT_THAT(takeCalls(), ElementsAre("S remove", "S delete", "G fukki"));
    EXPECT_EQ(scenes().getTaikiScene(), title);

    park(SelectScene);
    calls.clear();
    scenes().toTaikiAndTaikiFukki();
    finishSceneChange();
    // Both scenes are told to remove before either is deleted.
    EXPECT_THAT(takeCalls(), ElementsAre("S remove", "G remove", "S delete", "G delete", "T fukki"));
    EXPECT_TRUE(title->isOnStage());

    park(GameScene);
    calls.clear();
    // An ordinary change gives up the parked scene too, so nothing is left to come back to.
    goTo(SelectScene);
    EXPECT_THAT(calls, ElementsAre("G remove", "T remove", "G delete", "T delete", "S new", "S start"));
    EXPECT_EQ(scenes().getTaikiClass(), std::nullopt);
}

TEST_F(SceneControllerTest, AnInterstitialHoldsTheCurtain) {
    ads.videoReady = true;
    const auto watchVideo = [&] {
        // 100 ticks are far more than the usual 21, so only the video can be holding the curtain,
        // which stands closed at frame 11.
        tick(100);
        ASSERT_TRUE(ads.isPlayingInterstitial());
        EXPECT_EQ(scenes().loading->currentFrame(), 11);
        // Empties the slot before the call, so the video no longer counts as playing while the
        // controller reacts.
        std::exchange(ads.finishVideo, nullptr)("finished");
        finishSceneChange();
    };
    scenes().toScene(GameScene);
    watchVideo();
    EXPECT_EQ(takeCalls().back(), "G start");

    // Plays a video without a change of scene, so the log stays empty. Each of the two videos
    // resets the ad condition once.
    scenes().showInterNow("Test");
    watchVideo();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(ads.resets, 2);
}

TEST_F(SceneControllerTest, ALostNetworkLeadsToTheFailedSceneWithoutASecondClosing) {
    ads.online = false;
    scenes().toScene(GameScene);
    tick(100);
    ASSERT_TRUE(ads.errorShown);
    calls.clear();

    // Stands for the player closing the message; the network stays down.
    ads.errorShown = false;
    scenes().toScene(TitleScene);
    // The curtain is still closed from the failed change, so swap and start fit into one tick
    // instead of 21.
    EXPECT_EQ(ticksUntilStarted(), 1);
    EXPECT_THAT(calls, ElementsAre("G remove", "G delete", "T new", "T start"));
}

}  // namespace
}  // namespace game
