/*
 * Runs the game screen around a probe stage that has no puzzle of its own, so a test decides when
 * the stage asks for items, slides, arrows or an ending. The fixture registers a scene that builds
 * the probe, sets the stage number, run and checkpoint, and then changes to that scene. One helper
 * stops at the scene's first tick for tests of the opening; another goes on until the screen is at
 * rest. Results are read from the visible parts, the item bar, the probe's records and the saved
 * progress.
 */
#include "game/scene/GameScene.h"

#include <gmock/gmock.h>

#include "game/lib/Pro.h"
#include "game/mc/ItemMC.h"
#include "game/play/GamePopups.h"
#include "game/play/ItemBar.h"
#include "game/pop/ItemGetPop.h"
#include "game/pop/MenuPop.h"
#include "game/stage/STAGE_BASE.h"
#include "game/stage/StageRegistry.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Scene/BaseLoading.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stage numbers.
constexpr int CHIKOKU = 2, ROSE = 4, MONEY = 6, GACHA = 8, OBAKE = 10, OMAMAGOTO = 18, RPG = 23, RALLY = 25,
              TRAIN = 27, ROBOT = 30;

/// A stage without a puzzle, which the test steers. It takes what is dropped on its upper half, and asks the
/// screen for what the real stage of its tag asks.
class ProbeStage : public STAGE_BASE {
public:
    using STAGE_BASE::closeFooter;
    using STAGE_BASE::enterStep;
    using STAGE_BASE::getItem;
    using STAGE_BASE::giveSilently;
    using STAGE_BASE::gotoLeftScreen;
    using STAGE_BASE::gotoResult;
    using STAGE_BASE::gotoRightScreen;
    using STAGE_BASE::hideArrow;
    using STAGE_BASE::holdArrows;
    using STAGE_BASE::returnArrows;
    using STAGE_BASE::showFooter;
    using STAGE_BASE::synthesize;

    // The base class is initialised before the members, so the quirks are read from the parameter
    // before it is moved into the field. A tag without a real stage gives null, and the probe then
    // falls back to default quirks.
    explicit ProbeStage(rt::Ref<STAGE_BASE> real)
        : STAGE_BASE("stage_cover", real ? real->quirks : StageQuirks{}), real(std::move(real)) {}

    void _start() override {
        STAGE_BASE::_start();
        enterStep(STEP_GAME);
        setBGMFlag = Main::getInstance()->pro->getStageSelectNo() != CHIKOKU;
    }
    // Counting the loops shows whether the screen lets the stage run, for example under the card.
    void play_loop() override { ++ticks; }
    bool hitCheck(const ItemMC& item) override {
        droppedAt = {item.x(), item.y()};
        return item.y() < 560;
    }
    // Records the items whose notice reached the stage; those given silently are expected to be
    // absent from the list.
    void callBackItemGet(int itemNo) override {
        STAGE_BASE::callBackItemGet(itemNo);
        noticed.push_back(itemNo);
    }
    bool goToStartGame() override { return true; }
    int startButtonFrame() const override { return real ? real->startButtonFrame() : 1; }

    rt::Ref<STAGE_BASE> real;
    int ticks = 0;
    rt::Point droppedAt;
    std::vector<int> noticed;
};

// Wraps the real stage of a tag in a probe. For the tag SECRET it returns null, which lets a test
// see how the screen copes when there is no stage.
class ProbeScene : public GameScene {
    rt::Ref<STAGE_BASE> buildStage(const std::string& tag) const override {
        return tag == "SECRET" ? nullptr : rt::make<ProbeStage>(makeStage(tag));
    }
};

// Takes the title's place, so that a change to the title can finish without the real scene.
class EmptyScene : public BaseScene {
    void play_loop() override {}
};

class GameSceneTest : public GameFixture {
protected:
    enum Run { FRESH, RETRY };

    explicit GameSceneTest(bool pastTutorial = true) {
        // The loading clip belongs to the controller that the next statement replaces, so it has
        // to leave the display first. The scene classes are registered afterwards, because they
        // must go to the new controller.
        scenes().loading->removeFromParent();
        main().sceneController =
            std::make_unique<SceneController>(main(), *main().adManager, [](auto, auto) { return false; });
        scenes().registScence<ProbeScene>(SceneClass::GameScene);
        scenes().registScence<EmptyScene>(SceneClass::TitleScene);
        pro().setStageSelectNo(1);
        if (pastTutorial) pro().tutorialEnd();
    }

    SceneController& scenes() { return *main().sceneController; }
    Pro& pro() { return *main().pro; }
    // The cast is to a reference, so it throws if another scene is running. The helpers that use
    // it work only once a game scene has started.
    GameScene& screen() { return dynamic_cast<GameScene&>(*scenes().getStartScene()); }
    ProbeStage& stage() { return dynamic_cast<ProbeStage&>(*screen().stage()); }
    std::vector<int> items() { return screen().itemBar().items(); }
    bool shown(const char* path) { return screen().child(path)->isShown(); }

    /// Stops in the tick that starts the scene.
    void begin(int stageNo, Run run, int checkpoint = 0) {
        // These values are set before the change of scene, so that they are in place when the new
        // screen starts.
        pro().setStageSelectNo(stageNo);
        pro().setRetryFlg(run == RETRY);
        pro().GameStepFlg = checkpoint;
        scenes().toScene(SceneClass::GameScene);
        tickUntil([this] { return scenes().getStartScene() != nullptr; });
    }
    void enter(int stageNo, Run run = RETRY, int checkpoint = 0) {
        begin(stageNo, run, checkpoint);
        finishSceneChange();
        settle();
    }
    void settle() {
        tickUntil([this] { return !screen().isBusy(); });
    }
    void press(const char* path) {
        tap(*screen().child(path));
        settle();
    }
    void closeNotice() {
        tap(*screen().popups().itemGetPop->child("_dialogMC._closeBtn"));
        settle();
    }
    // Settles after each item, so they enter the bar one by one in the order given.
    void give(std::initializer_list<int> itemNos) {
        for (const int itemNo : itemNos) {
            stage().giveSilently(itemNo);
            settle();
        }
    }
    void pickUp(int slotNo) {
        // Left of the middle, since the large picture of an item without art reaches over from the right.
        pointer().press(screen().itemBar().slot(slotNo).localToGlobal({-30, 0}));
        tick();
    }
    // The tick between moving and releasing lets the dragged item follow the finger to the point
    // before it is dropped there.
    void letGo(rt::Point point) {
        pointer().move(point);
        tick();
        pointer().release(point);
        tick();
        settle();
    }

    // An item is dropped 100 above the finger: 400 becomes 300, within the upper half that the
    // probe accepts, while 800 becomes 700 and is refused.
    static constexpr rt::Point ON_TARGET{200, 400};
    static constexpr rt::Point OFF_TARGET{200, 800};
};

// The card and the start

TEST_F(GameSceneTest, TheCardHoldsTheStageAndLetsGoHalfWayThroughItsFade) {
    begin(ROSE, FRESH);
    stage().gotoRightScreen();
    // Asked for while the card still covers the stage, this has to hold once the card is gone.
    stage().hideArrow(STAGE_BASE::Arrow::Left);
    // The stage reaches its game step after 102 ticks, and none of its loops may have run before
    // that.
    EXPECT_EQ(tickUntil([&] { return stage()._step == STAGE_BASE::STEP_GAME; }), 12 + 48 + 36 + 6);
    EXPECT_EQ(stage().ticks, 0);
    EXPECT_EQ(timesPlayed("SE_SASA"), 1);

    settle();
    EXPECT_FALSE(shown("cutInMC"));
    EXPECT_TRUE(shown("headerPop.header"));
    EXPECT_EQ(screen().tileNowNo(), 1);
    EXPECT_FALSE(shown("leftBtn"));
}

TEST_F(GameSceneTest, TheHauntedHouseTicksUnderTheFadingCard) {
    begin(OBAKE, FRESH);
    // Unlike the stage in the test above, this one already loops while its card is still visible.
    tickUntil([&] { return stage().ticks > 0; });
    EXPECT_TRUE(shown("cutInMC"));
}

TEST_F(GameSceneTest, SkippingIsOfferedOnlyForAnOpeningSeenBefore) {
    pro().setNewStageFlg(1);
    enter(CHIKOKU, FRESH);
    EXPECT_FALSE(shown("skipBtn"));

    // The flag is not set again here, so the button appears only if the first visit has used the
    // flag up.
    enter(CHIKOKU, FRESH);
    tap(*screen().child("skipBtn"));
    ASSERT_TRUE(scenes().isChanging());
    finishSceneChange();
    EXPECT_FALSE(shown("cutInMC"));
    EXPECT_FALSE(shown("skipBtn"));
}

class FirstPlayTest : public GameSceneTest {
protected:
    FirstPlayTest() : GameSceneTest(false) {}
};

TEST_F(FirstPlayTest, TheTutorialHasTheScreenToItself) {
    begin(1, FRESH);
    // All thirty ticks reach the stage, so no card holds it back on the very first play.
    tick(30);
    EXPECT_EQ(stage().ticks, 30);
    for (const char* path : {"cutInMC", "headerPop.header", "cameraBtn"}) EXPECT_FALSE(shown(path)) << path;
}

TEST_F(GameSceneTest, ChoosesTheMusicByStageAndRun) {
    const std::tuple<int, Run, std::string> cases[] = {
        {CHIKOKU, RETRY, "BGM_MAIN"}, {RPG, FRESH, "BGM_RPG"}, {ROBOT, RETRY, "BGM_MAIN"},
        {RALLY, FRESH, ""},           {RPG, RETRY, "BGM_RPG"}, {RALLY, RETRY, ""},
    };
    for (const auto& [stageNo, run, expected] : cases) {
        enter(stageNo, run);
        std::string music;
        for (const auto& sound : host.audio.playing()) {
            // Names are joined, so two tracks playing together, such as one left over from the
            // previous stage, would not match the expected name.
            if (sound.symbol.starts_with("BGM_")) music += sound.symbol;
        }
        EXPECT_EQ(music, expected) << "stage " << stageNo;
    }
}

TEST_F(GameSceneTest, AStageWithoutAClassLeadsToTheTitle) {
    pro().setStageSelectNo(32);
    // The entering helper of the fixture would throw here, since it expects a game scene at the
    // end and this change ends at the title.
    goTo(SceneClass::GameScene);
    EXPECT_EQ(scenes().getStartClass(), SceneClass::TitleScene);
}

// Tiles

TEST_F(GameSceneTest, SlidesBetweenTilesAndOffersTheButtonsThatFit) {
    enter(TRAIN, RETRY, 3);
    EXPECT_EQ(screen().child("startBtn")->currentFrame(), 5);
    // The stage already stands at its leftmost tile, so pressing left must not move it.
    press("leftBtn");
    EXPECT_EQ(stage().x(), 0);

    tap(*screen().child("rightBtn"));
    // Tiles are 640 wide, so the second one is in view when the stage stands at -640.
    EXPECT_EQ(tickUntil([&] { return stage().x() == -640; }), 13);
    EXPECT_TRUE(shown("leftBtn"));
    EXPECT_FALSE(shown("rightBtn"));
    EXPECT_FALSE(shown("startBtn"));

    press("leftBtn");
    ASSERT_TRUE(shown("startBtn"));
    press("startBtn");
    EXPECT_FALSE(shown("startBtn"));
    EXPECT_FALSE(shown("rightBtn"));
}

TEST_F(GameSceneTest, APopupFreezesASlide) {
    enter(MONEY, FRESH);
    EXPECT_EQ(stage().x(), -370);
    stage().gotoLeftScreen();
    tap(*screen().child("headerPop.header._menuBtn"));
    settle();
    // The slide from -370 to 0 stops with 40% of the way done, at -222, and covers the rest only
    // after the menu is closed.
    EXPECT_DOUBLE_EQ(stage().x(), -370 * 0.6);

    tap(*screen().popups().menuPop->child("_dialogMC._closeBtn"));
    settle();
    EXPECT_EQ(stage().x(), 0);
}

TEST_F(GameSceneTest, ArrowsHeldForAnActionComeBackAsTheyWere) {
    enter(ROSE);
    // The left arrow is hidden before the hold, so the return must bring back the right one alone
    // and not simply show both.
    stage().hideArrow(STAGE_BASE::Arrow::Left);
    tick();
    ASSERT_TRUE(shown("rightBtn"));
    stage().holdArrows();
    tick();
    EXPECT_FALSE(shown("rightBtn"));
    stage().returnArrows();
    tick();
    EXPECT_TRUE(shown("rightBtn"));
    EXPECT_FALSE(shown("leftBtn"));

    stage().holdArrows();
    tick();
    stage().enterStep(STAGE_BASE::STEP_BAD);
    stage().returnArrows();
    tick();
    EXPECT_FALSE(shown("rightBtn")) << "an ending keeps them hidden";
}

// Items

TEST_F(GameSceneTest, EachSilentHandOutStaysSilent) {
    enter(CHIKOKU);
    // The three requests follow each other without a tick, so each has to carry its own silence. A
    // setting shared by all would let the last call show a notice for 1 and 2, or hide the one for
    // 3.
    stage().giveSilently(1);
    stage().giveSilently(2);
    stage().getItem(3);
    settle();
    closeNotice();
    EXPECT_THAT(items(), ElementsAre(1, 2, 3));
    EXPECT_THAT(stage().noticed, ElementsAre(3));
}

TEST_F(GameSceneTest, QuickHandOutsComeOneNoticeAtATime) {
    enter(CHIKOKU);
    stage().getItem(1);
    stage().getItem(2);
    settle();
    // The second item waits outside the bar until the first notice is closed; meanwhile the stage
    // is stopped and the bar is hidden.
    EXPECT_THAT(items(), ElementsAre(1));
    EXPECT_EQ(stage()._step, STAGE_BASE::STEP_STOP);
    EXPECT_FALSE(shown("itemBoxPop.itemBox"));

    // Closing the first notice brings up the second, which is why it takes two closings to return
    // to the game step.
    closeNotice();
    closeNotice();
    EXPECT_THAT(items(), ElementsAre(1, 2));
    EXPECT_THAT(stage().noticed, ElementsAre(1, 2));
    EXPECT_EQ(stage()._step, STAGE_BASE::STEP_GAME);
    EXPECT_TRUE(shown("itemBoxPop.itemBox"));
}

TEST_F(GameSceneTest, AUsedItemMakesRoomAndARefusedOneGoesBack) {
    enter(CHIKOKU);
    // The bar holds five, so 6 waits. A refused item goes back to its own slot and frees nothing;
    // once 2 is accepted, the others close up and 6 comes in at the end.
    give({1, 2, 3, 4, 5, 6});
    pickUp(2);
    letGo(OFF_TARGET);
    EXPECT_THAT(items(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(stage().droppedAt, (rt::Point{200, 700}));

    pickUp(2);
    letGo(ON_TARGET);
    EXPECT_THAT(items(), ElementsAre(1, 3, 4, 5, 6));

    // Goes from the last slot to the first, because using an item shifts those after it to lower
    // slot numbers.
    for (int left = 5; left > 0; --left) {
        pickUp(left);
        letGo(ON_TARGET);
    }
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_FALSE(shown("itemBoxPop.itemBox"));
}

TEST_F(GameSceneTest, ATapShorterThanAFrameLeavesTheItemInItsSlot) {
    enter(CHIKOKU);
    give({1});
    // The press and release arrive within one frame, so the item must not be left lifted out of
    // its slot.
    host.click(screen().itemBar().slot(1).localToGlobal({}));
    tick(2);
    EXPECT_TRUE(screen().itemBar().slot(1).isShown());
}

TEST_F(GameSceneTest, SynthesisFindsIngredientsThatAreDraggedOrStillToCome) {
    enter(CHIKOKU);
    give({1, 5});
    // When 3 is made from 1 and 2, the first is under the finger and the second is still waiting
    // to be handed out. Both must be used up, while the unrelated 5 stays.
    pickUp(1);
    stage().getItem(2);
    stage().synthesize(3, {1, 2});
    settle();
    letGo(ON_TARGET);
    closeNotice();
    closeNotice();
    EXPECT_THAT(items(), ElementsAre(5, 3));
}

TEST_F(GameSceneTest, SomeStagesStartWithItems) {
    enter(GACHA, RETRY, 1);
    EXPECT_THAT(items(), ElementsAre(1, 3, 3));

    enter(OMAMAGOTO, FRESH);
    EXPECT_THAT(items(), ElementsAre(1, 2, 3));
    stage().closeFooter();
    tick();
    settle();
    EXPECT_FALSE(shown("itemBoxPop"));
    stage().showFooter();
    tick(2);
    EXPECT_TRUE(shown("itemBoxPop.itemBox"));
}

TEST_F(GameSceneTest, TheCapsuleStagesThirdItemComesInTwosWhenBothFit) {
    enter(GACHA);
    // Four of the five slots are taken, so the pair does not fit yet. Using the item in slot 4
    // leaves room for two, and both copies of 3 arrive with one notice, whose picture carries a
    // different tag.
    give({1, 2, 1, 2});
    stage().getItem(3);
    pickUp(4);
    letGo(ON_TARGET);
    EXPECT_EQ(screen().popups().itemGetPop->child<ItemMC>("_dialogMC._itemMC")->itemTag, "ITEM_BMP_GACHA_4");
    closeNotice();
    EXPECT_THAT(items(), ElementsAre(1, 2, 1, 3, 3));
    EXPECT_THAT(stage().noticed, ElementsAre(3));
}

// The ending and the menu

TEST_F(GameSceneTest, AnEndingClearsTheScreenAndIsSavedAtOnce) {
    enter(ROSE);
    give({1});
    stage().enterStep(STAGE_BASE::STEP_CLEAR);
    tick();
    stage().gotoResult("CLEAR1");
    tick(15);
    for (const char* path : {"itemBoxPop.itemBox", "headerPop.header", "rightBtn", "cameraBtn"}) {
        EXPECT_FALSE(shown(path)) << path;
    }
    // Only 15 ticks have passed since the ending was requested, so the status read after the
    // restart must have been saved at the request.
    restart();
    EXPECT_EQ(pro().checkStageStat(ROSE), Tables::STEP_CLEAR_TAIKI);
}

TEST_F(GameSceneTest, TheMenuCountsTheMissingStickers) {
    pro().setStageSelectNo(ROSE);
    pro().setEndFlg("BAD2");
    enter(ROSE);
    press("headerPop.header._menuBtn");
    const auto box = screen().popups().menuPop->child("_dialogMC.stickerBox");
    EXPECT_EQ(box->child("stickerNokori.num")->currentFrame(), 3);
    EXPECT_EQ(box->child("sticker_boxon.sticker1")->currentFrame(), 4);
    EXPECT_EQ(box->child("sticker_boxon.sticker2")->currentFrame(), 1);
    EXPECT_FALSE(box->child("stickerComplete")->visible());
}

TEST_F(GameSceneTest, ARetryTappedWhileTheMenuClosesIsForgotten) {
    enter(CHIKOKU, FRESH);
    press("headerPop.header._menuBtn");
    const auto dialog = screen().popups().menuPop->child("_dialogMC");
    tap(*dialog->child("_closeBtn"));
    // The menu is already closing when retry is tapped. Opening it again must not carry out that
    // old tap.
    tap(*dialog->child("_retryBtn"));
    settle();

    press("headerPop.header._menuBtn");
    tick(2);
    ASSERT_FALSE(scenes().isChanging());
    tap(*dialog->child("_retryBtn"));
    EXPECT_TRUE(scenes().isChanging());
    // The run began as a fresh one with the flag at 0, so the 1 comes from this tap.
    EXPECT_EQ(pro().getRetryFlg(), 1);
}

}  // namespace
}  // namespace game
