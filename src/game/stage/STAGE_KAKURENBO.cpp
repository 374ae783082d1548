#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Hide and seek: the lady is behind the settee in the drawing room, where her father sits reading and will
/// not see her found. The painting's bone moves the stone dog off the socket; a call on the house telephone
/// takes the father away, but his guard dog comes to watch over her, and only the stone dog's bone sends it off.
class STAGE_KAKURENBO : public PuzzleStage {
public:
    STAGE_KAKURENBO() : PuzzleStage("STAGE_KAKURENBO") {}

private:
    enum Key {
        EVENT_CLOTHES_TAP = 1,
        EVENT_STATUE_OJO_TAP,
        EVENT_SUMAHO_TAP,
        EVENT_PICTURE_TAP,
        EVENT_CONCENT_TAP,
        EVENT_OJO_TAP,
        EVENT_BONE_STATUE_TAP,
    };
    enum Item { ITEM_BORN = 1 };
    enum Tile { TILE_DRAWING_ROOM = 1, TILE_HALL };
    /// The painting's boy and the moved stone dog: with the bone, and without.
    enum BoneFrame { WITH_BONE = 1, WITHOUT_BONE };
    enum DogBoss { DOG_ABSENT, DOG_ON_GUARD, DOG_GONE };

    void setUp() override {
        initAllClips(*this);
        hideAll({hitArea_bone_statue, hitArea_concent, hitArea_ojo, idele_statude_dog_moved});
        bindTaps({{hitArea_clothes, EVENT_CLOTHES_TAP},
                  {hitArea_statue_ojo, EVENT_STATUE_OJO_TAP},
                  {hitArea_sumaho, EVENT_SUMAHO_TAP},
                  {hitArea_picture, EVENT_PICTURE_TAP},
                  {hitArea_concent, EVENT_CONCENT_TAP},
                  {hitArea_ojo, EVENT_OJO_TAP},
                  {hitArea_bone_statue, EVENT_BONE_STATUE_TAP}});
        // The opening drew the house dog and the statue itself until here.
        onLabel(openingAnim, "DISP", [this] { showAll({normal_dog3, idle_statue_ojo, idle_statue_nuno}); });
        hideArrows();
    }

    void setOp() override {
        hideAll({normal_blue_right, normal_ojo, normal_dog3, idle_statue_ojo, idle_statue_nuno});
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_dog3});
        normal_blue_right->gotoAndStop(normal_blue_right->totalFrames());
        showAll({normal_blue_right, idle_statue_ojo, idle_statue_nuno});
        if (checkpoint() >= 1) {
            // As after the call; the stone dog holds its bone again, and the bar is empty.
            hitArea_picture->hide();
            idle_picture->gotoAndStop(WITHOUT_BONE);
            showStatueMoved();
            hitArea_concent->hide();
            showFatherGone();
        }
        showArrow(Arrow::Left);
        beginPlay();
    }

    void onTap(int key) override {
        if (tile() == TILE_HALL) {
            switch (key) {
                case EVENT_CLOTHES_TAP: hitArea_clothes->hide(); return gotoBad(BAD_CLOTHES);
                case EVENT_STATUE_OJO_TAP: hitArea_statue_ojo->hide(); return gotoBad(BAD_STATUE);
                case EVENT_CONCENT_TAP: return plugInTelephone();
                case EVENT_BONE_STATUE_TAP: return takeStatuesBone();
            }
            return;
        }
        switch (key) {
            case EVENT_SUMAHO_TAP: hitArea_sumaho->hide(); return gotoBad(BAD_SMARTPHONE);
            case EVENT_PICTURE_TAP: return takePaintingsBone();
            case EVENT_OJO_TAP: return findLady();
        }
    }

    /// One bone moves the stone dog, one sends the guard dog off; each zone only on its own screen.
    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_BORN) return false;
        if (drop.on(swipeHitArea_statue_dog)) {
            if (tile() != TILE_HALL || isMovedStatueDog) return false;
            idle_statue_dog->hide();
            hideArrow(Arrow::Left);
            runAction(anim_statue_dog_move, {}, [this] {
                showStatueMoved();
                showArrow(Arrow::Left);
            });
            return true;
        }
        if (drop.on(swipeHitArea_dog1)) {
            if (tile() != TILE_DRAWING_ROOM || dogBossFlg != DOG_ON_GUARD) return false;
            anim_dog1_appear->hide();
            playSE("SE_CHAR_TAP");
            hideArrow(Arrow::Right);
            runAction(anim_dog1_remove, {}, [this] {
                dogBossFlg = DOG_GONE;
                showArrow(Arrow::Right);
            });
            return true;
        }
        return false;
    }

    /// The guard dog comes in when a slide into the drawing room has ended.
    void letGuardDogIn() {
        hideArrow(Arrow::Right);
        // It rests on its next-to-last frame, standing guard, for as long as it stays.
        holdAction(anim_dog1_appear, {}, [this] {
            dogBossFlg = DOG_ON_GUARD;
            showArrow(Arrow::Right);
        }, true);
    }

    void pushLeftBtn() override {
        if (normal_blue_right->visible()) {
            normal_blue_right->hide();
            playAnimationAllFromFirstFrame(normal_blue_left);
        }
    }

    void pushRightBtn() override {
        if (!normal_blue_left->visible()) return;
        normal_blue_left->hide();
        playAnimationAllFromFirstFrame(normal_blue_right);
    }

    void takePaintingsBone() {
        if (idle_picture->currentFrame() != WITH_BONE) return;
        hitArea_picture->hide();
        idle_picture->gotoAndStop(WITHOUT_BONE);
        getItem(ITEM_BORN);
    }

    void takeStatuesBone() {
        if (!isMovedStatueDog) return;
        hitArea_bone_statue->hide();
        idele_statude_dog_moved->gotoAndStop(WITHOUT_BONE);
        getItem(ITEM_BORN);
    }

    /// The telephone rings; the father comes to it from the drawing room, and sends his dog to watch her.
    void plugInTelephone() {
        if (!isMovedStatueDog) return;
        hideAll({hitArea_concent, idle_phone, idle_code, idle_concent, normal_father});
        playSE("SE_CALL_NAISEN");
        hideArrow(Arrow::Left);
        showFooter();
        // The father takes over from the clip on the frame before its last.
        holdAction(anim_phone_call, {}, [this] {
            resetSymbol(anim_phone_call);
            showFatherGone();
            showArrow(Arrow::Left);
            showFooter();
            setCheckpoint(1);
        }, true);
    }

    void findLady() {
        if (!isRemovedFather) return;
        hitArea_ojo->hide();
        dogBossFlg == DOG_GONE ? gotoClear() : gotoBad(BAD_WATCHDOG);
    }

    void showStatueMoved() {
        idle_statue_dog->hide();
        idele_statude_dog_moved->gotoAndStop(WITH_BONE);
        showAll({idele_statude_dog_moved, hitArea_bone_statue, hitArea_concent});
        isMovedStatueDog = true;
    }

    /// On the telephone in the hall, with the receiver that the telephone no longer shows.
    void showFatherGone() {
        hideAll({idle_phone, idle_code, idle_concent, normal_father, normal_dog1});
        playAnimationAllFromFirstFrame(father_moved);
        hitArea_ojo->show();
        afterSlideTo(TILE_DRAWING_ROOM, [this] { letGuardDogIn(); });
        isRemovedFather = true;
    }

    enum Bad { BAD_CLOTHES = 1, BAD_STATUE, BAD_SMARTPHONE, BAD_WATCHDOG };

    void gotoBad(Bad number) {
        hideAll({normal_blue_right, normal_blue_left});
        switch (number) {
            case BAD_CLOTHES:
                playSE("SE_WALK");
                hideAll({normal_dog3, idle_statue_ojo, idle_statue_nuno, idle_sumaho});
                return playBad(number, bad1Anim, lastFrame(), reportQuietlyAfter(seconds(0.5)));
            case BAD_STATUE:
                playSE("SE_KIRA_SHORT");
                hideAll({idle_statue_ojo, idle_statue_nuno});
                return playBad(number, bad2Anim, lastFrame(), reportQuietlyAfter(seconds(0.5)));
            case BAD_SMARTPHONE:
                playSE("SE_PA");
                idle_sumaho->hide();
                // No report at the clip's end: the night that follows is part of the ending.
                return playBad(number, bad3Anim, lastFrame(), [this] {
                    playEpilogue({.onCovered = [this] {
                        showAll({bad3_after, back_after});
                        playAndAwait(bad3_after, lastFrame(), reportAfter(seconds(1.5)));
                    }});
                });
            case BAD_WATCHDOG:
                playSE("SE_WALK");
                hideAll({normal_ojo, normal_dog1, anim_dog1_appear, idle_sumaho});
                return playBad(number, bad4Anim, lastFrame(), reportQuietlyAfter(seconds(0.5)));
        }
    }

    /// The effects stop with the report.
    Script reportQuietlyAfter(int frames) {
        return after(frames, [this] { reportInSilence(); });
    }

    void gotoClear() {
        playSE("SE_WALK");
        hideAll({normal_ojo, normal_blue_right, normal_blue_left});
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1)));
    }

    bool isMovedStatueDog = false;
    bool isRemovedFather = false;
    int dogBossFlg = DOG_ABSENT;

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad3_after, back_after, normal_ojo,
                normal_father, father_moved, normal_dog1, anim_dog1_appear, anim_dog1_remove, normal_dog3,
                normal_blue_right, normal_blue_left, idle_statue_dog, anim_statue_dog_move, idele_statude_dog_moved,
                idle_statue_ojo, idle_statue_nuno, idle_sumaho, idle_picture, idle_phone, idle_code, idle_concent,
                anim_phone_call, hitArea_clothes, hitArea_statue_ojo, hitArea_sumaho, hitArea_picture,
                hitArea_concent, hitArea_ojo, hitArea_bone_statue, swipeHitArea_statue_dog, swipeHitArea_dog1)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_KAKURENBO)
