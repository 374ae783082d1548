#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

namespace {

/// Someone take my place: the blue butler poses for the lady's drawing, tied to her chair by a string that
/// loops round him once more at every turn. Behind the picture on the wall a hole leads to the corridor,
/// where the yellow butler takes the busts' cart and dresses up as the blue one. From behind, nobody can
/// tell them apart.
class STAGE_SKETCH : public PuzzleStage {
public:
    STAGE_SKETCH() : PuzzleStage("STAGE_SKETCH") {}

private:
    enum Key {
        EVENT_OJO_TAP = 1,
        EVENT_BLUE_TAP = 2,
        EVENT_DAISHA_TAP = 3,
        EVENT_PICTURE_TAP = 4,
        EVENT_HIMO_BAD_TAP = 5,
        EVENT_BUTTON_ROOM = 10,
        EVENT_BUTTON_ROKA = 11,
    };
    enum Item { ITEM_DAISHA = 1 };
    /// The studio at x 0 and the corridor at x -1000.
    enum Area { AREA_ROOM = 0, AREA_ROKA = 1 };
    static constexpr int BLUE_TAP_MAX = 4;
    static constexpr double PRESSED_LIGHTNESS = -0.3;

    void setUp() override {
        initAllClips(*this);
        gotoFrame(normal_blue, 1);
        gotoFrame(idle_picture, 1);
        gotoFrame(idle_himo_blue, 1);
        hideAll({idle_chokoku1, idle_chokoku2, idle_kureyon, hitArea_blue_ushiro});
        hitArea_blue_mae->setAlpha(0);
        hitArea_blue_ushiro->setAlpha(0);
        bindTaps({{hitArea_ojo, EVENT_OJO_TAP},
                  {hitArea_blue_mae, EVENT_BLUE_TAP},
                  {hitArea_blue_ushiro, EVENT_BLUE_TAP},
                  {hitArea_daisha, EVENT_DAISHA_TAP},
                  {hitArea_picture, EVENT_PICTURE_TAP},
                  {hitArea_himo_bad, EVENT_HIMO_BAD_TAP}});
        gotoFrame(bad4Anim_himo, 1);
        setUpAreas({.list = {{.x = 0, .buttons = {button_roka}}, {.x = -1000, .buttons = {button_room}}},
                    .keys = {{button_room, EVENT_BUTTON_ROOM}, {button_roka, EVENT_BUTTON_ROKA}}});
        clicks().setDownMeido(*button_room, PRESSED_LIGHTNESS);
        // The corridor is out of reach until the picture is down.
        button_roka->hide();
    }

    // No opening: every start, a retry too, begins in the studio.
    void setOp() override { setDefault(); }
    void setDefault() override { beginPlay(); }

    void onTap(int key) override {
        switch (key) {
            case EVENT_OJO_TAP:
                hitArea_ojo->hide();
                if (!isReadyYellow) return gotoBad(1);
                return isUshiro ? gotoClear() : gotoBad(2);
            case EVENT_BLUE_TAP:
                if (normal_blue->visible()) turnBlue();
                return;
            case EVENT_HIMO_BAD_TAP: hitArea_himo_bad->hide(); return gotoBad(4);
            case EVENT_PICTURE_TAP:
                if (idle_picture->visible()) takePictureDown();
                return;
            case EVENT_DAISHA_TAP: return unloadCart();
            case EVENT_BUTTON_ROKA:
                if (area() != AREA_ROOM) return;
                playSE("SE_BUTTON");
                changeArea(AREA_ROKA);
                return;
            case EVENT_BUTTON_ROOM:
                if (area() != AREA_ROKA || !isMovableRoka) return;
                playSE("SE_BUTTON");
                changeArea(AREA_ROOM);
                return;
        }
    }

    /// Each turn flips his facing and loops the string round him once more; the fourth is one too many.
    void turnBlue() {
        ++blueTapCnt;
        isUshiro = !isUshiro;
        hitArea_blue_mae->setVisible(!isUshiro);
        hitArea_blue_ushiro->setVisible(isUshiro);
        gotoFrame(normal_blue, isUshiro ? 2 : 1);
        gotoFrame(idle_himo_blue, blueTapCnt + 1);
        playSE("SE_OPEN_CLOTH");
        if (blueTapCnt < BLUE_TAP_MAX) return;
        hideAll({hitArea_blue_mae, hitArea_blue_ushiro});
        gotoBad(3);
    }

    void takePictureDown() {
        hideAll({hitArea_picture, idle_picture});
        runAction(anim_picture, {}, [this] {
            gotoFrame(idle_picture, 2);
            idle_picture->show();
            showAreaButtons();
            isMovableRoka = true;
        });
        playSE("SE_GATA");
    }

    /// Two busts come off, one a tap; the third tap takes the cart.
    void unloadCart() {
        if (daishaTapCnt < 2) {
            const bool first = daishaTapCnt++ == 0;
            playFromSecondFrame(first ? idle_chokoku1 : idle_chokoku2);
            (first ? idle_daisha_chokoku1 : idle_daisha_chokoku2)->hide();
            playSE("SE_PAKA");
            return;
        }
        hideAll({hitArea_daisha, idle_daisha});
        getItem(ITEM_DAISHA);
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_DAISHA || !drop.on(swipeHitArea_yellow) || !normal_yellow->visible()) return false;
        normal_yellow->hide();
        button_room->hide();
        runAction(anim_yellow, {}, [this] {
            restartAll({after_yellow});
            showAreaButtons();
            isReadyYellow = true;
        });
        playSE("SE_CHAR_TAP");
        return true;
    }

    void gotoBad(int number) {
        hideAll({button_room, button_roka});
        switch (number) {
            case 1:
                hideAll({normal_blue, normal_ojo, idle_kureyon, idle_table});
                playBad(1, isUshiro ? bad1Anim_ushiro : bad1Anim_mae, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_CHAR_TAP");
            case 2:
                carryRoomInto(bad2Anim, bad2Anim_himoDummy, bad2Anim_pictureDummy);
                playBad(2, bad2Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_CHAR_TAP");
            case 3:
                hideAll({normal_blue, normal_ojo, idle_himo_blue});
                playBad(3, bad3Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_KISIMI");
            case 4:
                hideAll({normal_blue, normal_ojo, idle_himo_bad, idle_himo_blue});
                gotoFrame(bad4Anim_himo, blueTapCnt + 1);
                playBad(4, bad4Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_MUSUBU");
        }
    }

    void gotoClear() {
        hideAll({button_room, button_roka});
        carryRoomInto(clearAnim, clearAnim_himoDummy, clearAnim_pictureDummy);
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1.5)));
        playSE("SE_CHAR_TAP");
    }

    /// The swap endings draw the studio themselves, but take the string as the turns left it and the
    /// picture that was taken down, each just under its marker.
    void carryRoomInto(const ClipRef& ending, const ClipRef& himoMarker, const ClipRef& pictureMarker) {
        hideAll({normal_blue, normal_ojo, idle_kureyon, idle_table, idle_chair, idle_wall, idle_floor, idle_hole,
                 idle_door});
        gotoFrame(idle_picture, 2);
        carry(idle_himo_blue, ending, himoMarker);
        carry(idle_picture, ending, pictureMarker);
    }

    /// Both are drawn in stage coordinates, as the ending is.
    static void carry(const ClipRef& clip, const ClipRef& ending, const ClipRef& marker) {
        clip->setScale(1);
        clip->setPosition(0, 0);
        ending->addChildAt(clip, ending->childIndex(*marker));
    }

    bool isUshiro = false;  ///< His back is turned.
    int blueTapCnt = 0;
    bool isReadyYellow = false;
    int daishaTapCnt = 0;
    bool isMovableRoka = false;  ///< The picture is down.

    CHILD_CLIPS(normal_ojo, normal_blue, normal_yellow, anim_yellow, after_yellow, idle_picture, anim_picture,
                idle_himo_blue, idle_himo_bad, idle_daisha)
    ClipRef idle_daisha_chokoku1 = child("idle_daisha.chokoku1");
    ClipRef idle_daisha_chokoku2 = child("idle_daisha.chokoku2");
    CHILD_CLIPS(idle_chokoku1, idle_chokoku2, idle_kureyon, idle_table, idle_chair, idle_wall, idle_floor, idle_hole,
                idle_door, bad1Anim_mae, bad1Anim_ushiro, bad2Anim, bad3Anim, bad4Anim)
    ClipRef bad4Anim_himo = child("bad4Anim.himo");
    CHILD_CLIPS(clearAnim)
    ClipRef bad2Anim_himoDummy = child("bad2Anim.himoDummy");
    ClipRef bad2Anim_pictureDummy = child("bad2Anim.pictureDummy");
    ClipRef clearAnim_himoDummy = child("clearAnim.himoDummy");
    ClipRef clearAnim_pictureDummy = child("clearAnim.pictureDummy");
    CHILD_CLIPS(button_room, button_roka, hitArea_ojo, hitArea_picture, hitArea_daisha, hitArea_himo_bad,
                hitArea_blue_mae, hitArea_blue_ushiro, swipeHitArea_yellow)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_SKETCH)
