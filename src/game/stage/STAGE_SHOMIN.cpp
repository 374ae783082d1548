#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// A visit to the childhood friend's home. The cat must leave the kotatsu before the lady can get in; then the
/// foam in the kitchen sink hides the tongs with which she can eat her chips without greasy fingers.
class STAGE_SHOMIN : public PuzzleStage {
public:
    /// A retry from the checkpoint starts in the living room.
    STAGE_SHOMIN() : PuzzleStage("STAGE_SHOMIN", {.retryTile = StageQuirks::AtCheckpoint{1, 1}}) {}

    /// A slide that ends in the kitchen is the checkpoint: she is in the kotatsu by then.
    void onArrival() override {
        if (tile() == TILE_KITCHEN) setCheckpoint(1);
    }

private:
    enum Key {
        EVENT_KOTATSU_TAP = 1,
        EVENT_NEKOJARA_TAP = 2,
        EVENT_PHONE_TAP = 3,
        EVENT_POTETO_TAP = 4,
        EVENT_INTER_PHONE_TAP = 5,
        EVENT_JAGUCHI_TAP = 6,
        EVENT_TONG_TAP = 7,
    };
    enum Item { ITEM_NEKOJARA = 1, ITEM_TONG };
    enum Bad { BAD_PHONE = 1, BAD_CAT, BAD_CHIPS, BAD_INTERCOM };
    enum Tile { TILE_KITCHEN = 1, TILE_LIVING_ROOM };
    enum KotatsuFrame { KOTATSU_EMPTY = 3, KOTATSU_WITH_LADY = 4 };

    void setUp() override {
        initAllClips(*this);
        bindTaps({{hitArea_kotatsu, EVENT_KOTATSU_TAP},
                  {hitArea_nekojara, EVENT_NEKOJARA_TAP},
                  {hitArea_phone, EVENT_PHONE_TAP},
                  {hitArea_poteto, EVENT_POTETO_TAP},
                  {hitArea_inter_phone, EVENT_INTER_PHONE_TAP},
                  {hitArea_jaguchi, EVENT_JAGUCHI_TAP},
                  {hitArea_tong, EVENT_TONG_TAP}});
        for (const ClipRef& figure : {normal_ojo_moved, normal_blue_moved, normal_osana_moved}) resetSymbol(figure);
        hideAll({idle_poteto, hitArea_poteto, hitArea_tong});
        // The opening brings the kitchen's sink and tongs into view at its end.
        onLabel(openingAnim, "DISP", [this] { showAll({normal_ojo_moved, idle_tong, idle_sink}); });
        hideArrows();
    }

    void setOp() override {
        hideAll({normal_ojo, normal_blue, normal_osana, idle_kotatsu});
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue, normal_osana});
        idle_kotatsu->show();
        if (checkpoint() > 0) {
            // Back to the moment she got into the kotatsu; the kitchen is as it was.
            isRemovedCat = true;
            isKotatsuCleared = true;
            hideAll({hitArea_nekojara, idle_nekojara, hitArea_kotatsu});
            for (const ClipRef& figure :
                 {normal_ojo, normal_blue, normal_osana, normal_warugaki_1, normal_warugaki_2}) {
                resetSymbol(figure);
            }
            restartAll({normal_ojo_moved, normal_blue_moved, normal_osana_moved});
            idle_kotatsu->gotoAndStop(KOTATSU_WITH_LADY);
            showAll({hitArea_poteto, idle_poteto});
            showArrow(Arrow::Right);
        } else {
            // She is not in the kotatsu yet, whatever the opening showed.
            normal_ojo_moved->hide();
        }
        beginPlay();
    }

    void onTap(int key) override {
        if (tile() == TILE_LIVING_ROOM) {
            if (key == EVENT_KOTATSU_TAP && !isKotatsuCleared) tapKotatsu();
            if (key == EVENT_NEKOJARA_TAP) takeFoxtail();
            if (key == EVENT_PHONE_TAP && !isKotatsuCleared) {
                hitArea_phone->hide();
                gotoBad(BAD_PHONE);
            }
            if (key == EVENT_POTETO_TAP && isKotatsuCleared) gotoBad(BAD_CHIPS);
            return;
        }
        if (key == EVENT_JAGUCHI_TAP && isKotatsuCleared) runFaucet();
        if (key == EVENT_TONG_TAP) {
            hideAll({hitArea_tong, idle_tong});
            getItem(ITEM_TONG);
        }
        if (key == EVENT_INTER_PHONE_TAP) answerIntercom();
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item == ITEM_NEKOJARA && drop.on(swipeHitArea_cat)) {
            if (tile() != TILE_LIVING_ROOM || isRemovedCat) return false;
            lureCat();
            return true;
        }
        if (drop.item == ITEM_TONG && drop.on(swipeHitArea_osana_moved)) {
            if (tile() != TILE_KITCHEN || !isKotatsuCleared) return false;
            playSE("SE_CHAR_TAP");
            gotoClear();
            return true;
        }
        return false;
    }

    void tapKotatsu() {
        hitArea_kotatsu->hide();
        if (!isRemovedCat) return gotoBad(BAD_CAT);
        playSE("SE_OPEN_CLOTH");
        // The figures leave with the clip; only the room comes back.
        for (const ClipRef& figure : {normal_ojo, normal_blue, normal_osana, normal_warugaki_1, normal_warugaki_2}) {
            resetSymbol(figure);
        }
        idle_poteto->hide();
        runAction(anim_kotasu_clear, {idle_window, idle_kotatsu}, [this] { settleIntoKotatsu(); });
    }

    /// She is in; the friend has gone to the kitchen, and the way there opens.
    void settleIntoKotatsu() {
        restartAll({normal_ojo_moved, normal_blue_moved, normal_osana_moved});
        idle_kotatsu->gotoAndStop(KOTATSU_WITH_LADY);
        showAll({idle_window, idle_kotatsu, idle_poteto, hitArea_poteto});
        isKotatsuCleared = true;
        showArrow(Arrow::Left);
    }

    void takeFoxtail() {
        hideAll({hitArea_nekojara, idle_nekojara});
        getItem(ITEM_NEKOJARA);
    }

    void lureCat() {
        playSE("SE_SASA");
        runAction(anim_kotasu_nekojara, {idle_kotatsu}, [this] {
            idle_kotatsu->gotoAndStop(KOTATSU_EMPTY);
            isRemovedCat = true;
        });
    }

    /// The foam is washed away for good; the tongs come back, now within reach.
    void runFaucet() {
        hideAll({hitArea_jaguchi, idle_awa});
        playSE("SE_WATER_SHOWER");
        playSE("SE_JAGUCHI_STOP");
        runAction(anim_jaguchi, {idle_tong, idle_jaguchi, idle_sink}, [this] { hitArea_tong->show(); },
                  {.hidesArrows = true});
    }

    /// The visitor's call plays in the kitchen; the ending waits for the living room, once the slide is over.
    void answerIntercom() {
        hideAll({hitArea_inter_phone, idle_inter_phone});
        playSE("SE_INTER_PHONE");
        hideArrow(Arrow::Right);
        runAction(anim_inter_phone, {}, [this] {
            normal_osana_moved->show();
            slideTo(TILE_LIVING_ROOM, [this] { gotoBad(BAD_INTERCOM); });
        });
    }

    void gotoBad(Bad number) {
        switch (number) {
            case BAD_PHONE:
                playSE("SE_WALK");
                hideAll({normal_ojo, normal_blue, normal_osana, idle_kotatsu, idle_phone});
                isRemovedCat ? bad1_kotatsu_cat->hide() : bad1_kotatsu_nothing->hide();
                isRemovedCat ? bad1_kotatsu_nothing->show() : bad1_kotatsu_cat->show();
                break;
            case BAD_CAT:
                playSE("SE_OPEN_CLOTH");
                hideAll({normal_ojo, normal_blue, normal_ojo_moved, normal_blue_moved, normal_osana, idle_kotatsu});
                break;
            case BAD_CHIPS:
                playSE("SE_CHAR_TAP");
                hideAll({normal_ojo_moved, idle_poteto, idle_kotatsu});
                break;
            case BAD_INTERCOM:
                hideAll({normal_warugaki_1, normal_warugaki_2, normal_ojo_moved, normal_blue_moved, idle_poteto,
                         idle_kotatsu});
                break;
        }
        const double wait = number == BAD_CHIPS ? 1 : 0.5;
        playBad(number, badAnim(number), lastFrame(), after(seconds(wait), [this] { reportInSilence(); }));
    }

    /// The friend takes the tongs to the living room, where she eats a chip with them.
    void gotoClear() {
        normal_osana_moved->hide();
        playClear(clearAnim1, lastFrame(), [this] {
            resetSymbol(clearAnim1);
            clearAnim2->show();
            hideAll({idle_kotatsu, idle_poteto, normal_ojo_moved, normal_blue_moved, normal_osana_moved});
            slideTo(TILE_LIVING_ROOM, [this] { playAndAwait(clearAnim2, lastFrame(), reportAfter(seconds(1))); });
        });
    }

    ClipRef badAnim(int number) { return child("bad" + std::to_string(number) + "Anim"); }

    bool isRemovedCat = false;      ///< The cat has left the kotatsu.
    bool isKotatsuCleared = false;  ///< The lady is in the kotatsu.

    CHILD_CLIPS(openingAnim, bad1Anim)
    ClipRef bad1_kotatsu_cat = bad1Anim->child("kotatsu_cat");
    ClipRef bad1_kotatsu_nothing = bad1Anim->child("kotatsu_nothing");
    CHILD_CLIPS(bad2Anim, bad3Anim, bad4Anim, clearAnim1, clearAnim2, normal_ojo, normal_blue, normal_osana,
                normal_ojo_moved, normal_blue_moved, normal_osana_moved, normal_warugaki_1, normal_warugaki_2,
                idle_kotatsu, anim_kotasu_nekojara, anim_kotasu_clear, idle_window, idle_phone, idle_nekojara,
                idle_poteto, idle_jaguchi, idle_sink, idle_awa, idle_tong, anim_jaguchi, idle_inter_phone,
                anim_inter_phone, hitArea_kotatsu, hitArea_nekojara, hitArea_phone, hitArea_poteto, hitArea_jaguchi,
                hitArea_inter_phone, hitArea_tong, swipeHitArea_cat, swipeHitArea_osana_moved)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_SHOMIN)
