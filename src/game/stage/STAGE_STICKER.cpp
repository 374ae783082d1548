#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The first sticker trade: the boy in red waits to butt in. The homework print in the desk sends him home,
/// and then the one hiding behind the curtain can come out.
class STAGE_STICKER : public PuzzleStage {
public:
    STAGE_STICKER() : PuzzleStage("STAGE_STICKER") {}

private:
    enum Key { EVENT_BOOK_TAP = 1, EVENT_PRINT_TAP, EVENT_CARTAIN_TAP };
    enum Item { ITEM_PRINT = 1 };

    void setUp() override {
        // The standing figures are registered too, so that a pause stops them with the rest.
        initAnimations({normal_ojo, normal_osana, normal_warugaki, normal_cartain, anim_print, anim_warugaki_remove,
                        bad1Anim, bad2Anim, bad3Anim, clearAnim});
        disableTaps({desk, swipeHitArea_warugaki, swipeHitArea_osana});
        restartAll({normal_ojo, normal_osana, normal_warugaki, normal_cartain});
        anim_print->show();  // the shut drawer, until it is opened
        showAll({hitArea_ojo, hitArea_osana, hitArea_print, swipeHitArea_warugaki, swipeHitArea_osana});
        hitArea_cartain->hide();
        bindTaps({{hitArea_ojo, EVENT_BOOK_TAP},
                  {hitArea_osana, EVENT_BOOK_TAP},
                  {hitArea_print, EVENT_PRINT_TAP},
                  {hitArea_cartain, EVENT_CARTAIN_TAP}});
    }

    // No opening, and nothing to rebuild on a retry.
    void setOp() override { beginPlay(); }
    void setDefault() override { beginPlay(); }

    void onTap(int key) override {
        switch (key) {
            case EVENT_BOOK_TAP:
                hideAll({hitArea_ojo, hitArea_osana});
                return gotoBad(isRemovedWarugaki ? 3 : 1);
            case EVENT_PRINT_TAP:
                hitArea_print->hide();
                playSE("SE_MEKURI");
                return runAction(anim_print, {}, [this] { getItem(ITEM_PRINT); });
            case EVENT_CARTAIN_TAP: hitArea_cartain->hide(); return gotoClear();
        }
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_PRINT) return false;
        // Once he has gone, his zone takes nothing, and the boy in yellow's is not tried under it.
        if (drop.on(swipeHitArea_warugaki)) {
            if (!swipeHitArea_warugaki->visible()) return false;
            swipeHitArea_warugaki->hide();
            normal_warugaki->hide();
            playSE("SE_OPEN_CLOTH");
            runAction(anim_warugaki_remove, {}, [this] {
                hitArea_cartain->show();
                isRemovedWarugaki = true;
            });
            return true;
        }
        if (!drop.on(swipeHitArea_osana) || !swipeHitArea_osana->visible()) return false;
        swipeHitArea_osana->hide();
        gotoBad(2);
        return true;
    }

    /// Each ending is followed to its frame before last, and reported after a wait while it plays on.
    void gotoBad(int number) {
        hideAll({normal_ojo, normal_osana});
        switch (number) {
            case 1:
                normal_warugaki->hide();
                playSE("SE_WINK");
                return playBad(1, bad1Anim, frameBeforeLast(), reportAfter(seconds(1)));
            case 2:
                hideAll({normal_warugaki, desk});
                playSE("SE_CHAR_TAP");
                return playBad(2, bad2Anim, frameBeforeLast(), reportAfter(seconds(1)));
            default:
                playSE("SE_WINK");
                // The spray that the clip starts loops until the report.
                return playBad(3, bad3Anim, frameBeforeLast(), after(seconds(0.5), [this] {
                                   stopSE("SE_KIRIFUKI100");
                                   report();
                               }));
        }
    }

    void gotoClear() {
        hideAll({normal_ojo, normal_osana, normal_cartain});
        playSE("SE_CARTAIN");
        playClear(clearAnim, frameBeforeLast(), reportAfter(seconds(1.5)));
    }

    bool isRemovedWarugaki = false;

    CHILD_CLIPS(normal_ojo, normal_osana, normal_warugaki, normal_cartain, desk, anim_print, anim_warugaki_remove,
                bad1Anim, bad2Anim, bad3Anim, clearAnim, hitArea_ojo, hitArea_osana, hitArea_print, hitArea_cartain,
                swipeHitArea_warugaki, swipeHitArea_osana)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_STICKER)
