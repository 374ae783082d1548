/*
 * Runs a puzzle on two overlapping tiles, a stall and a street, where the same tap or drop can
 * mean different things depending on tile(). The way to the book is a chain: the butler moves to
 * the bin, the mesh comes off, the voucher is taken and then traded at the stall. isMovedBlue and
 * isRemovedKanaami record the first two links. The endings are acted in the street, so those set
 * off at the stall go through endInStreet, which slides there first.
 */
#include <utility>

#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The lady takes a coin for litter. A voucher from the drain buys the book that tells her what money is.
class STAGE_MONEY : public PuzzleStage {
public:
    /// The second tile stands part of the way over, where the shop counter is.
    STAGE_MONEY() : PuzzleStage("STAGE_MONEY", {.secondTileX = -370}) {}

private:
    enum Key {
        EVENT_MONEY_TAP = 1,
        EVENT_KANAAMI_TAP,
        EVENT_GOMIBAKO_TAP,
        EVENT_TICKET_TAP,
        EVENT_SHONIN_TAP
    };
    enum Item { ITEM_TICKET = 1, ITEM_BOOK };
    /// The two overlap, and the coin is seen from both.
    enum Tile { TILE_STALL = 1, TILE_STREET };

    void setUp() override {
        initAllClips(*this);
        initAnimation(idle_shonin_bought);
        // The tap areas of the mesh and the voucher stay hidden until the step before each is
        // taken, in guardBin and liftMesh.
        hideAll({normal_blue_moved, hitArea_kanaami, hitArea_ticket});
        // The merchant breathes in a nested clip while his reaction waits on frame 1.
        playAnimationAll(anim_shonin_tap);
        anim_shonin_tap->gotoAndStop(1);
        bindTaps({{hitArea_money, EVENT_MONEY_TAP},
                  {hitArea_kanaami, EVENT_KANAAMI_TAP},
                  {hitArea_gomibako, EVENT_GOMIBAKO_TAP},
                  {hitArea_ticket, EVENT_TICKET_TAP},
                  {hitArea_shonin, EVENT_SHONIN_TAP}});
        hideArrows();
    }

    void setOp() override {
        hideAll({normal_blue, normal_ojo, idle_money});
        playSE("SE_WALK2_LOOP3");
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_blue, normal_ojo});
        idle_money->show();
        showArrow(Arrow::Left);
        beginPlay();
    }

    // At the stall only the merchant and the coin respond. The coin leads to the same ending from
    // either tile, but from the stall the view has to slide first.
    void onTap(int key) override {
        if (tile() == TILE_STALL) {
            if (key == EVENT_SHONIN_TAP) askMerchant();
            if (key == EVENT_MONEY_TAP) bookCoinEnding();
            return;
        }
        switch (key) {
            case EVENT_MONEY_TAP: return throwCoin(coinBadNo());
            case EVENT_GOMIBAKO_TAP: return guardBin();
            case EVENT_KANAAMI_TAP: return liftMesh();
            case EVENT_TICKET_TAP: return takeVoucher();
        }
    }

    // The voucher counts only at the stall, and the book works on both tiles. In the street, the
    // butler takes the book only after he has moved; before that the drop is refused.
    bool onDrop(const Drop& drop) override {
        if (drop.item == ITEM_TICKET && tile() == TILE_STALL && drop.on(swipeHitArea_shonin) &&
            anim_shonin_tap->visible()) {
            buyBook();
            return true;
        }
        if (drop.item != ITEM_BOOK) return false;
        if (tile() == TILE_STALL) {
            // She is in sight of the stall too, so she takes the book there and reads it in the street.
            if (!drop.on(swipeHitArea_ojo)) return false;
            endInStreet([this] { gotoClear(); });
            return true;
        }
        if (drop.on(swipeHitArea_blue)) {
            if (isMovedBlue) readUntilDusk();
            return isMovedBlue;
        }
        if (!drop.on(swipeHitArea_ojo)) return false;
        gotoClear();
        return true;
    }

    // buyBook hides the right arrow, and it comes back here, so the player cannot leave the stall
    // until the book has been received.
    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        if (itemNo == ITEM_BOOK) showArrow(Arrow::Right);
    }

    void askMerchant() {
        // A tap during the reaction is ignored, so it runs to its end and is not restarted. It
        // plays from frame 2, as frame 1 is the resting pose.
        if (!anim_shonin_tap->visible() || anim_shonin_tap->isPlaying()) return;
        anim_shonin_tap->gotoAndPlay(2);
        playSE("SE_CHAR_TAP");
    }

    // The butler's move opens the way to the drain and also changes the coin's ending from bad 1
    // to bad 2. Both take effect when his clip ends.
    void guardBin() {
        hideAll({hitArea_gomibako, normal_blue});
        playSE("SE_CHAR_TAP");
        showFooter();
        runAction(anim_blue_move, {},
                  [this] {
                      playAnimationAllFromFirstFrame(normal_blue_moved);
                      hitArea_kanaami->show();
                      isMovedBlue = true;
                      showFooter();
                  },
                  {.hidesArrows = true});
    }

    void liftMesh() {
        if (isRemovedKanaami) return;
        hideAll({hitArea_kanaami, idle_kanaami});
        // The voucher's area appears at once, but takeVoucher refuses taps until isRemovedKanaami
        // is set, one frame before the end of the mesh's clip.
        hitArea_ticket->show();
        playAnimationAllFromFirstFrame(anim_kanaami_tap);
        playSE("SE_MOVE_STONE");
        watch(anim_kanaami_tap, frameBeforeLast(), [this] {
            corvale::McUtil::stopAllClips(anim_kanaami_tap);
            isRemovedKanaami = true;
        });
    }

    void takeVoucher() {
        // Frame 1 of idle_mizo means the voucher is still there. Taking it moves to frame 2, so it
        // cannot be taken twice.
        if (!isRemovedKanaami || idle_mizo->currentFrame() != 1) return;
        hitArea_ticket->hide();
        idle_mizo->gotoAndStop(2);
        getItem(ITEM_TICKET);
    }

    void buyBook() {
        resetSymbol(anim_shonin_tap);
        playAnimationAll(idle_shonin_bought);
        hitArea_shonin->hide();
        playSE("SE_REGISTAR");
        getItem(ITEM_BOOK);
        hideArrow(Arrow::Right);
    }

    int coinBadNo() const { return isMovedBlue ? 2 : 1; }

    void bookCoinEnding() {
        // The number is worked out at the tap and carried along by value, so the slide cannot
        // change which ending plays.
        endInStreet([this, number = coinBadNo()] { throwCoin(number); });
    }

    /// The ending is acted in the street, so it waits for the slide there.
    void endInStreet(Script ending) {
        // The ending is moved into the callback because the slide outlasts this call. On arrival
        // the left arrow goes, and the ending starts half a second later.
        slideTo(TILE_STREET, [this, ending = std::move(ending)] {
            wait(seconds(0.5), ending);
            hideArrow(Arrow::Left);
        });
    }

    // The standing figures and props are hidden before the clip that acts in their place: the
    // bin's two halves for bad 1, normal_keikan for bad 2.
    void throwCoin(int number) {
        hideBlue();
        hideAll({normal_ojo, idle_money});
        if (number == 1) {
            hideAll({idle_gomibako_front, idle_gomibako_back});
        } else {
            normal_keikan->hide();
        }
        playSE("SE_WALK");
        playBad(number, number == 1 ? bad1Anim : bad2Anim, lastFrame(), reportAfter(seconds(0.5)));
    }

    // Bad 3 comes in two parts: bad3Anim in the street, then an epilogue whose picture showDusk
    // sets up under the cover. The result is reported 1.5 seconds after the second part.
    void readUntilDusk() {
        hideBlue();
        playSE("SE_BOOK");
        playBad(3, bad3Anim, lastFrame(), [this] { playEpilogue({.onCovered = [this] { showDusk(); }}); });
    }

    void showDusk() {
        back_after->show();
        playSE("SE_KARASU");
        playAndAwait(bad3_after, lastFrame(), reportAfter(seconds(1.5)));
    }

    // Called directly for a book given in the street, and through endInStreet for one given at the
    // stall.
    void gotoClear() {
        hideBlue();
        hideAll({normal_ojo, idle_money, normal_keikan});
        playSE("SE_CHAR_TAP");
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1)));
    }

    // Hides his three forms together, so callers need not know whether he has moved.
    void hideBlue() { hideAll({normal_blue, normal_blue_moved, anim_blue_move}); }

    bool isMovedBlue = false;       ///< He has left the drain to stand in front of the bin.
    bool isRemovedKanaami = false;  ///< The mesh has come to rest off the drain.

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, clearAnim, bad3_after, back_after, normal_ojo, normal_blue,
                normal_blue_moved, normal_keikan, anim_blue_move, anim_shonin_tap, anim_kanaami_tap,
                idle_shonin_bought, idle_kanaami, idle_mizo, idle_money, idle_gomibako_front, idle_gomibako_back,
                hitArea_money, hitArea_gomibako, hitArea_shonin, hitArea_kanaami, hitArea_ticket, swipeHitArea_blue,
                swipeHitArea_ojo, swipeHitArea_shonin)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_MONEY)
