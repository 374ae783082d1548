#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// A summer evening on the veranda, and a mosquito. Blue, off duty in his yukata, is no use against it: his suit
/// hangs behind the locked window, and Yellow, who has the key at his belt, passes only while the lady eats.
/// Nothing here is an action under the lock: the eating, the window and its rattle are watched as they play.
class STAGE_KA : public PuzzleStage {
public:
    STAGE_KA() : PuzzleStage("STAGE_KA") {}

private:
    enum Key {
        EVENT_SENKO_TAP = 1,
        EVENT_OBI_TAP,
        EVENT_MUSHIYOKE_TAP,
        EVENT_KAKIGORI_TAP,
        EVENT_KEY_TAP,
        EVENT_SUIT_TAP,
        EVENT_WINDOW_TAP,
    };
    enum Item { ITEM_SUIT = 1, ITEM_KEY = 2 };
    enum Checkpoint { SUIT_TAKEN = 1 };
    static constexpr int EAT_MAX = 3;
    /// The frames of the eating on which Yellow stands still with the key.
    static constexpr int KEY_FIRST_FRAME = 63, KEY_LAST_FRAME = 109;
    /// The window's frames.
    static constexpr int WINDOW_SHUT = 1, WINDOW_WITH_SUIT = 2, WINDOW_EMPTY = 3;

    void setUp() override {
        initAllClips(*this);
        // The coil, the lighter, the spray and the window are scenery that stays.
        showAll({senko, raita, mushiyoke, normal_window});
        hideAll({normal_ojo, normal_blue, normal_ka, hitArea_key, hitArea_suit});
        bindTaps({{hitArea_senko, EVENT_SENKO_TAP},
                  {hitArea_obi, EVENT_OBI_TAP},
                  {hitArea_mushiyoke, EVENT_MUSHIYOKE_TAP},
                  {hitArea_kakigori, EVENT_KAKIGORI_TAP},
                  {hitArea_key, EVENT_KEY_TAP},
                  {hitArea_suit, EVENT_SUIT_TAP},
                  {hitArea_window, EVENT_WINDOW_TAP}});
    }

    void setOp() override { playOpening(openingAnim); }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue, normal_ka});
        showKey(true);
        if (checkpoint() >= SUIT_TAKEN) {
            // The key was used on the window and the suit taken from it.
            isGetKey = true;
            showKey(false);
            hideAll({hitArea_key, hitArea_window, hitArea_suit});
            normal_window->show();
            normal_window->gotoAndStop(WINDOW_EMPTY);
            giveSilently(ITEM_SUIT);
        }
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_SENKO_TAP:
                if (isEating) return;
                hitArea_senko->hide();
                return isSetSuit ? gotoClear() : gotoBad(1);
            case EVENT_OBI_TAP:
                if (isEating) return;
                hitArea_obi->hide();
                return gotoBad(2);
            case EVENT_MUSHIYOKE_TAP:
                if (isEating) return;
                hitArea_mushiyoke->hide();
                return gotoBad(3);
            case EVENT_KAKIGORI_TAP:
                if (isEating) return;
                hitArea_kakigori->hide();
                if (++eatCnt == EAT_MAX) return gotoBad(4);
                return startEating();
            case EVENT_KEY_TAP: return takeKey();
            case EVENT_SUIT_TAP:
                hitArea_suit->hide();
                normal_window->gotoAndStop(WINDOW_EMPTY);
                getItem(ITEM_SUIT);
                setCheckpoint(SUIT_TAKEN);
                return;
            case EVENT_WINDOW_TAP: return rattleWindow();
        }
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item == ITEM_KEY && drop.on(swipeHitArea_window) && swipeHitArea_window->visible()) {
            openWindow();
            return true;
        }
        if (drop.item == ITEM_SUIT && drop.on(swipeHitArea_blue) && swipeHitArea_blue->visible()) {
            hideAll({swipeHitArea_blue, hitArea_obi});
            isSetSuit = true;
            normal_blue->gotoAndStop(2);
            playSE("SE_OPEN_CLOTH");
            return true;
        }
        return false;
    }

    /// A helping of shaved ice; Yellow passes by meanwhile, with the key unless it has been taken.
    void startEating() {
        isEating = true;
        hideAll({normal_ojo, normal_ka});
        playAnimationAllFromFirstFrame(anim_ojo_eat);
        anim_ojo_eat->show();
        playSE("SE_EAT2");
        if (!isGetKey) hitArea_key->show();
        // The clip hides itself on its last frame, where it stops.
        watch(anim_ojo_eat, when([this] { return anim_ojo_eat->currentFrame() == anim_ojo_eat->totalFrames(); }),
              [this] {
                  resetSymbol(anim_ojo_eat);
                  showAll({normal_ojo, normal_ka, hitArea_kakigori});
                  hitArea_key->hide();
                  isEating = false;
              });
    }

    /// Only while Yellow stands there with it; a tap before or after leaves the key where it is.
    void takeKey() {
        const int frame = anim_ojo_eat->currentFrame();
        if (!isEating || isGetKey || !anim_ojo_eat->visible() || frame < KEY_FIRST_FRAME || frame > KEY_LAST_FRAME)
            return;
        isGetKey = true;
        hitArea_key->hide();
        showKey(false);
        getItem(ITEM_KEY);
    }

    void showKey(bool hasKey) {
        yellow_has_key->setVisible(hasKey);
        yellow_no_key->setVisible(!hasKey);
    }

    /// The shut window only rattles, as often as the player likes.
    void rattleWindow() {
        if (!normal_window->visible() || normal_window->currentFrame() != WINDOW_SHUT) return;
        normal_window->hide();
        playAnimationAllFromFirstFrame(anim_window_locked);
        anim_window_locked->show();
        playSE("SE_TAP_WINDOW2");
        watch(anim_window_locked, lastFrame(), [this] {
            anim_window_locked->hide();
            normal_window->show();
        }, {.silent = true});
    }

    void openWindow() {
        hideAll({swipeHitArea_window, hitArea_window, normal_window, anim_window_locked});
        stopWatching(anim_window_locked);
        playAnimationAllFromFirstFrame(anim_window_open);
        anim_window_open->show();
        playSE("SE_SASA");
        watch(anim_window_open, lastFrame(), [this] {
            anim_window_open->hide();
            normal_window->show();
            normal_window->gotoAndStop(WINDOW_WITH_SUIT);
            hitArea_suit->show();
        });
    }

    /// Each ending is followed to its frame before last and reported after a wait while it plays on.
    void gotoBad(int number) {
        hideAll({normal_ojo, normal_ka});
        switch (number) {
            case 1:
                hideAll({normal_blue, senko, raita});
                playSE("SE_JARI");
                return playBad(1, bad1Anim, frameBeforeLast(), reportAfter(seconds(0.5)));
            case 2:
                normal_blue->hide();
                playSE("SE_OPEN_CLOTH");
                return playBad(2, bad2Anim, frameBeforeLast(), reportAfter(seconds(1)));
            case 3:
                hideAll({normal_blue, mushiyoke});
                playSE("SE_CHAR_TAP");
                resultAnimPatern = isSetSuit ? 2 : 1;
                // The spray that the clip starts loops until the report.
                return playBad(3, bad3Anim(), frameBeforeLast(), after(seconds(0.5), [this] {
                                   stopSE("SE_KIRIFUKI100");
                                   report();
                               }));
            default: return playBad(4, bad4Anim, frameBeforeLast(), reportAfter(seconds(0.5)));
        }
    }

    void gotoClear() {
        hideAll({normal_ojo, normal_blue, normal_ka, senko, raita});
        playSE("SE_SASA");
        playClear(clearAnim, frameBeforeLast(), reportAfter(seconds(1)));
    }

    const ClipRef& bad3Anim() const { return isSetSuit ? bad3Anim_suit : bad3Anim_yukata; }

    bool isSetSuit = false;
    bool isGetKey = false;
    bool isEating = false;
    int eatCnt = 0;

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad4Anim, bad3Anim_yukata, bad3Anim_suit, clearAnim, normal_ojo,
                normal_blue, normal_ka, anim_ojo_eat)
    ClipRef yellow_has_key = anim_ojo_eat->child("yellow_has_key"), yellow_no_key = anim_ojo_eat->child("yellow_no_key");
    CHILD_CLIPS(normal_window, anim_window_locked, anim_window_open, senko, raita, mushiyoke, hitArea_senko,
                hitArea_obi, hitArea_mushiyoke, hitArea_kakigori, hitArea_window, hitArea_key, hitArea_suit,
                swipeHitArea_window, swipeHitArea_blue)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_KA)
