/*
 * Follows the game through start, suspension, return and exit, with the window's events and the
 * clock played by the host. Most tests make a change, notify an event and then read the state or
 * the saved data, often after a restart that shows what was really written. Two further tests
 * cover the visible size on different screens and the rules for showing an interstitial.
 */
#include "game/lib/Pro.h"
#include "game/system/MainShori.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using enum SceneClass;

class LifecycleTest : public GameFixture {
protected:
    LifecycleTest() { finishSceneChange(); }

    void goAway(int seconds) {
        host.player().deactivated.notify();
        host.wait(seconds * 1000);
        host.player().activated.notify();
    }
    int stored(const char* key) { return main().so->data.get(key).asInt(); }
    void clearStage(int stageNo) {
        main().pro->setStageSelectNo(stageNo);
        main().pro->setEndFlg("CLEAR1");
    }
};

TEST_F(LifecycleTest, StartsOnceAtTheTitleAndMarksTheFirstRun) {
    EXPECT_EQ(main().sceneController->getStartClass(), TitleScene);
    EXPECT_EQ(stored("System.EventUserKubun"), 1);

    // A second Main is made and dropped at once. It sets nothing up, and the first stays the
    // instance.
    EXPECT_EQ(rt::make<Main>()->so, nullptr);
    tick();
    EXPECT_EQ(Main::getInstance(), &main());
    EXPECT_EQ(MainShori::instance(), main().mainShori.get());
}

TEST_F(LifecycleTest, RebootsAfterFifteenMinutesAway) {
    // One second short of 15 × 60 = 900.
    goAway(899);
    EXPECT_FALSE(main().sceneController->isChanging());
    goAway(900);
    EXPECT_TRUE(main().sceneController->isChanging());
    EXPECT_EQ(host.player().frameRate(), 24);
}

TEST_F(LifecycleTest, TheAppsOwnSuspensionIgnoresTheWindowAndNeverReboots) {
    main().mainShori->deactivate();
    // The window comes back after twenty minutes, but the game suspended itself and stays stopped
    // until its own activation below.
    goAway(20 * 60);
    EXPECT_EQ(host.player().frameRate(), 0);
    EXPECT_EQ(main().chudanFlg, 1);

    main().mainShori->activate();
    EXPECT_EQ(host.player().frameRate(), 24);
    EXPECT_FALSE(main().sceneController->isChanging());
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

TEST_F(LifecycleTest, PlayTimeCountsOnlyActiveSeconds) {
    // A suspension writes the time played so far, so the value read next is up to date.
    goAway(100);
    const int before = stored("System.PlayTimeSec");
    host.wait(30'500);
    goAway(100);
    // Sets the clock back a minute while the game is active. The negative span must not be taken
    // off the total.
    host.clock.setWallMs(host.clock.wallMs() - 60'000);
    goAway(1);
    restart();
    // Of the 30.5 active seconds 30 count, and none of the 100 away.
    EXPECT_EQ(stored("System.PlayTimeSec"), before + 30);
}

TEST_F(LifecycleTest, SuspensionAndExitSaveWhatNoLoopHasSavedYet) {
    clearStage(2);
    // No tick has passed since the stage was cleared, so only the suspension can have saved it.
    host.player().deactivated.notify();
    restart();
    EXPECT_EQ(main().pro->checkStageStat(2), Tables::STEP_CLEAR_TAIKI);

    clearStage(3);
    host.player().exiting.notify();
    EXPECT_TRUE(host.system.exitRequested);
    restart();
    EXPECT_EQ(main().pro->checkStageStat(3), Tables::STEP_CLEAR_TAIKI);
}

TEST_F(LifecycleTest, VisibleSizeFollowsThePhonesScreen) {
    struct Case {
        int screenWidth, screenHeight, width, height, uncappedHeight;
    };
    // Sizes double at the scale of 0.5: 800 becomes 1600, which is capped at 1270, while the
    // uncapped height is kept as well.
    for (const Case c : {Case{320, 560, 640, 1120, 1120}, Case{480, 560, 960, 1120, 1120},
                         Case{320, 600, 640, 1200, 1200}, Case{320, 800, 640, 1270, 1600}}) {
        host.system.deviceInfo = platform::describeDevice(platform::DeviceProfile::Android);
        host.system.deviceInfo.screenWidth = c.screenWidth;
        host.system.deviceInfo.screenHeight = c.screenHeight;
        // The size is worked out at the start, so the new screen needs a new run.
        restart();
        EXPECT_EQ(main().displayWidth, c.width);
        EXPECT_EQ(main().displayHeight, c.height);
        EXPECT_EQ(MainShori::originalDisplayHeight, c.uncappedHeight);
        EXPECT_EQ(MainShori::screenScale, 0.5);
    }
}

TEST_F(LifecycleTest, TheInterstitialPolicyUsesUpItsFlags) {
    Pro& pro = *main().pro;
    pro.skipFlg = 1;
    // No scene comes before the first one, and this call must not use up the skip.
    EXPECT_FALSE(main().interAdCheckCallback(std::nullopt, TitleScene));
    EXPECT_EQ(pro.skipFlg, 1);
    EXPECT_FALSE(main().interAdCheckCallback(GameScene, GameScene));
    EXPECT_EQ(pro.skipFlg, 0);

    for (const int stageNo : {2, 3, 4}) clearStage(stageNo);
    // Clears and waiting time are now enough. The next three changes are refused for their scenes
    // alone and leave the clear flag set for the one that qualifies.
    host.wait(61'000);
    EXPECT_FALSE(main().interAdCheckCallback(GameScene, TitleScene));
    EXPECT_FALSE(main().interAdCheckCallback(StickerScene, GameScene));
    EXPECT_FALSE(main().interAdCheckCallback(SelectScene, GameScene));
    EXPECT_EQ(pro.getInterClearFlg(), 1);
    EXPECT_TRUE(main().interAdCheckCallback(GameScene, SelectScene));
    EXPECT_EQ(pro.getInterClearFlg(), 0);
    // The same change again, refused because showing the first has used up the flag.
    EXPECT_FALSE(main().interAdCheckCallback(GameScene, SelectScene));
}

}  // namespace
}  // namespace game
