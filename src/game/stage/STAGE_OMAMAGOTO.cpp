#include <array>

#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Playing house: whichever picture book the lady is handed casts Blue in its role. Put all three on the rack,
/// and the empty bar sinks to show the blue book that lay under it: the role that suits him best.
class STAGE_OMAMAGOTO : public PuzzleStage {
public:
    STAGE_OMAMAGOTO()
        : PuzzleStage("STAGE_OMAMAGOTO",
                      {.startItems = {ITEM_BOOK_1, ITEM_BOOK_2, ITEM_BOOK_3}, .hidesItemBoxAtFirst = true}) {}

private:
    enum Key { EVENT_NEW_BOOK_TAP = 1 };
    /// The screen hands out the three books at every start.
    enum Item { ITEM_BOOK_1 = 1, ITEM_BOOK_2, ITEM_BOOK_3, ITEM_NEW_BOOK };
    static constexpr int BOOKS = 3;

    struct Slot {
        ClipRef zone;
        ClipRef clip;
        bool isSet = false;
    };

    void setUp() override {
        initAllClips(*this);
        hideAll({normal_ojo, normal_blue, normal_nui, hitArea_new_book});
        // The rack stands with its places empty; each clip plays its book onto its place later.
        for (const Slot& slot : slots) {
            slot.clip->gotoAndStop(1);
            slot.clip->show();
        }
        showAll({new_book, sanran});
        // The toys along the front edge go down with the item bar on a tall screen.
        for (const ClipRef& clip : {new_book, sanran, hitArea_new_book}) clip->setY(clip->y() + safeBottom());
        bindTaps({{hitArea_new_book, EVENT_NEW_BOOK_TAP}});
    }

    /// The bar stays down through the opening and comes up with the three books at its end.
    void setOp() override {
        closeFooter();
        playOpening(openingAnim, 0, [this] {
            setDefault();
            showFooter();
        });
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue, normal_nui});
        beginPlay();
    }

    void onTap(int key) override {
        if (key != EVENT_NEW_BOOK_TAP) return;
        hideAll({hitArea_new_book, new_book});
        getItem(ITEM_NEW_BOOK);
    }

    /// Taken even while a book goes up onto the rack.
    bool onDrop(const Drop& drop) override {
        if (drop.item == ITEM_NEW_BOOK) {
            if (!drop.on(swipeHitArea_ojo)) return false;
            gotoClear();
            return true;
        }
        if (drop.item < ITEM_BOOK_1 || drop.item > ITEM_BOOK_3) return false;
        if (drop.on(swipeHitArea_ojo)) {
            gotoBad(drop.item);
            return true;
        }
        Slot& slot = slots.at(drop.item - ITEM_BOOK_1);
        if (!slot.zone->visible() || !drop.on(slot.zone)) return false;
        slot.zone->hide();
        playAnimationAll(slot.clip);
        playSE("SE_BOOK");
        slot.isSet = true;
        checkNewItem();
        return true;
    }

    /// With the last book shelved the bar is empty and sinks, and the blue book under it can be taken.
    void checkNewItem() {
        if (std::ranges::all_of(slots, &Slot::isSet)) hitArea_new_book->show();
    }

    /// Blue is drawn in each ending, as he changes into the part.
    void gotoBad(int number) {
        playSE("SE_CHA");
        hideAll({normal_ojo, normal_blue});
        const ClipRef ending = std::array{bad1Anim, bad2Anim, bad3Anim}.at(number - 1);
        const ClipRef epilogue = std::array{bad1_after, bad2_after, bad3_after}.at(number - 1);
        const auto clearTheRoom = [this, ending] { hideAll({new_book, sanran, ending, normal_blue}); };
        // The baby starts crying under the cover; the other two stand there until it lifts.
        const Epilogue scene =
            number == 1
                ? Epilogue{.onCovered =
                               [this, clearTheRoom, epilogue] {
                                   clearTheRoom();
                                   finishWith(epilogue, seconds(1));
                               },
                           .onUncovering = [this] { playSE("SE_ATAHUTA_SMALL"); }}
                : Epilogue{.onCovered =
                               [this, clearTheRoom, epilogue, number] {
                                   clearTheRoom();
                                   epilogue->show();
                                   if (number == 2) playSE("SE_MAHOSHOJO");
                               },
                           .onUncovering = [this, epilogue] { finishWith(epilogue, seconds(1.5)); }};
        playBad(number, ending, lastFrame(), after(seconds(1), [this, scene] { playEpilogue(scene); }));
    }

    void gotoClear() {
        playSE("SE_CHA");
        hideAll({normal_ojo, normal_blue});
        playClear(clearAnim, lastFrame(), after(seconds(1), [this] {
                      playClearEpilogue({.onCovered =
                                             [this] {
                                                 hideAll({sanran, normal_blue, clearAnim});
                                                 clear_after->show();
                                             },
                                         .onUncovering = [this] {
                                             playAndAwait(clear_after, lastFrame(), reportAfter(seconds(1)));
                                         }});
                  }));
    }

    /// The epilogue plays to "GOTO_RESULT", which reports at once, or to its last frame and a wait.
    void finishWith(const ClipRef& epilogue, int frames) {
        playAndAwait(epilogue, labelOrLastFrame(), [this, epilogue, frames] {
            if (isMachFrame(epilogue, "GOTO_RESULT")) return report();
            reportAfter(frames)();
        });
    }

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, clearAnim, bad1_after, bad2_after, bad3_after, clear_after,
                normal_ojo, normal_blue, normal_nui, new_book, sanran, hitArea_new_book, swipeHitArea_ojo)
    std::array<Slot, BOOKS> slots{{{child("swipeHitArea_book_1"), child("anim_book1")},
                                   {child("swipeHitArea_book_2"), child("anim_book2")},
                                   {child("swipeHitArea_book_3"), child("anim_book3")}}};
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_OMAMAGOTO)
