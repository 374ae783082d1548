#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Sports day: the lady's team is losing the tug of war and her butler may not join. Once the programme is
/// turned to the parents' event, and the dumbbell has made a strongman of him, he wins it by the rules.
///
/// Everything lies in `stageAnim`. The stage's own timeline, which frames the opening like a camera, rests
/// on its first frame until the opening plays it and on its last frame ever after.
class STAGE_TSUNAHIKI : public PuzzleStage {
public:
    STAGE_TSUNAHIKI() : PuzzleStage("STAGE_TSUNAHIKI") {}

private:
    enum Key { EVENT_HASEN_TAP = 1, EVENT_MEKURI_TAP, EVENT_DUMBBELL_TAP, EVENT_CAMERA_TAP };
    enum Item { ITEM_DUMMBELL = 1 };
    enum Frame { BEFORE = 1, AFTER };  ///< Of `blue` (the dumbbell) and `mekuri` (the page).

    void setUp() override {
        initAnimations({openingAnim, bad1Anim, bad1Anim_macho, bad2Anim, bad3Anim, clearAnim, anim_blue,
                        anim_mekuri, people, pink, green, yellow});
        restartAll({people, pink, green, yellow});
        yellow_ari->show();
        yellow_nasi->hide();
        hideAll({ojo_arm, ojo_body, rope, hasen, yajirushi});
        disableTaps({blue, mekuri, teacher, sinpan, saku, ojo_arm, ojo_body, rope, hasen, yajirushi});
        bindTaps({{hitArea_hasen, EVENT_HASEN_TAP},
                  {hitArea_mekuri, EVENT_MEKURI_TAP},
                  {hitArea_dumbbell, EVENT_DUMBBELL_TAP},
                  {hitArea_camera, EVENT_CAMERA_TAP}});
        setBGMFlag = true;
    }

    void setOp() override {
        // The opening acts the butler, the referee and the teacher itself.
        hideAll({blue, sinpan, teacher});
        play();  // where it stands: a jump to frame 1 would run that frame's stop
        playOpening(openingAnim);
    }

    void setDefault() override {
        gotoAndStop(totalFrames());
        openingAnim->hide();
        showAll({blue, sinpan, teacher, ojo_arm, ojo_body, rope, hasen, yajirushi});
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_HASEN_TAP:
                hitArea_hasen->hide();
                if (!isTapMekuri) return gotoBad(1);
                return isSetDumbbell ? gotoClear() : gotoBad(2);
            case EVENT_CAMERA_TAP: hitArea_camera->hide(); return gotoBad(3);
            case EVENT_DUMBBELL_TAP:
                hitArea_dumbbell->hide();
                yellow_ari->hide();
                yellow_nasi->show();
                return getItem(ITEM_DUMMBELL);
            case EVENT_MEKURI_TAP: return turnProgramme();
        }
    }

    void turnProgramme() {
        hitArea_mekuri->hide();
        playSE("SE_MEKURI");
        runAction(anim_mekuri, {mekuri, teacher}, [this] {
            gotoFrame(mekuri, AFTER);
            isTapMekuri = true;
        });
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_DUMMBELL || !swipeHitArea_blue->visible() || !drop.on(swipeHitArea_blue))
            return false;
        hideAll({swipeHitArea_blue, hitArea_camera});
        playSE("SE_CHAR_TAP");
        runAction(anim_blue, {blue}, [this] {
            gotoFrame(blue, AFTER);
            isSetDumbbell = true;
        });
        return true;
    }

    void hideMatch() { hideAll({ojo_arm, ojo_body, blue, rope, yajirushi, hasen}); }

    void gotoBad(int number) {
        hideMatch();
        if (number == 1) {
            teacher->hide();
            resultAnimPatern = isSetDumbbell ? 2 : 1;
            playSE("SE_SHAKIN");
            playBad(1, isSetDumbbell ? bad1Anim_macho : bad1Anim, frameBeforeLast(), [this] { report(); });
        } else if (number == 2) {
            sinpan->hide();
            playSE("SE_SHAKIN");
            playBad(2, bad2Anim, frameBeforeLast(), reportAfter(seconds(1)));
        } else {
            hideAll({teacher, people});
            playSE("SE_CHAR_TAP");
            playBad(3, bad3Anim, label("GOTO_RESULT"), [this] { report(); });
        }
    }

    void gotoClear() {
        hideMatch();
        hideAll({yellow, pink, green, teacher, sinpan});
        playSE("SE_SHAKIN");
        playClear(clearAnim, frameBeforeLast(), reportAfter(seconds(1.5)));
    }

    bool isSetDumbbell = false;  ///< The blue butler holds the dumbbell, and is a strongman.
    bool isTapMekuri = false;    ///< The programme shows the parents' event.

    CHILD_CLIPS(stageAnim)
    ClipRef openingAnim = child("stageAnim.openingAnim");
    ClipRef bad1Anim = child("stageAnim.bad1Anim");
    ClipRef bad1Anim_macho = child("stageAnim.bad1Anim_macho");
    ClipRef bad2Anim = child("stageAnim.bad2Anim");
    ClipRef bad3Anim = child("stageAnim.bad3Anim");
    ClipRef clearAnim = child("stageAnim.clearAnim");
    ClipRef people = child("stageAnim.people");
    ClipRef pink = child("stageAnim.pink");
    ClipRef green = child("stageAnim.green");
    ClipRef yellow = child("stageAnim.yellow");
    ClipRef yellow_ari = child("stageAnim.yellow.ari");
    ClipRef yellow_nasi = child("stageAnim.yellow.nasi");
    ClipRef blue = child("stageAnim.blue");
    ClipRef anim_blue = child("stageAnim.anim_blue");
    ClipRef mekuri = child("stageAnim.mekuri");
    ClipRef anim_mekuri = child("stageAnim.anim_mekuri");
    ClipRef teacher = child("stageAnim.teacher");
    ClipRef sinpan = child("stageAnim.sinpan");
    ClipRef saku = child("stageAnim.saku");
    ClipRef ojo_arm = child("stageAnim.ojo_arm");
    ClipRef ojo_body = child("stageAnim.ojo_body");
    ClipRef rope = child("stageAnim.rope");
    ClipRef hasen = child("stageAnim.hasen");
    ClipRef yajirushi = child("stageAnim.yajirushi");
    ClipRef hitArea_hasen = child("stageAnim.hitArea_hasen");
    ClipRef hitArea_mekuri = child("stageAnim.hitArea_mekuri");
    ClipRef hitArea_camera = child("stageAnim.hitArea_camera");
    ClipRef hitArea_dumbbell = child("stageAnim.hitArea_dumbbell");
    ClipRef swipeHitArea_blue = child("stageAnim.swipeHitArea_blue");
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_TSUNAHIKI)
