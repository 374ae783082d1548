/*
 * Decides a classroom puzzle at the moment the door is opened. Until then, taps and drops change
 * two things that count: whether the teacher is gone, in isRemovedTeacher, and what the butler
 * holds, in blueKeshiSetFlg. openDoor tests them in that order and hands over to gotoBad or
 * gotoClear. isGetKeshi does not affect the verdict, but picks the pictures that match it.
 * setBlueKeshi keeps the butler's body, hand and tap area in agreement with what he holds.
 */
#include <array>

#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Blackboard duty: the blue butler waits behind the classroom door. He may come in once the teacher is
/// gone, and is of use only with a clean eraser.
class STAGE_KOKUBAN : public PuzzleStage {
public:
    STAGE_KOKUBAN() : PuzzleStage("STAGE_KOKUBAN") {}

private:
    enum Key { EVENT_OJO_TAP = 1, EVENT_BLUE_TAP, EVENT_DOOR_TAP, EVENT_SPEAKER_TAP };
    // The values are also used as numbers: 1 + value is the frame of normal_blue_body, and the
    // value itself indexes bluesPart in gotoBad. Reordering them means changing both.
    enum Item { NO_KESHI, ITEM_KESHI_YOGORE, ITEM_KESHI_CLEANED };
    // Two separate pairs of frames, for normal_ojo and for normal_blue_hand, so the values 1 and 2
    // each occur twice.
    enum Figure { OJO_WITH_KESHI = 1, OJO_WITHOUT_KESHI, HAND_EMPTY = 1, HAND_HOLDING };

    void setUp() override {
        initAllClips(*this);
        gotoFrame(normal_ojo, OJO_WITH_KESHI);
        setBlueKeshi(NO_KESHI);
        bindTaps({{hitArea_ojo, EVENT_OJO_TAP},
                  {hitArea_blue, EVENT_BLUE_TAP},
                  {hitArea_door, EVENT_DOOR_TAP},
                  {hitArea_speaker, EVENT_SPEAKER_TAP}});
    }

    void setOp() override {
        hideAll({normal_ojo, normal_blue_body, normal_blue_hand});
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue_body, normal_blue_hand});
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_OJO_TAP:
                hitArea_ojo->hide();
                isGetKeshi = true;
                gotoFrame(normal_ojo, OJO_WITHOUT_KESHI);
                return getItem(ITEM_KESHI_YOGORE);
            // Takes back what the butler holds. getItem has to come before setBlueKeshi, which
            // overwrites blueKeshiSetFlg; the other way round item 0 would be handed out.
            case EVENT_BLUE_TAP:
                if (blueKeshiSetFlg == NO_KESHI) return;
                getItem(blueKeshiSetFlg);
                return setBlueKeshi(NO_KESHI);
            case EVENT_DOOR_TAP: return openDoor();
            case EVENT_SPEAKER_TAP:
                if (normal_teacher->visible()) callTeacherAway();
                return;
        }
    }

    // The cleaner takes the dirty eraser alone, and once, since cleanKeshi hides its drop area.
    // The butler takes either eraser, but only with empty hands; to swap, the player first taps
    // him to get the old one back.
    bool onDrop(const Drop& drop) override {
        if (drop.item == ITEM_KESHI_YOGORE && drop.on(swipeHitArea_cleaner)) {
            if (!swipeHitArea_cleaner->visible()) return false;
            cleanKeshi();
            return true;
        }
        if (!drop.on(swipeHitArea_blue) || blueKeshiSetFlg != NO_KESHI) return false;
        setBlueKeshi(static_cast<Item>(drop.item));
        playSE("SE_PAKA");
        return true;
    }

    // Every change of what he holds goes through here. For ITEM_KESHI_CLEANED, which is 2, the
    // body goes to frame 3, the hand to HAND_HOLDING, and the tap area appears so that the eraser
    // can be taken back.
    void setBlueKeshi(Item keshi) {
        blueKeshiSetFlg = keshi;
        gotoFrame(normal_blue_body, 1 + keshi);
        gotoFrame(normal_blue_hand, keshi == NO_KESHI ? HAND_EMPTY : HAND_HOLDING);
        hitArea_blue->setVisible(keshi != NO_KESHI);
    }

    // The teacher is hidden at once, which makes a second tap on the speaker do nothing, but
    // isRemovedTeacher is set and the footer returns when the announcement's clip has ended.
    void callTeacherAway() {
        hideAll({hitArea_speaker, normal_teacher});
        playSE("SE_ANNOUNCE");
        closeFooter();
        runAction(anim_speaker_tap, {idle_speaker}, [this] {
            isRemovedTeacher = true;
            showFooter();
        });
    }

    // The clean eraser is given at the end of the clip, not at the drop.
    void cleanKeshi() {
        swipeHitArea_cleaner->hide();
        playSE("SE_SASA");
        runAction(anim_cleaner_swipe, {idle_cleaner}, [this] { getItem(ITEM_KESHI_CLEANED); });
    }

    // The teacher outranks the eraser: if he is still there, even a clean eraser in the butler's
    // hand leads to bad 1. With him gone, empty hands give bad 2, a dirty eraser bad 3 and a clean
    // one the clear.
    void openDoor() {
        hideAll(
            {hitArea_door, normal_blue_body, normal_blue_hand, normal_ojo, idle_door_left, idle_door_right});
        playSE("SE_DOOR_SHORT");
        if (!isRemovedTeacher) return gotoBad(1);
        switch (blueKeshiSetFlg) {
            case NO_KESHI: return gotoBad(2);
            case ITEM_KESHI_YOGORE: return gotoBad(3);
            case ITEM_KESHI_CLEANED: return gotoClear();
        }
    }

    void gotoBad(int number) {
        if (number == 1) {
            hideAll({normal_teacher, idle_desk});
            // Bad 1 is acted by two clips at once, one chosen by isGetKeshi and one by what the
            // butler holds. The second goes to playBad, so the report waits for that one.
            playAnimationAll(isGetKeshi ? bad1Anim_ojo_no_keshi : bad1Anim_ojo_keshi);
            const std::array bluesPart{bad1Anim_no_keshi, bad1Anim_keshi_yogore, bad1Anim_keshi_cleaned};
            playBad(1, bluesPart.at(blueKeshiSetFlg), labelOrLastFrame(), reportAfter(seconds(1)));
        } else if (number == 2) {
            resultAnimPatern = isGetKeshi ? 2 : 1;
            playBad(2, isGetKeshi ? bad2Anim_no_keshi : bad2Anim_kesi, labelOrLastFrame(),
                    reportAfter(seconds(0.5)));
        } else {
            // Needs no variant for the lady: the butler can hold the dirty eraser only after she
            // has given it away.
            playBad(3, bad3Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
        }
    }

    void gotoClear() {
        hideAll({idle_kokuban_frame, idle_kokuban_word});
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1.5)));
    }

    bool isGetKeshi = false;  ///< The lady has given her eraser away.
    // Set once the announcement's clip is over and not cleared again.
    bool isRemovedTeacher = false;
    Item blueKeshiSetFlg = NO_KESHI;  ///< What the butler holds.

    CHILD_CLIPS(openingAnim, normal_ojo, normal_blue_body, normal_blue_hand, normal_teacher, idle_speaker,
                idle_cleaner, idle_desk, idle_kokuban_frame, idle_kokuban_word, idle_door_left, idle_door_right,
                anim_speaker_tap, anim_cleaner_swipe, bad1Anim_no_keshi, bad1Anim_keshi_yogore,
                bad1Anim_keshi_cleaned, bad1Anim_ojo_keshi, bad1Anim_ojo_no_keshi, bad2Anim_kesi, bad2Anim_no_keshi,
                bad3Anim, clearAnim, hitArea_speaker, hitArea_ojo, hitArea_door, hitArea_blue, swipeHitArea_blue,
                swipeHitArea_cleaner)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_KOKUBAN)
