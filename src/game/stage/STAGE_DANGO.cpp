#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The plain white dumpling wants a flavour. Once the three have rolled off the skewer, the pink one's magazine
/// shows him two drinks, and only the ramune suits him.
class STAGE_DANGO : public PuzzleStage {
public:
    STAGE_DANGO()
        : PuzzleStage("STAGE_DANGO", {.cardSilencesMusic = true, .retryMusic = StageQuirks::RetryMusic::None}) {}

private:
    enum Key {
        EVENT_BLUE_TAP = 1,
        EVENT_MINT_TAP = 2,
        EVENT_KUSHI_TAP = 3,
        EVENT_ZASSHI_TAP = 4,
        EVENT_PHOTO_AOJIRU_TAP = 10,
        EVENT_PHOTO_RAMUNE_TAP = 11,
    };
    enum Item { ITEM_MINT = 1, ITEM_ZASSHI };
    enum Bad { BAD_TASTELESS = 1, BAD_MINT, BAD_AOJIRU, BAD_ALONE };
    /// Where the three land, and where the white one sits.
    enum Tile { TILE_TABLE = 1, TILE_PLATE };
    enum BlueFrame { BLUE_PLAIN = 1, BLUE_READING };
    enum KushiFrame { KUSHI_FULL = 1, KUSHI_EMPTIED };
    enum PinkFrame { PINK_WITH_MAGAZINE = 1, PINK_WITHOUT };

    void setUp() override {
        initAnimations({openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad1_after, bad2_after,
                        bad4_after, clear_after, anim_blue_zasshi_open, anim_kushi_roll, yellow1, yellow2,
                        zoom_zasshi});
        // It takes the taps that fall on it while it is open.
        corvale::McUtil::enableTap(zoom_zasshi);
        disableTaps({normal_blue, kushi, dango_green, dango_pink, dango_yellow, pink, green, swipeHitArea_blue,
                     back_after});
        // The figures at rest pause with the stage.
        for (const ClipRef& figure : {normal_blue, kushi, dango_green, dango_pink, dango_yellow, pink, green})
            pushAnimMC(figure);
        hideAll({back_after, fade, normal_blue, pink, green});
        fadeMng.emplace(fade);
        bindTaps({{hitArea_blue, EVENT_BLUE_TAP},
                  {hitArea_mint, EVENT_MINT_TAP},
                  {hitArea_kushi, EVENT_KUSHI_TAP},
                  {hitArea_zasshi, EVENT_ZASSHI_TAP},
                  {hitArea_zoom_aojiru, EVENT_PHOTO_AOJIRU_TAP},
                  {hitArea_zoom_ramune, EVENT_PHOTO_RAMUNE_TAP}});
        soundAlongside({anim_finger_bad3, anim_finger_clear});
        hideArrows();
        // No track is named for this stage: it plays in silence.
        setBGMFlag = true;
    }

    /// The opening shows the skewer boasting, so it stands in for the skewer.
    void setOp() override {
        hideAll({kushi, dango_green, dango_pink, dango_yellow});
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        showAll({normal_blue, kushi, dango_green, dango_pink, dango_yellow});
        beginPlay();
    }

    void onTap(int key) override {
        if (magazine.isOpen()) {
            if (magazine.isReady()) choosePhoto(key);
            return;
        }
        if (tile() == TILE_PLATE) {
            if (key == EVENT_BLUE_TAP) pokeBlue();
            if (key == EVENT_KUSHI_TAP && kushi->visible()) tapSkewer();
            return;
        }
        if (!isRemovedDango) return;
        if (key == EVENT_MINT_TAP) takeToothpaste();
        if (key == EVENT_ZASSHI_TAP) takeMagazine();
    }

    bool onDrop(const Drop& drop) override {
        if (tile() != TILE_PLATE || magazine.isOpen() || !swipeHitArea_blue->visible() ||
            !drop.on(swipeHitArea_blue))
            return false;
        if (drop.item == ITEM_MINT) {
            swipeHitArea_blue->hide();
            gotoBad(BAD_MINT);
            return true;
        }
        if (drop.item == ITEM_ZASSHI) {
            swipeHitArea_blue->hide();
            giveMagazine();
            return true;
        }
        return false;
    }

    void pokeBlue() {
        hitArea_blue->hide();
        gotoBad(isRemovedDango ? BAD_ALONE : BAD_TASTELESS);
    }

    void tapSkewer() {
        if (isRemovedDango) {
            hitArea_kushi->hide();
            return gotoBad(BAD_ALONE);
        }
        // The skewer comes back emptied; the three land on the first screen.
        hideAll({dango_green, dango_pink, dango_yellow});
        showFooter();
        runAction(anim_kushi_roll, {kushi}, [this] {
            kushi->gotoAndStop(KUSHI_EMPTIED);
            showAll({pink, green});
            playAnimationAll(yellow1);
            isRemovedDango = true;
            setCheckpoint(1);
            showArrow(Arrow::Left);
            showFooter();
        });
    }

    /// The yellow dumpling lets go of the toothpaste in mid-sway: his twin goes on from the same frame.
    void takeToothpaste() {
        hitArea_mint->hide();
        resetSymbol(yellow1);
        yellow2->gotoAndStop(yellow1->currentFrame());
        playAnimationAll(yellow2);
        getItem(ITEM_MINT);
    }

    void takeMagazine() {
        hitArea_zasshi->hide();
        pink->gotoAndStop(PINK_WITHOUT);
        getItem(ITEM_ZASSHI);
    }

    /// The rest of the stage is his reading: no way back to the first screen, and the bar stays down.
    void giveMagazine() {
        hideArrows();
        playSE("SE_SASA");
        runAction(anim_blue_zasshi_open, {normal_blue}, [this] {
            normal_blue->gotoAndStop(BLUE_READING);
            magazine.open();
            playFromSecondFrame(anim_finger_def);
            hideAll({anim_finger_bad3, anim_finger_clear});
            playSE("SE_PA");
            hideArrows();
            closeFooter();
        });
    }

    void choosePhoto(int key) {
        if (key != EVENT_PHOTO_AOJIRU_TAP && key != EVENT_PHOTO_RAMUNE_TAP) return;
        const ClipRef finger = key == EVENT_PHOTO_AOJIRU_TAP ? anim_finger_bad3 : anim_finger_clear;
        hideAll({hitArea_zoom_aojiru, hitArea_zoom_ramune, anim_finger_def});
        playAnimationAll(finger);
        watch(finger, when([this, finger] { return finger->isOnLastFrame() && magazine.isReady(); }),
              [this] { magazine.close(); });
    }

    /// The first photo chosen decides.
    void onMagazineClosed() {
        zoom_zasshi->hide();
        if (anim_finger_bad3->visible()) gotoBad(BAD_AOJIRU);
        if (anim_finger_clear->visible()) gotoClear();
    }

    void gotoBad(Bad number) {
        switch (number) {
            case BAD_TASTELESS:
            case BAD_MINT: hideAll({normal_blue, kushi, dango_green, dango_yellow, dango_pink}); break;
            case BAD_AOJIRU: normal_blue->hide(); break;
            case BAD_ALONE: hideAll({normal_blue, dango_green, anim_blue_zasshi_open, kushi}); break;
        }
        if (number == BAD_AOJIRU) return playBad(number, bad3Anim, lastFrame(), reportAfter(seconds(1)));
        const ClipRef after = number == BAD_TASTELESS ? bad1_after : number == BAD_MINT ? bad2_after : bad4_after;
        playBad(number, badAnim(number), lastFrame(), [this, after] {
            playEpilogue({.onCovered = [this, after] {
                back_after->show();
                playAndAwait(after, lastFrame(), reportAfter(seconds(1.5)));
            }});
        });
    }

    /// The epilogue waits, still, until the cover has begun to lift.
    void gotoClear() {
        hideAll({normal_blue, anim_blue_zasshi_open, kushi, dango_green, dango_yellow, dango_pink});
        playClear(clearAnim, lastFrame(), [this] {
            playEpilogue({.onCovered = [this] { showAll({clear_after, back_after}); },
                          .onUncovering =
                              [this] { playAndAwait(clear_after, lastFrame(), reportAfter(seconds(1.5))); }});
        });
    }

    ClipRef badAnim(int number) { return child("bad" + std::to_string(number) + "Anim"); }

    bool isRemovedDango = false;  ///< The three have rolled off the skewer.

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad1_after, bad2_after, bad4_after,
                clear_after, back_after, fade, normal_blue, anim_blue_zasshi_open, kushi, dango_green, dango_pink,
                dango_yellow, anim_kushi_roll, pink, green, yellow1, yellow2, zoom_zasshi)
    ClipRef photo = zoom_zasshi->child("photo");
    ClipRef anim_finger_def = photo->child("anim_finger_def");
    ClipRef anim_finger_bad3 = photo->child("anim_finger_bad3");
    ClipRef anim_finger_clear = photo->child("anim_finger_clear");
    CHILD_CLIPS(hitArea_blue, hitArea_kushi, hitArea_mint, hitArea_zasshi, hitArea_zoom_aojiru, hitArea_zoom_ramune,
                hitArea_back, swipeHitArea_blue)

    /// Opened by his reading rather than by a tap, and closed by a choice rather than by the back area.
    Zoom& magazine = addZoom({zoom_zasshi, hitArea_back, {hitArea_zoom_aojiru, hitArea_zoom_ramune},
                              {.open = "open", .openEnd = "OPEN_END", .close = "close"}},
                             [this] { onMagazineClosed(); });
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_DANGO)
