/*
 * Runs a stage in which the player finds an empty remote control and batteries, joins them and
 * drops the full remote on Blue to clear it. Taps reach onTap and drops reach onDrop, which hand
 * out items, move the shelf or start an ending. Bad endings go through gotoBad and the clear
 * through gotoClear; both play a clip, then an epilogue under a fade, and end in finishAfter,
 * which reports the result. The shelf's current frame and isGetDenchi together decide what a shelf
 * tap does.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// A walk on a rainy day. Another channel has the answer, but the remote control needs its batteries.
class STAGE_SANPO : public PuzzleStage {
public:
    STAGE_SANPO() : PuzzleStage("STAGE_SANPO") {}

    // The join is tried after the base class has handled the new item, on every pickup, so the
    // remote and the batteries may be collected in either order.
    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        synthesize(ITEM_RIMOCON_FULL, {ITEM_RIMOCON_EMPTY, ITEM_DENCHI});
    }

private:
    enum Key { EVENT_OJO_TAP = 1, EVENT_TV_TAP, EVENT_SHELF_TAP, EVENT_DOG_TAP, EVENT_RIMOCON_TAP };
    enum Item { ITEM_RIMOCON_EMPTY = 1, ITEM_DENCHI, ITEM_RIMOCON_FULL };
    // The values are the shelf clip's frame numbers, passed straight to gotoAndStop and compared
    // with currentFrame.
    enum ShelfFrame { SHELF_SHUT = 1, SHELF_STOCKED, SHELF_EMPTY };
    static constexpr int OPENING_WAIT_FRAMES = 12;

    void setUp() override {
        initAnimations({openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad1_after,
                        bad2_after, bad3_after, bad4_after, clear_after, rain_after, window, normal_dog,
                        anim_blue_hatena});
        hideAll({back_after_bad1, back_after_bad2, back_after_bad3, back_after_bad4, back_after_clear,
                 normal_blue});
        // The pictures and drop areas are kept out of tapping; taps are bound to the separate
        // hitArea clips below, and the swipe areas serve onDrop.
        disableTaps({normal_blue, normal_ojo, shelf, tv_monitor, tv_frame, item_rimocon, swipeHitArea_blue,
                     swipeHitArea_ojo, swipeHitArea_tv});
        shelf->gotoAndStop(SHELF_SHUT);
        playAnimationAll(window);
        bindTaps({{hitArea_ojo, EVENT_OJO_TAP},
                  {hitArea_tv, EVENT_TV_TAP},
                  {hitArea_shelf, EVENT_SHELF_TAP},
                  {hitArea_dog, EVENT_DOG_TAP},
                  {hitArea_rimocon, EVENT_RIMOCON_TAP}});
        fadeMng.emplace(child("fade"));
    }

    void setOp() override { playOpening(openingAnim, OPENING_WAIT_FRAMES); }

    void setDefault() override {
        openingAnim->hide();
        playAnimationAll(normal_dog);
        showAll({normal_blue, shelf});
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_DOG_TAP: return walkTheDog();
            case EVENT_OJO_TAP: return forbidTheWalk();
            case EVENT_TV_TAP: return thumpTheTelevision();
            case EVENT_SHELF_TAP: return tapShelf();
            case EVENT_RIMOCON_TAP:
                hideAll({hitArea_rimocon, item_rimocon});
                return getItem(ITEM_RIMOCON_EMPTY);
        }
    }

    // A stocked shelf gives up its batteries and stays open; otherwise the tap opens or shuts it.
    // Tapping from the start goes through frames 1, 2, 3 (batteries taken), 1, then 3 again,
    // because isGetDenchi keeps the shelf from being restocked.
    void tapShelf() {
        if (shelf->currentFrame() == SHELF_STOCKED) {
            isGetDenchi = true;
            shelf->gotoAndStop(SHELF_EMPTY);
            return getItem(ITEM_DENCHI);
        }
        playSE("SE_PAKA");
        const ShelfFrame opened = isGetDenchi ? SHELF_EMPTY : SHELF_STOCKED;
        shelf->gotoAndStop(shelf->currentFrame() == SHELF_SHUT ? opened : SHELF_SHUT);
    }

    // Returns true only for a drop that starts something. Batteries alone, or the full remote on
    // the lady or the television, fall through to false.
    bool onDrop(const Drop& drop) override {
        const bool onBlue = drop.on(swipeHitArea_blue);
        if (drop.item == ITEM_RIMOCON_FULL && onBlue) {
            gotoClear();
        } else if (drop.item == ITEM_RIMOCON_EMPTY && onBlue) {
            puzzleBlue();
        } else if (drop.item == ITEM_RIMOCON_EMPTY &&
                   (drop.on(swipeHitArea_ojo) || drop.on(swipeHitArea_tv))) {
            blameTheAerial();
        } else {
            return false;
        }
        return true;
    }

    // The drop has already been accepted, so the empty remote is given back through getItem once
    // the puzzled clip ends, and the player can still join it with the batteries.
    void puzzleBlue() {
        playSE("SE_CHAR_TAP");
        runAction(anim_blue_hatena, {normal_blue}, [this] { getItem(ITEM_RIMOCON_EMPTY); });
    }

    void walkTheDog() {
        hideAll({hitArea_dog, normal_blue, normal_dog});
        playSE("SE_CHAR_TAP");
        gotoBad(1, bad1Anim, label("GOTO_AFTER"), back_after_bad1,
                {.onCovered = [this] { rainOn(bad1_after); },
                 .onUncovering = [this] { soundRainWith("SE_WALK_WET"); }});
    }

    // This epilogue is timed rather than awaited: the report comes three seconds after the
    // uncovering callback, wherever bad2_after has got to.
    void forbidTheWalk() {
        hideAll({hitArea_ojo, normal_blue, normal_dog, normal_ojo});
        playSE("SE_CHAR_TAP");
        gotoBad(2, bad2Anim, lastFrame(), back_after_bad2,
                {.onCovered = [this] { playAnimationAll(bad2_after); },
                 .onUncovering =
                     [this] {
                         playSE("SE_GAAAN");
                         finishAfter(seconds(3));
                     }});
    }

    void thumpTheTelevision() {
        hideAll({hitArea_tv, normal_blue});
        playSE("SE_WALK");
        gotoBad(3, bad3Anim, lastFrame(), back_after_bad3,
                {.onCovered =
                     [this] {
                         // Only shown while covered; playToFinish starts it at the uncovering,
                         // unlike the rainOn endings, whose clip already runs under the cover.
                         bad3_after->show();
                         playAnimationAll(rain_after);
                     },
                 .onUncovering =
                     [this] {
                         playSE("SE_RAIN_LOOP");
                         playToFinish(bad3_after);
                     }});
    }

    void blameTheAerial() {
        hideAll({swipeHitArea_ojo, swipeHitArea_tv, normal_blue, normal_ojo});
        gotoBad(4, bad4Anim, lastFrame(), back_after_bad4,
                {.onCovered = [this] { rainOn(bad4_after); },
                 .onUncovering = [this] { soundRainWith("SE_KACHAKACHA"); }});
    }

    /// Every bad ending fades to an epilogue, which starts in silence before its own backdrop.
    void gotoBad(int number, const ClipRef& clip, Until until, const ClipRef& backdrop, Epilogue scene) {
        // The scene's own callback is moved into the wrapper before the assignment replaces it.
        // stopAllSE runs ahead of it, so the ending clip's sounds are cut but not one the scene
        // starts. The backdrop is captured by value because the callback runs after gotoBad has
        // returned.
        scene.onCovered = [this, backdrop, setScene = std::move(scene.onCovered)] {
            stopAllSE();
            backdrop->show();
            setScene();
        };
        playBad(number, clip, std::move(until), [this, scene] { playEpilogue(scene); });
    }

    void rainOn(const ClipRef& clip) {
        playAnimationAll(rain_after);
        playToFinish(clip);
    }

    void soundRainWith(const std::string& effect) {
        playSE("SE_RAIN_LOOP");
        playSE(effect);
    }

    // A clip that stops on "GOTO_RESULT" is reported with no added wait; one that stops elsewhere
    // is held for half a second first.
    void playToFinish(const ClipRef& clip) {
        playAndAwait(clip, labelOrLastFrame(),
                     [this, clip] { finishAfter(isMachFrame(clip, "GOTO_RESULT") ? 0 : seconds(0.5)); });
    }

    void gotoClear() {
        hideAll({normal_blue, tv_monitor});
        playClear(clearAnim, lastFrame(), after(seconds(1.5), [this] { flyAboveTheClouds(); }));
        playSE("SE_CHAR_TAP");
    }

    // The old scene is swapped out only once covered, and clear_after does not play until the
    // uncovering, so its take-off is seen from the start.
    void flyAboveTheClouds() {
        const auto changeScene = [this] {
            stopAllSE();
            clearAnim->hide();
            showAll({clear_after, back_after_clear});
        };
        const auto takeOff = [this] {
            playSE("SE_HERI");
            playAndAwait(clear_after, label("GOTO_RESULT"), [this] { finishAfter(0); });
        };
        playClearEpilogue({.onCovered = changeScene, .onUncovering = takeOff});
    }

    /// The rain would otherwise go on under the result screen.
    void finishAfter(int frames) {
        wait(frames, [this] { reportInSilence(); });
    }

    // Set when the batteries are taken and not reset here; it records the shelf's contents while
    // the shut frame hides them.
    bool isGetDenchi = false;

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad1_after, bad2_after, bad3_after,
                bad4_after, clear_after, back_after_bad1, back_after_bad2, back_after_bad3, back_after_bad4,
                back_after_clear, rain_after, window, normal_dog, normal_blue, normal_ojo, anim_blue_hatena, shelf,
                tv_monitor, tv_frame, item_rimocon, hitArea_dog, hitArea_ojo, hitArea_tv, hitArea_shelf,
                hitArea_rimocon, swipeHitArea_blue, swipeHitArea_ojo, swipeHitArea_tv)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_SANPO)
