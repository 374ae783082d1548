/*
 * Drives a fixed story with one counter, clearStep. Its first three values index handOvers, which
 * says what item is due, who may take it and which clip follows. onDrop advances the counter;
 * onOwnStep follows the resulting clip and then returns to play. The third hand-over leads to the
 * clear and two epilogues, during which the same counter guards against steps running twice. The
 * stage ends in onGoToStage, when the button is pressed.
 */
#include "game/ButtonManager.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Twenty years later: three things are handed over in turn, each to its butler or to the lady. Nothing can
/// go wrong, and there is no result screen: the button after the two epilogues records the clear.
class STAGE_LAST : public PuzzleStage {
public:
    STAGE_LAST() : PuzzleStage("STAGE_LAST") {}

private:
    enum Key { EVENT_KINKO_TAP = 1, EVENT_DOCUMENT_TAP, EVENT_PHONE_TAP, EVENT_HANKO_TAP };
    enum Item { ITEM_PHONE = 1, ITEM_DOCUMENT, ITEM_HANKO };
    /// How far the story has come. The first three are the turns of `handOvers`.
    enum ClearStep {
        // Has to stay 0, with the next two in the order of the rows, because onDrop uses clearStep
        // directly as the index into handOvers.
        PHONE_DUE,
        DOCUMENT_DUE,
        HANKO_DUE,
        // Equals the number of rows, 3, so reaching it tells onDrop that the last item has been
        // handed over. It is not a valid index: at() throws for it.
        FIRST_EPILOGUE,
        FIRST_EPILOGUE_HELD,
        SECOND_EPILOGUE,
        BUTTON_SHOWN,
        LEAVING
    };

    // The step during which a hand-over clip plays. onDrop enters it, and onOwnStep leaves it for
    // STEP_GAME.
    static constexpr int STEP_CLEAR_STEP_ANIM = 100;
    static constexpr int KINKO_OPEN_FRAME = 2;
    static constexpr double SLOW_FADE_SPEED = 0.03;

    struct HandOver {
        Item item;
        ClipRef butler;     ///< His drop zone.
        ClipRef scene;      ///< Stands on its last frame until the hand-over.
        ClipRef clip;       ///< The butler's version from frame 1, the lady's from "OJO_SWIPED".
        std::string sound;  ///< Of the butler's version.
    };

    void setUp() override {
        initAllClips(*this);
        hideAll({hitArea_hanko, button_goto_stage, idle_black});
        bindTaps({{hitArea_kinko, EVENT_KINKO_TAP},
                  {hitArea_document, EVENT_DOCUMENT_TAP},
                  {hitArea_phone, EVENT_PHONE_TAP},
                  {hitArea_hanko, EVENT_HANKO_TAP}});
        // The listener stays in place from the start; onGoToStage ignores presses until clearStep
        // says the button is due.
        buttons().addEventListenerDownUp(
            *button_goto_stage, [this](const rt::PointerEvent& event) { onGoToStage(event); },
            ButtonManager::PRESS_SCALE);
        setBGMFlag = true;
    }

    void setOp() override {
        playSE("SE_KEYBORD");
        playOpening(openingAnim);
    }

    void setDefault() override {
        // openingAnim stays on as the backdrop of the first hand-over. Playing comes before
        // gotoAndStop so that the clip itself ends up standing on its last frame.
        playAnimationAll(openingAnim);
        openingAnim->gotoAndStop(openingAnim->totalFrames());
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_KINKO_TAP:
                hitArea_kinko->hide();
                hitArea_hanko->show();
                idle_kinko->gotoAndStop(KINKO_OPEN_FRAME);
                return playSE("SE_LOCKER");
            case EVENT_HANKO_TAP:
                // The hanko can be taken only from the open kinko, whose tap has also brought up
                // this tap area.
                if (idle_kinko->currentFrame() != KINKO_OPEN_FRAME) return;
                hideAll({hitArea_hanko, idle_hanko});
                return getItem(ITEM_HANKO);
            case EVENT_DOCUMENT_TAP:
                hideAll({hitArea_document, idle_document});
                return getItem(ITEM_DOCUMENT);
            case EVENT_PHONE_TAP: hideAll({hitArea_phone, idle_phone}); return getItem(ITEM_PHONE);
        }
    }

    // Accepts just the item that is due, on its butler or on the lady; others are refused and can
    // be tried later. With clearStep 0, ITEM_PHONE on swipeHitArea_green hides openingAnim, raises
    // clearStep to 1 and plays clearStep1Anim, which is in turn the scene of row 1.
    bool onDrop(const Drop& drop) override {
        const HandOver& turn = handOvers.at(clearStep);
        const bool toButler = drop.on(turn.butler);
        if (drop.item != turn.item || !(toButler || drop.on(swipeHitArea_ojo))) return false;

        turn.scene->hide();
        // Must come before the clip is played, as it moves the clip to the start of the lady's
        // version. It applies to the last turn too, whose clip gotoClear plays.
        if (!toButler) mcStop(turn.clip, "OJO_SWIPED");
        // turn still refers to the row just completed, although clearStep has moved on.
        if (++clearStep == FIRST_EPILOGUE) {
            gotoClear();
        } else {
            playAnimationAll(turn.clip);
            playSE(toButler ? turn.sound : "SE_WALK");
            enterStep(STEP_CLEAR_STEP_ANIM);
        }
        return true;
    }

    void onOwnStep(int) override {
        // onDrop has already advanced clearStep, so the clip now playing belongs to the row
        // before: after the phone, clearStep is 1 and row 0 gives clearStep1Anim.
        const ClipRef& clip = handOvers.at(clearStep - 1).clip;
        soundControler(clip->currentLabel());
        if (isFinishedAnimation(clip)) enterStep(STEP_GAME);
    }

    void gotoClear() {
        playClear(clearAnim, lastFrame(), after(seconds(1.5), [this] {
                      playEpilogue({.speed = SLOW_FADE_SPEED, .onCovered = [this] { showFirstEpilogue(); }});
                      fadeOutMusic();
                  }));
    }

    void showFirstEpilogue() {
        stopSE("SE_HAKUSHU");
        playAnimationAll(clear_after1);
        showAll({back_after, light_after});
        playMusic("BGM_LAST_AFTER");
    }

    /// The first epilogue is followed here and then held, so that the step stays the epilogue's.
    void onEpilogueFrame(int key) override {
        PuzzleStage::onEpilogueFrame(key);
        const bool isFirst = clearStep == FIRST_EPILOGUE || clearStep == FIRST_EPILOGUE_HELD;
        // clearStep is already FIRST_EPILOGUE while clearAnim plays, so visibility tells whether
        // the epilogue has really begun.
        if (!isFirst || !clear_after1->visible()) return;
        soundControler(clear_after1->currentLabel());
        // The clip stays finished on later frames, so without the held state the two-second wait
        // would be started again each time.
        if (clearStep == FIRST_EPILOGUE_HELD || !isFinishedAnimation(clear_after1)) return;
        clearStep = FIRST_EPILOGUE_HELD;
        holdFor(seconds(2), [this] {
            clearStep = SECOND_EPILOGUE;
            // The fade is changed to idle_black before the second epilogue starts, since that
            // epilogue is what uses it.
            fadeMng->changeFade(idle_black);
            playEpilogue({.onCovered = [this] { showSecondEpilogue(); }});
        });
    }

    // Runs under the cover. back_after is left standing as the second clip's background, while the
    // first clip and its light go.
    void showSecondEpilogue() {
        stopSE("SE_HAKUSHU");
        hideAll({clear_after1, light_after});
        playAndAwait(clear_after2, lastFrame(), [this] {
            clearStep = BUTTON_SHOWN;
            button_goto_stage->show();
            playSE("SE_PON_LIGHT");
        });
    }

    void onGoToStage(const rt::PointerEvent&) {
        // LEAVING makes a second press fail this test, so the ending is marked and the scene left
        // just once.
        if (clearStep != BUTTON_SHOWN) return;
        clearStep = LEAVING;
        markLastEnding();
        leaveTo(SceneClass::SelectScene);
    }

    // Stands before handOvers, whose rows are initialised from these clips; members are
    // initialised in declaration order.
    CHILD_CLIPS(openingAnim, clearStep1Anim, clearStep2Anim, clearAnim, clear_after1, clear_after2, back_after,
                light_after, idle_black, idle_phone, idle_document, idle_hanko, idle_kinko, button_goto_stage,
                hitArea_kinko, hitArea_document, hitArea_phone, hitArea_hanko, swipeHitArea_green, swipeHitArea_pink,
                swipeHitArea_yellow, swipeHitArea_ojo)

    const std::array<HandOver, 3> handOvers{{
        {ITEM_PHONE, swipeHitArea_green, openingAnim, clearStep1Anim, "SE_CHA"},
        {ITEM_DOCUMENT, swipeHitArea_pink, clearStep1Anim, clearStep2Anim, "SE_PAPER"},
        {ITEM_HANKO, swipeHitArea_yellow, clearStep2Anim, clearAnim, ""},
    }};
    // An int and not a ClearStep, so that onDrop can increment it.
    int clearStep = PHONE_DUE;
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_LAST)
