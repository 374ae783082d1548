#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The science lesson: only pupils may touch the experiment, so Blue cannot strike the match for the lady.
/// The blue chemical turns the beaker's yellow one green, which makes the boy next door see-through and frees
/// his place; then the purple one, which makes one young, turns Blue into a pupil.
class STAGE_SCIENCE : public PuzzleStage {
public:
    STAGE_SCIENCE() : PuzzleStage("STAGE_SCIENCE") {}

private:
    enum Key {
        EVENT_MATCH_TAP = 1,
        EVENT_DOOR_TAP = 2,
        EVENT_LIQUID_OK_TAP = 3,
        EVENT_LIQUID_NG_TAP = 4,
        EVENT_LIQUID_WAKAGAERU_TAP = 5,
        EVENT_ZOOM_CLOSE = 10,
        EVENT_ZOOM_OPEN = 11,
    };
    enum Item { ITEM_LIQUID_OK = 1, ITEM_LIQUID_NG, ITEM_LIQUID_MIENAKUNARU, ITEM_LIQUID_WAKAGAERU };
    enum BookLook { BOOK_SHUT = 1, BOOK_OPEN };
    /// Written for the record only: a retry always begins with nothing made.
    enum Checkpoint { CHECKPOINT_GREEN_MADE = 1, CHECKPOINT_PURPLE_TAKEN = 2 };

    void setUp() override {
        initAnimations({openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, bad5Anim, clearAnim, bad1Anim_no_osana,
                        bad2Anim_no_osana, anim_beaker, anim_osana_drink, zoom_book, normal_ojo, normal_blue,
                        normal_osana, normal_teacher});
        // Everything else stands as placed and takes no taps; the figures keep breathing.
        restartAll({normal_osana, normal_teacher});
        disableTaps({match, door, normal_beekar, desk,
                     lamp_ojo, lamp_osana, book, item_liquid_ok, item_liquid_ng, item_liquid_wakagaeru,
                     swipeHitArea_osana, swipeHitArea_blue, swipeHitArea_ojo});
        hideAll({normal_ojo, match, normal_blue, door, hitArea_liquid_wakagaeru, hitArea_back});
        gotoFrame(book, BOOK_SHUT);
        bindTaps({{hitArea_match, EVENT_MATCH_TAP},
                  {hitArea_door, EVENT_DOOR_TAP},
                  {hitArea_liquid_ok, EVENT_LIQUID_OK_TAP},
                  {hitArea_liquid_ng, EVENT_LIQUID_NG_TAP},
                  {hitArea_liquid_wakagaeru, EVENT_LIQUID_WAKAGAERU_TAP},
                  {hitArea_back, EVENT_ZOOM_CLOSE},
                  {hitArea_zoom, EVENT_ZOOM_OPEN}});
    }

    // The opening acts the teacher's rule and the boy's warning, so both figures at rest step aside for it.
    void setOp() override {
        hideAll({normal_teacher, normal_osana});
        playSE("SE_WINK");
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        showAll({match, door});
        restartAll({normal_ojo, normal_blue, normal_teacher, normal_osana});
        beginPlay();
    }

    void onTap(int key) override {
        if (key == EVENT_ZOOM_CLOSE) {
            if (!bookZoom.isReady()) return;
            playSE("SE_BOOK");
            return bookZoom.close();
        }
        if (bookZoom.isOpen()) return;
        switch (key) {
            case EVENT_MATCH_TAP: hitArea_match->hide(); return gotoBad(1);
            case EVENT_DOOR_TAP: hitArea_door->hide(); return gotoBad(2);
            case EVENT_LIQUID_OK_TAP:
                hideAll({hitArea_liquid_ok, item_liquid_ok});
                return getItem(ITEM_LIQUID_OK);
            case EVENT_LIQUID_NG_TAP:
                hideAll({hitArea_liquid_ng, item_liquid_ng});
                return getItem(ITEM_LIQUID_NG);
            case EVENT_LIQUID_WAKAGAERU_TAP:
                hideAll({hitArea_liquid_wakagaeru, item_liquid_wakagaeru});
                getItem(ITEM_LIQUID_WAKAGAERU);
                return setCheckpoint(CHECKPOINT_PURPLE_TAKEN);
            case EVENT_ZOOM_OPEN:
                if (!bookZoom.open()) return;
                playSE("SE_BOOK");
                return gotoFrame(book, BOOK_OPEN);
        }
    }

    bool onDrop(const Drop& drop) override {
        if (bookZoom.isOpen()) return false;
        switch (drop.item) {
            case ITEM_LIQUID_OK:
                if (!drop.on(swipeHitArea_osana)) return false;
                makeGreen();
                return true;
            case ITEM_LIQUID_NG:
                // Once the green one is made the beaker takes nothing more.
                if (isMadeLiquidMienakunaru || !drop.on(swipeHitArea_osana)) return false;
                gotoBad(4);
                return true;
            case ITEM_LIQUID_MIENAKUNARU:
                if (drop.on(swipeHitArea_osana)) {
                    sendBoyHome();
                    return true;
                }
                if (!drop.on(swipeHitArea_blue)) return false;
                gotoBad(3);
                return true;
            case ITEM_LIQUID_WAKAGAERU:
                if (drop.on(swipeHitArea_blue)) {
                    gotoClear();
                    return true;
                }
                if (!drop.on(swipeHitArea_ojo)) return false;
                gotoBad(5);
                return true;
            default: return false;
        }
    }

    // The beaker goes into the bar as the green chemical, so it is not put back on the bench afterwards.
    void makeGreen() {
        isMadeLiquidMienakunaru = true;
        normal_beekar->hide();
        playSE("SE_WATER_SOSOGU");
        runAction(anim_beaker, {}, [this] {
            getItem(ITEM_LIQUID_MIENAKUNARU);
            setCheckpoint(CHECKPOINT_GREEN_MADE);
        });
    }

    // He does not come back: his place at the bench is free.
    void sendBoyHome() {
        isOsanaRemoved = true;
        normal_osana->hide();
        playSE("SE_WATER_SOSOGU");
        runAction(anim_osana_drink, {}, [this] { hitArea_liquid_wakagaeru->show(); });
    }

    /// Each ending hides the figures that its clip acts, and plays on to its stop after the report.
    void gotoBad(int number) {
        const bool isAlone = isOsanaRemoved;
        switch (number) {
            case 1:
                hideAll({normal_ojo, normal_osana, normal_blue, normal_teacher, desk, door, match});
                playSE("SE_CHAR_TAP");
                return playBadNow(1, isAlone ? bad1Anim_no_osana : bad1Anim);
            case 2:
                hideAll({normal_ojo, normal_osana, normal_blue, normal_teacher, door});
                playSE("SE_LOCKER");
                return playBadNow(2, isAlone ? bad2Anim_no_osana : bad2Anim);
            case 3:
                hideAll({normal_ojo, normal_osana, normal_blue, desk, door, match});
                playSE("SE_WATER_SOSOGU");
                return playBadNow(3, bad3Anim);
            case 4:
                hideAll({normal_ojo, normal_osana, normal_blue, normal_teacher, desk, door, match, book, normal_beekar,
                         lamp_ojo, lamp_osana});
                playSE("SE_WATER_SOSOGU");
                return playBadNow(4, bad4Anim);
            default:
                hideAll({normal_ojo, normal_blue, desk, door});
                playSE("SE_WATER_SOSOGU");
                return playBadNow(5, bad5Anim);
        }
    }

    /// Reported on the clip's frame before last, at once.
    void playBadNow(int number, const ClipRef& clip) {
        playBad(number, clip, frameBeforeLast(), [this] { report(); });
    }

    void gotoClear() {
        hideAll({normal_ojo, normal_osana, normal_blue, desk, door, match});
        playSE("SE_WATER_SOSOGU");
        playClear(clearAnim, frameBeforeLast(), reportAfter(seconds(1.5)));
    }

    bool isMadeLiquidMienakunaru = false;  ///< Set at the pour, before the beaker has turned.
    bool isOsanaRemoved = false;

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, bad5Anim, clearAnim, bad1Anim_no_osana,
                bad2Anim_no_osana, anim_beaker, anim_osana_drink, zoom_book, normal_ojo, normal_blue, normal_osana,
                normal_teacher, normal_beekar, match, door, desk, lamp_ojo, lamp_osana, book, item_liquid_ok,
                item_liquid_ng, item_liquid_wakagaeru, hitArea_match, hitArea_door, hitArea_liquid_ok,
                hitArea_liquid_ng, hitArea_liquid_wakagaeru, hitArea_zoom, hitArea_back, swipeHitArea_osana,
                swipeHitArea_blue, swipeHitArea_ojo)

    // The zoom clip rests on frame 1 again once it has closed.
    Zoom& bookZoom = addZoom({zoom_book, hitArea_back}, [this] { gotoFrame(book, BOOK_SHUT); });
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_SCIENCE)
