/*
 * Runs one puzzle in two guises, chosen by isFirstRun at the opening, when the branch is picked up
 * and after the clear. A first run pans the scene in, plays the opening, holds the game behind a
 * panel of tapping pages and ends in the title, where a start button leaves the stage. A replay
 * goes from the opening straight to setDefault and ends in a report. The finger hints hang on one
 * frame counter, tutoDelayCnt, which the panel, the branch and the clear set, and onGameFrame
 * advances.
 */
#include <algorithm>

#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The hat in the tree: a fallen branch gets it down. The first run teaches tapping and dragging, and ends
/// in the game's title in place of a result screen.
class STAGE_TUTORIAL : public PuzzleStage {
public:
    STAGE_TUTORIAL() : PuzzleStage("STAGE_TUTORIAL") {}

    // On a first run the dragging panel follows the item. The counter starts at 121 because
    // countTowardsFingers stands still at 120; from there 119 more game frames bring it to 240 and
    // the second finger.
    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        if (!isFirstRun()) return;
        playAllFromSecondFrame(tutorial2MC);
        playSE("SE_SASA");
        tutoDelayCnt = TUTODLY_TAP + 1;
    }

    bool keepsBusy() const override { return isPlayingAnimation(tutorial1MC) || tutoSet->isPlaying(); }

private:
    // EVENT_START_TAP has no case in onTap; onEpilogueFrame receives it as its key.
    enum Key { EVENT_EDA_TAP = 1, EVENT_HAT_TAP, EVENT_TUTORIAL1_TAP = 10, EVENT_START_TAP = 20 };
    enum Item { ITEM_EDA = 1 };

    static constexpr int STEP_TUTORIAL_OP = 100;  ///< The pan from the mansion to the garden.
    static constexpr int PAN_START_X = 640;
    static constexpr int PAN_SPEED = 5;
    static constexpr int WAIT_AFTER_PAN = 24;
    static constexpr int WAIT_ON_REPLAY = 48;
    static constexpr int PANEL_SOUND_FRAME = 10;
    /// The values of `tutoDelayCnt` at which the two fingers come.
    static constexpr int TUTODLY_TAP = 120;
    // 120 + 24 * 5 = 240, so the swipe finger has its own range above the tap finger's.
    static constexpr int TUTODLY_SWIPE = TUTODLY_TAP + 24 * 5;

    bool isFirstRun() const { return isTutorialRun(); }

    /// Frame 1 is where these clips wait unseen.
    static void playAllFromSecondFrame(const ClipRef& clip) {
        clip->gotoAndStop(2);
        playAnimationAll(clip);
    }

    void setUp() override {
        initAnimations({openingAnim, clearAnim, ng_blue, normal_blue, normal_ojo, normal_yellow, normal_green,
                        normal_pink, hat, title, tutorial1MC, tutorial2MC, tutorialFinger1MC,
                        tutorialFinger2MC});
        pushAnimMC(garden);
        disableTaps({garden, tree, eda, swipeHitArea_blue});
        hideAll({hitArea_eda, hitArea_hat, hitArea_tutorial_1, hitArea_tutorial_2, swipeHitArea_blue,
                 startHitArea});
        bindTaps({{hitArea_eda, EVENT_EDA_TAP},
                  {hitArea_hat, EVENT_HAT_TAP},
                  {hitArea_tutorial_1, EVENT_TUTORIAL1_TAP},
                  {startHitArea, EVENT_START_TAP}});
        // Taken out of the display until showTitle adds it back.
        removeChild(*title);
    }

    // A replay skips the pan and leaves stageAnim where it is. A first run sets it 640 to the
    // right, then waits a second before the pan step.
    void setOp() override {
        openingAnim->show();
        if (!isFirstRun()) return blowHatAwayAfter(WAIT_ON_REPLAY);
        stageAnim->setX(PAN_START_X);
        playSE("SE_BIRD_LOOP");
        wait(seconds(1), [this] { enterStep(STEP_TUTORIAL_OP); });
    }

    void onOwnStep(int) override {
        // Clamping at 0 lets the equality test below succeed even if the speed does not divide the
        // distance. With 640 and 5, x reaches 0 on the 128th call.
        stageAnim->setX(std::max<double>(stageAnim->x() - PAN_SPEED, 0));
        if (stageAnim->x() == 0) blowHatAwayAfter(WAIT_AFTER_PAN);
    }

    void blowHatAwayAfter(int frames) {
        wait(frames, [this] {
            playSE("SE_WIND");
            // On a first run setDefault is put off until the panel has gone; onGameFrame makes
            // that call.
            playOpening(openingAnim, 0, [this] { isFirstRun() ? openTapPanel() : setDefault(); });
        });
    }

    // Leaves openingAnim showing behind the panel. Its visibility is the mark by which onGameFrame
    // knows that setDefault is still due.
    void openTapPanel() {
        stopSE("SE_BIRD_LOOP");
        enterStep(STEP_GAME);
        playAllFromSecondFrame(tutorial1MC);
        // Stopped after the panel has been started, so that the panel opens with its pages at rest
        // on the first one.
        tutoSet->stop();
        tuto1->gotoAndStop(1);
        resetSymbol(obi);
        hitArea_tutorial_1->show();
    }

    void setDefault() override {
        stopSE("SE_WIND");
        // Besides clearing the view, this keeps onGameFrame from calling setDefault again on the
        // next frame.
        openingAnim->hide();
        for (const ClipRef& clip : {normal_ojo, normal_blue, normal_yellow, normal_green, normal_pink, hat})
            playAnimationAll(clip);
        showAll({tree, eda, hitArea_eda, hitArea_hat});
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_EDA_TAP:
                // Zero ends the wait for the first finger, which would otherwise still come after
                // the branch is gone. On a first run callBackItemGet starts the count anew.
                tutoDelayCnt = 0;
                hideAll({tutorialFinger1MC, tutorial1MC, hitArea_eda, eda});
                return getItem(ITEM_EDA);
            case EVENT_HAT_TAP: return reachInVain();
            case EVENT_TUTORIAL1_TAP: return advanceTapPanel();
        }
    }

    /// Takes no action lock: the branch can be picked up and used meanwhile.
    void reachInVain() {
        // The standing butler's visibility serves as the guard: he is hidden while ng_blue plays,
        // so further taps on the hat do nothing until the reach is over.
        if (!normal_blue->visible()) return;
        normal_blue->hide();
        playAllFromSecondFrame(ng_blue);
        playSE("SE_WINK");
        watch(ng_blue, lastFrame(), [this] {
            ng_blue->hide();
            playAnimationAllFromFirstFrame(normal_blue);
        });
    }

    /// Three pages, then the band alone, which a last tap sends to the top of the screen.
    void advanceTapPanel() {
        // A tap counts only when the panel is fully open and no page is turning, so quick taps
        // cannot skip a page.
        if (!isMachFrame(tutorial1MC, "OPEN_END") || tutoSet->isPlaying()) return;
        playSE("SE_BUTTON");
        // The band becomes visible on the tap after the last page, so finding it here means that
        // the pages are done.
        if (obi->visible()) {
            tutorial1MC->gotoAndPlay("ANIM_UP");
            hitArea_tutorial_1->hide();
            // Any value but the resting ones sets the count going; from 1 the first finger comes
            // 119 game frames later.
            tutoDelayCnt = 1;
            return;
        }
        if (tuto1->isOnLastFrame()) {
            playAnimationAll(obi);
            tutoSet->hide();
        } else {
            tuto1->gotoAndStop(tuto1->currentFrame() + 1);
        }
        // Runs after the last page too, though the set is hidden by then, and taps are ignored
        // until it stops.
        tutoSet->gotoAndPlay(2);
    }

    void onGameFrame() override {
        if (tutorial1MC->visible() && tutorial1MC->currentFrame() == PANEL_SOUND_FRAME) playSE("SE_SASA");
        if (openingAnim->visible() && isFinishedAnimation(tutorial1MC)) setDefault();
        countTowardsFingers();
    }

    // The counter rests at 0, 120 and 240. After a finger has come it moves again only when
    // another method sets it, so each finger is started once per count.
    void countTowardsFingers() {
        if (tutoDelayCnt == 0 || tutoDelayCnt == TUTODLY_TAP || tutoDelayCnt == TUTODLY_SWIPE) return;
        ++tutoDelayCnt;
        if (tutoDelayCnt == TUTODLY_TAP) playAnimationAll(tutorialFinger1MC);
        if (tutoDelayCnt == TUTODLY_SWIPE) playAnimationAll(tutorialFinger2MC);
    }

    // Either the butler or the hat itself will do as the target; any other drop is refused and
    // changes nothing.
    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_EDA || !(drop.on(swipeHitArea_blue) || drop.on(hitArea_hat))) return false;
        gotoClear();
        return true;
    }

    void gotoClear() {
        hideAll({swipeHitArea_blue, hitArea_hat, normal_ojo, normal_blue, normal_yellow, normal_green,
                 normal_pink, hat});
        // The butler may be in the middle of a vain reach, and a hint may be up, when the branch
        // is dropped.
        for (const ClipRef& clip : {ng_blue, tutorial2MC, tutorialFinger2MC}) resetSymbol(clip);
        tutoDelayCnt = 0;
        playSE("SE_CHAR_TAP");
        playClear(clearAnim, lastFrame(),
                  after(seconds(1), [this] { isFirstRun() ? beginTitle() : report(); }));
    }

    void beginTitle() {
        playMainMusic();
        enterStep(STEP_CLEAR_RESULT);
        holdFor(seconds(2), [this] { showTitle(); });
    }

    // The title must have left frame 1, where it waits before showTitle. The characters' own frame
    // 1 then makes the start of the three clips happen once, as they jump to frame 2. A start tap
    // is ignored until the button has finished appearing.
    void onEpilogueFrame(int key) override {
        soundControler(characters->currentLabel());
        if (title->currentFrame() > 1 && title->isOnLastFrame() && characters->currentFrame() == 1) {
            for (const ClipRef& clip : {characters, titleObi, startBtnNormal}) playAllFromSecondFrame(clip);
        }
        if (key == EVENT_START_TAP && isFinishedAnimation(startBtnNormal)) {
            leaveTo(SceneClass::SelectScene);
            playSE("SE_STAGE_IN");
            endTutorial();
        }
    }

    void showTitle() {
        playAnimationAll(logo);
        addChild(title);
        // Added after the title, so that it lies above it and gets the tap.
        addChild(startHitArea);
        startHitArea->show();
        playFromSecondFrame(title);
        corvale::McUtil::enableTap(title);
    }

    int tutoDelayCnt = 0;  ///< Counts the frames to the next finger hint; 0 when none is due.

    // Members are initialised in the order of declaration, so stageAnim must stand before the
    // clips looked up through it; the same goes for tutorial1MC, tutoSet and title below.
    CHILD_CLIPS(stageAnim)
    ClipRef garden = stageAnim->child("garden");
    ClipRef tree = stageAnim->child("tree");
    ClipRef eda = stageAnim->child("eda");
    ClipRef hat = stageAnim->child("hat");
    ClipRef normal_ojo = stageAnim->child("normal_ojo");
    ClipRef normal_blue = stageAnim->child("normal_blue");
    ClipRef normal_yellow = stageAnim->child("normal_yellow");
    ClipRef normal_green = stageAnim->child("normal_green");
    ClipRef normal_pink = stageAnim->child("normal_pink");
    ClipRef ng_blue = stageAnim->child("ng_blue");
    ClipRef openingAnim = stageAnim->child("openingAnim");
    ClipRef clearAnim = stageAnim->child("clearAnim");
    ClipRef swipeHitArea_blue = stageAnim->child("swipeHitArea_blue");
    ClipRef hitArea_eda = stageAnim->child("hitArea_eda");
    ClipRef hitArea_hat = stageAnim->child("hitArea_hat");

    ClipRef tutorial1MC = stageAnim->child("tutorial1MC");
    ClipRef tutoSet = tutorial1MC->child("tutoSet");
    ClipRef tuto1 = tutoSet->child("tuto1");
    ClipRef obi = tutorial1MC->child("obi");
    ClipRef tutorial2MC = stageAnim->child("tutorial2MC");
    ClipRef tutorialFinger1MC = stageAnim->child("tutorialFinger1MC");
    ClipRef tutorialFinger2MC = stageAnim->child("tutorialFinger2MC");
    ClipRef hitArea_tutorial_1 = stageAnim->child("hitArea_tutorial_1");
    ClipRef hitArea_tutorial_2 = stageAnim->child("hitArea_tutorial_2");

    CHILD_CLIPS(title)
    ClipRef logo = title->child("mc.logo");
    ClipRef characters = title->child("mc.characters");
    ClipRef titleObi = title->child("mc.obi");
    ClipRef startBtnNormal = title->child("mc.startBtnNormal");
    CHILD_CLIPS(startHitArea)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_TUTORIAL)
