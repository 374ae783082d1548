/*
 * Handles a puzzle spread over two tiles: each tap or drop is routed by the tile in view and then
 * matched by key or item. Progress lives in the items handed out, in two flags and in the
 * visibility of the drop areas, which lets the weeds wither and the can fill only once. The chain
 * runs from the weed killer in the garden to the weeds at the wash place, which release the empty
 * can; the running right tap fills it, and the full can wins back in the garden on either target.
 * Three wrong moves lead to the bad endings.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Water for the roses: weed killer frees the watering can at the wash place, and the right tap fills it.
class STAGE_ROSE : public PuzzleStage {
public:
    STAGE_ROSE() : PuzzleStage("STAGE_ROSE") {}

private:
    enum Key {
        EVENT_JOSOZAI_TAP = 1,
        EVENT_TERUTERU_TAP,
        EVENT_JAGUCHI_LEFT_TAP,
        EVENT_JORO_EMPTY_TAP,
        EVENT_JAGUCHI_RIGHT_TAP
    };
    enum Item { ITEM_JOSOZAI = 1, ITEM_JORO_EMPTY, ITEM_JORO_WATER };
    enum Tile { GARDEN = 1, WASH_PLACE };
    static constexpr int OPENING_WAIT = 18;
    static constexpr int ZASSO_WITHERED = 2;

    void setUp() override {
        initAnimations({openingAnim, bad3_after, clearAnim, bad1Anim, bad2Anim, bad3Anim,
                        anim_jacuchi_pull_water, anim_blue_hatena, anim_zasso, jaguchi_right, normal_blue});
        disableTaps({child("rose"), child("rose_back"), child("suido_back"), josozai, teruteru, hose,
                     jaguchi_left, normal_zasso, joro_empty, swipeHitArea_blue, swipeHitArea_rose,
                     swipeHitArea_zasso, swipeHitArea_jaguchi_rigtht});
        // Stays hidden until witherZasso is done, so the can cannot be taken from among living
        // weeds.
        hitArea_joro_empty->hide();
        jaguchi_right->show();
        setJaguchi(false);
        bindTaps({{hitArea_josozai, EVENT_JOSOZAI_TAP},
                  {hitArea_teruteru, EVENT_TERUTERU_TAP},
                  {hitArea_jaguchi_left, EVENT_JAGUCHI_LEFT_TAP},
                  {hitArea_joro_empty, EVENT_JORO_EMPTY_TAP},
                  {child("hitArea_jaguchi_right"), EVENT_JAGUCHI_RIGHT_TAP}});
        fadeMng.emplace(child("fade"));
        hideArrows();
    }

    void setOp() override { playOpening(openingAnim, OPENING_WAIT); }

    void setDefault() override {
        showArrow(Arrow::Right);
        openingAnim->hide();
        playAnimationAll(normal_blue);
        beginPlay();
    }

    // A key that belongs to the other tile matches no case and is ignored; any tile but GARDEN
    // counts as the wash place.
    void onTap(int key) override { tile() == GARDEN ? tapInGarden(key) : tapAtWashPlace(key); }

    void tapInGarden(int key) {
        switch (key) {
            case EVENT_JOSOZAI_TAP: hideAll({hitArea_josozai, josozai}); return getItem(ITEM_JOSOZAI);
            case EVENT_TERUTERU_TAP: hitArea_teruteru->hide(); return gotoBad(3);
        }
    }

    void tapAtWashPlace(int key) {
        switch (key) {
            case EVENT_JAGUCHI_LEFT_TAP: hitArea_jaguchi_left->hide(); return gotoBad(1);
            case EVENT_JAGUCHI_RIGHT_TAP:
                // The flag is read after the switch: the first tap finds it true and plays the
                // start sound, the second finds it false and cuts that sound before the stop
                // sound.
                setJaguchi(!isJachuchiOn);
                if (isJachuchiOn) return playSE("SE_JAGUCHI_START");
                stopSE("SE_JAGUCHI_START");
                return playSE("SE_JAGUCHI_STOP");
            case EVENT_JORO_EMPTY_TAP:
                if (!isKareEnd) return;
                hideAll({hitArea_joro_empty, joro_empty});
                return getItem(ITEM_JORO_EMPTY);
        }
    }

    bool onDrop(const Drop& drop) override {
        return tile() == GARDEN ? dropInGarden(drop) : dropAtWashPlace(drop);
    }

    bool dropInGarden(const Drop& drop) {
        // Should both areas take the same drop, the earlier test wins: weed killer then counts as
        // used on the roses, while the full can counts as given to Blue.
        if (drop.item == ITEM_JOSOZAI && drop.on(swipeHitArea_rose)) {
            gotoBad(2);
        } else if (drop.item == ITEM_JOSOZAI && drop.on(swipeHitArea_blue) && normal_blue->visible()) {
            // His normal clip gives way to the puzzled one while that plays, so the visibility
            // test refuses a second drop in that time.
            puzzleBlue();
        } else if (drop.item == ITEM_JORO_WATER && drop.on(swipeHitArea_blue)) {
            gotoClear();
            playSE("SE_CHAR_TAP");
        } else if (drop.item == ITEM_JORO_WATER && drop.on(swipeHitArea_rose)) {
            mcStop(clearAnim, "ROSE_SWIPE_CASE");
            gotoClear();
        } else {
            return false;
        }
        return true;
    }

    bool dropAtWashPlace(const Drop& drop) {
        if (drop.item == ITEM_JOSOZAI && drop.on(swipeHitArea_zasso)) {
            if (swipeHitArea_zasso->visible()) witherZasso();
            return true;
        }
        if (drop.item == ITEM_JORO_EMPTY && isJachuchiOn && drop.on(swipeHitArea_jaguchi_rigtht)) {
            if (swipeHitArea_jaguchi_rigtht->visible()) fillJoro();
            return true;
        }
        return false;
    }

    // The one place that changes the right tap, keeping the flag that dropAtWashPlace tests in
    // step with the two water clips.
    void setJaguchi(bool on) {
        isJachuchiOn = on;
        on ? playAnimationAll(water_on) : resetSymbol(water_on);
        water_off->setVisible(!on);
    }

    /// An action, during which the way to the other tile is closed.
    void runActionOnTile(const ClipRef& clip, Clips inPlaceOf, Script done) {
        runAction(clip, inPlaceOf, std::move(done), {.hidesArrows = true});
    }

    void puzzleBlue() {
        playSE("SE_CHAR_TAP");
        // Hands the weed killer out again once the clip ends, so that trying it on him does not
        // cost the player the item needed for the weeds.
        runActionOnTile(anim_blue_hatena, {normal_blue}, [this] { getItem(ITEM_JOSOZAI); });
    }

    void witherZasso() {
        swipeHitArea_zasso->hide();
        playSE("SE_WATER_SOSOGU");
        runActionOnTile(anim_zasso, {normal_zasso, joro_empty}, [this] {
            gotoFrame(normal_zasso, ZASSO_WITHERED);
            hitArea_joro_empty->show();
            isKareEnd = true;
            stopSE("SE_WATER_SOSOGU");
        });
    }

    void fillJoro() {
        swipeHitArea_jaguchi_rigtht->hide();
        playSE("SE_PULL_WATER");
        runActionOnTile(anim_jacuchi_pull_water, {jaguchi_right}, [this] {
            // The tap ends up off once the can is full, so the next tap on it turns the water on
            // again.
            setJaguchi(false);
            getItem(ITEM_JORO_WATER);
            stopSE("SE_PULL_WATER");
        });
    }

    // Numbers 1 and 2 report after their own clip; any other number plays the third ending, whose
    // report is left to playDownpour.
    void gotoBad(int number) {
        normal_blue->hide();
        if (number == 1) {
            hideAll({jaguchi_left, hose});
            playSE("SE_JAGUCHI_START");
            playBad(1, bad1Anim, lastFrame(), reportAfter(seconds(0.5)));
        } else if (number == 2) {
            hideAll({hose, joro_empty});
            playSE("SE_WATER_SOSOGU");
            playBad(2, bad2Anim, lastFrame(), reportAfter(0));
        } else {
            playSE("SE_CHAR_TAP");
            playBad(3, bad3Anim, lastFrame(), [this] { playDownpour(); });
        }
    }

    void playDownpour() {
        const Script finish = after(seconds(1), [this] { reportInSilence(); });
        const Script changeScene = [this] {
            bad3_after->show();
            hideAll({teruteru, hose, bad3Anim});
        };
        // The scenery is swapped while the screen is covered, and bad3_after starts only as the
        // cover lifts. `finish` is captured by value, so the callback does not depend on this
        // method's locals; it reports a second after the clip's last frame.
        playEpilogue({.onCovered = changeScene,
                      .onUncovering = [this, finish] { playAndAwait(bad3_after, lastFrame(), finish); }});
    }

    void gotoClear() {
        hideAll({normal_blue, hose});
        playClear(clearAnim, frameBeforeLast(), reportAfter(seconds(0.5)));
    }

    bool isJachuchiOn = false;  ///< The right tap runs.
    bool isKareEnd = false;     ///< The weeds have withered.

    // Members are initialised in the order of declaration, so jaguchi_right must stand before
    // water_on and water_off, whose initialisers look up their clips through it.
    CHILD_CLIPS(openingAnim, normal_blue, anim_blue_hatena, josozai, teruteru, hose, jaguchi_left, jaguchi_right)
    ClipRef water_on = jaguchi_right->child("water_on");
    ClipRef water_off = jaguchi_right->child("water_off");
    CHILD_CLIPS(anim_jacuchi_pull_water, normal_zasso, anim_zasso, joro_empty, bad1Anim, bad2Anim, bad3Anim,
                bad3_after, clearAnim, hitArea_josozai, hitArea_teruteru, hitArea_jaguchi_left, hitArea_joro_empty,
                swipeHitArea_blue, swipeHitArea_rose, swipeHitArea_zasso, swipeHitArea_jaguchi_rigtht)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_ROSE)
