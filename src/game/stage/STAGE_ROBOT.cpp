#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The perfect robot butler goes to class with the lady, while her four butlers mope in their own room. She
/// draws them a picture with the friend's blank sketchbook and the crayons from their bookshelf; once they
/// have seen it and come to the classroom, the button in the robot's belly can send it off duty.
class STAGE_ROBOT : public PuzzleStage {
public:
    STAGE_ROBOT() : PuzzleStage("STAGE_ROBOT", {.retryMusic = StageQuirks::RetryMusic::Main}) {}

private:
    enum Key {
        EVENT_ROBOT_TAP = 1,
        EVENT_SKETCH_BOOK_TAP = 2,
        EVENT_KUREYON_TAP = 10,
        EVENT_MOYAMOYA_TAP = 11,
        EVENT_ALBUM_TAP = 12,
        // The names are crossed over (the classroom's button leads to the room), but each key is its button's.
        EVENT_BUTTON_ROOM = 20,
        EVENT_BUTTON_ROKA = 21,
    };
    enum Item { ITEM_PICTURE_ROBOT = 1, ITEM_SKETCH_BOOK = 2, ITEM_KUREYON = 3, ITEM_PICTURE_SHITSUJI = 4 };
    /// The classroom at x 0 and the butlers' room at x -1000.
    enum Area { AREA_KYOSITSU = 0, AREA_ROOM = 1 };
    enum OjoStep { STEP_OJO_IDLE = 0, STEP_OJO_GAYOSHI_SWIPED = 1, STEP_OJO_KUREYON_SWIPED = 2 };

    void setUp() override {
        initAllClips(*this);
        bindTaps({{hitArea_robot, EVENT_ROBOT_TAP},
                  {hitArea_sketch_book, EVENT_SKETCH_BOOK_TAP},
                  {hitArea_kureyon, EVENT_KUREYON_TAP},
                  {hitArea_moyamoya, EVENT_MOYAMOYA_TAP},
                  {hitArea_album, EVENT_ALBUM_TAP}});
        setUpAreas({.list = {{.x = 0, .buttons = {button_room}}, {.x = -1000, .buttons = {button_kyoshitsu}}},
                    .keys = {{button_kyoshitsu, EVENT_BUTTON_ROOM}, {button_room, EVENT_BUTTON_ROKA}},
                    .press = Areas::Press::Darkens});
        hideAll({button_room, button_kyoshitsu, idle_op_back_1, idle_op_back_2, idle_sketch_ojo,
                 normal_sitsuji_2men});
        gotoFrame(normal_ojo, 1);
        gotoFrame(normal_robot, 1);
        gotoFrame(idle_sketch_osana, 1);
        gotoFrame(idle_book, 1);
        onLabel(openingAnim_2, "BGM_STOP", [this] { fadeOutMusic(); });
        // The host plays the stage's own tune after the title card, and the main one on a retry.
        setBGMFlag = true;
    }

    /// The father brings the robot home, the butlers are left in their room, and the lady goes to class.
    void setOp() override {
        normal_ojo->hide();
        idle_op_back_1->show();
        playOpening(openingAnim_1, 0, [this] {
            hideAll({openingAnim_1, idle_op_back_1});
            idle_op_back_2->show();
            openingAnim_2->show();
            playAndAwait(openingAnim_2, lastFrame(), [this] {
                hideAll({openingAnim_2, idle_op_back_2});
                showAll({openingAnim_3, openingAnim_3_white});
                playAnimationAll(openingAnim_3_white);
                playMusic("BGM_MAIN");
                playAndAwait(openingAnim_3, lastFrame(), [this] { setDefault(); });
            });
        });
    }

    /// No checkpoint: every attempt begins in the classroom with nothing handed out.
    void setDefault() override {
        hideAll({openingAnim_1, openingAnim_2, openingAnim_3, openingAnim_3_white, idle_op_back_1, idle_op_back_2});
        showLady(1);
        enterArea(AREA_KYOSITSU);
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_ROBOT_TAP:
                if (area() == AREA_KYOSITSU) tapRobot();
                return;
            case EVENT_SKETCH_BOOK_TAP:
                if (area() == AREA_KYOSITSU) tapSketchBook();
                return;
            case EVENT_KUREYON_TAP:
                if (area() != AREA_ROOM) return;
                hitArea_kureyon->hide();
                gotoFrame(idle_book, 2);
                getItem(ITEM_KUREYON);
                return;
            case EVENT_MOYAMOYA_TAP:
                if (area() != AREA_ROOM || isClear1men) return;
                hitArea_moyamoya->hide();
                return gotoBad(2);
            case EVENT_ALBUM_TAP:
                if (area() != AREA_ROOM || isClear1men) return;
                hitArea_album->hide();
                return gotoBad(4);
            case EVENT_BUTTON_ROKA:
                if (area() != AREA_KYOSITSU) return;
                playSE("SE_BUTTON");
                changeArea(AREA_ROOM);
                return;
            case EVENT_BUTTON_ROOM:
                if (area() != AREA_ROOM) return;
                playSE("SE_BUTTON");
                changeArea(AREA_KYOSITSU);
                return;
        }
    }

    /// The first tap opens the belly panel; the button behind it decides.
    void tapRobot() {
        if (!isOpenedRobotWindow) {
            isOpenedRobotWindow = true;
            gotoFrame(normal_robot, 2);
            playSE("SE_GATE_LOCK");
            return;
        }
        isClear1men ? gotoClear() : gotoBad(1);
    }

    /// The friend's sketchbook: first her drawing of the robot, then the blank book itself.
    void tapSketchBook() {
        if (idle_sketch_osana->currentFrame() == 1) {
            gotoFrame(idle_sketch_osana, 2);
            getItem(ITEM_PICTURE_ROBOT);
            return;
        }
        hitArea_sketch_book->hide();
        gotoFrame(idle_sketch_osana, 3);
        getItem(ITEM_SKETCH_BOOK);
    }

    bool onDrop(const Drop& drop) override {
        switch (drop.item) {
            case ITEM_PICTURE_ROBOT:
                if (!drop.on(swipeHitArea_shitsuji) || isClear1men || area() != AREA_ROOM) return false;
                gotoBad(3);
                return true;
            case ITEM_SKETCH_BOOK:
                if (!isLadyReady(drop, STEP_OJO_IDLE)) return false;
                takeSketchBook();
                return true;
            case ITEM_KUREYON:
                if (!isLadyReady(drop, STEP_OJO_GAYOSHI_SWIPED)) return false;
                drawButlers();
                return true;
            case ITEM_PICTURE_SHITSUJI:
                if (!drop.on(swipeHitArea_shitsuji) || area() != AREA_ROOM || !normal_blue->visible()) return false;
                showButlersThePicture();
                return true;
        }
        return false;
    }

    bool isLadyReady(const Drop& drop, OjoStep step) const {
        return drop.on(swipeHitArea_ojo) && area() == AREA_KYOSITSU && normal_ojo->visible() && ojoStep == step;
    }

    /// Her state as she sits after an action. The pause at the title card stopped the states that were hidden
    /// then, and a resume wakes only what is shown, so the new one is started afresh: she breathes, blinks and
    /// thinks aloud again.
    void showLady(int state) {
        restartAll({normal_ojo});
        gotoFrame(normal_ojo, state);
    }

    void takeSketchBook() {
        button_room->hide();
        closeFooter();
        runAction(anim_ojo_swipe_gayoshi, {normal_ojo, idle_desk_ojo}, [this] {
            showLady(2);
            idle_sketch_ojo->show();
            showAreaButtons();
            showFooter();
            ojoStep = STEP_OJO_GAYOSHI_SWIPED;
        });
        playSE("SE_BOOK");
    }

    void drawButlers() {
        button_room->hide();
        closeFooter();
        idle_sketch_ojo->hide();
        runAction(anim_ojo_swipe_kureyon, {normal_ojo}, [this] {
            showLady(3);
            getItem(ITEM_PICTURE_SHITSUJI);
            showAreaButtons();
            ojoStep = STEP_OJO_KUREYON_SWIPED;
        });
        playSE("SE_CHAR_TAP");
    }

    /// Part one: the butlers see the picture, and the stage jumps to the classroom as they run there.
    void showButlersThePicture() {
        hideAll({normal_blue, normal_pink, normal_yellow_green, normal_moyamoya, button_kyoshitsu});
        closeFooter();
        // No button shows and nothing is taken until they stand in the classroom.
        runAction(anim_clear_1men, {}, [this] {
            moveToArea(AREA_KYOSITSU);
            runAction(anim_op_2men, {}, [this] {
                restartAll({normal_sitsuji_2men});
                showAreaButtons();
                showFooter();
                isClear1men = true;
            });
        });
        playSE("SE_BOOK");
    }

    void gotoBad(int number) {
        hideAll({button_room, button_kyoshitsu});
        const auto inTheRoom = [this] { hideAll({normal_blue, normal_pink, normal_yellow_green, normal_moyamoya}); };
        switch (number) {
            case 1: {
                hideAll({normal_ojo, normal_osana, normal_robot, normal_warugaki1, normal_warugaki2, idle_desk_ojo,
                         idle_desk_osana});
                const ClipRef& clip = ojoStep == STEP_OJO_GAYOSHI_SWIPED   ? bad1Anim_ojo_sketch
                                      : ojoStep == STEP_OJO_KUREYON_SWIPED ? bad1Anim_ojo_niko
                                                                           : bad1Anim_ojo_normal;
                playBad(1, clip, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_SWITCH");
            }
            case 2:
                inTheRoom();
                playBad(2, bad2Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
                playSE("SE_IMAGIN");
                return playSE("SE_PA");
            case 3:
                inTheRoom();
                playBad(3, bad3Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_PAPER");
            case 4:
                inTheRoom();
                idle_album->hide();
                playBad(4, bad4Anim, labelOrLastFrame(), reportAfter(seconds(0.5)));
                return playSE("SE_BOOK");
        }
    }

    void gotoClear() {
        hideAll({button_room, button_kyoshitsu, normal_ojo, normal_osana, idle_sketch_osana, normal_robot,
                 normal_warugaki1, normal_warugaki2, idle_desk_ojo, idle_desk_osana, normal_sitsuji_2men, normal_blue,
                 idle_sketch_ojo, idle_book, normal_moyamoya, idle_album});
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1.5)));
        playSE("SE_SWITCH");
    }

    int ojoStep = STEP_OJO_IDLE;
    bool isOpenedRobotWindow = false;
    bool isClear1men = false;  ///< The butlers stand in the classroom.

    CHILD_CLIPS(button_room, button_kyoshitsu, openingAnim_1, openingAnim_2, openingAnim_3, openingAnim_3_white,
                idle_op_back_1, idle_op_back_2, normal_ojo, idle_desk_ojo, idle_sketch_ojo, normal_osana,
                idle_desk_osana, idle_sketch_osana, normal_warugaki1, normal_warugaki2, normal_robot, normal_blue,
                normal_pink, normal_yellow_green, normal_moyamoya, idle_album, idle_book, anim_ojo_swipe_gayoshi,
                anim_ojo_swipe_kureyon, anim_clear_1men, anim_op_2men, normal_sitsuji_2men, bad1Anim_ojo_normal,
                bad1Anim_ojo_sketch, bad1Anim_ojo_niko, bad2Anim, bad3Anim, bad4Anim, clearAnim, hitArea_robot,
                hitArea_sketch_book, hitArea_kureyon, hitArea_moyamoya, hitArea_album, swipeHitArea_ojo,
                swipeHitArea_shitsuji)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_ROBOT)
