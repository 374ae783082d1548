/*
 * Runs a puzzle stage as a chain of taps and drops in which each step yields the item for the
 * next. The wallet gives up the card and then the note, the note becomes coins at the changer, and
 * each coin makes one draw from a fixed list of two. The counters zoomSaifuTapCnt and gachaPlayFlg
 * say what comes next, and they step forward in the callbacks that end an animation. The toys go
 * through giveToy, which leads to gotoClear or to one of the endings in gotoBad.
 */
#include <array>

#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The capsule toy: a boy has drawn the one the lady wants. Change a note, draw his robot, and swap.
class STAGE_GACHA : public PuzzleStage {
public:
    // The start items are what the player holds once the note is changed: the card, which leaves
    // the wallet before the note, and two coins, enough for both draws. Their checkpoint, 1,
    // equals CHECKPOINT_CHANGED, so the two must change together. Picture 4 is the number that
    // Item skips between ITEM_500YEN (3) and ITEM_ROBOT (5).
    STAGE_GACHA()
        : PuzzleStage("STAGE_GACHA", {.startItems = {ITEM_CARD, ITEM_500YEN, ITEM_500YEN},
                                      .startItemsCheckpoint = 1,
                                      .pairedItem = ITEM_500YEN,
                                      .pairPicture = 4}) {}

private:
    enum Key { EVENT_ZOOM_CLOSE = 1, EVENT_ZOOM_OPEN, EVENT_ZOOMED_SAIFU_TAP, EVENT_BOY_TAP, EVENT_OJO_TAP };
    /// The game screen doubles the coin, and shows picture 4 for the pair.
    enum Item { ITEM_CARD = 1, ITEM_1000YEN, ITEM_500YEN, ITEM_ROBOT = 5, ITEM_HOTOKE };
    enum BlueLook { BLUE_AT_REST = 1, BLUE_WALLET_OUT };
    enum Pattern { PATTERN_HOTOKE = 1, PATTERN_ROBOT };

    static constexpr int CHECKPOINT_CHANGED = 1;
    static constexpr int ZOOM_SAIFU_TAP_CNT_MAX = 2;

    void setUp() override {
        initAllClips(*this);
        gotoFrame(normal_blue, BLUE_AT_REST);
        hideAll({hitArea_back, hitArea_zoomed_saifu});
        bindTaps({{hitArea_back, EVENT_ZOOM_CLOSE},
                  {hitArea_zoom, EVENT_ZOOM_OPEN},
                  {hitArea_zoomed_saifu, EVENT_ZOOMED_SAIFU_TAP},
                  {hitArea_boy, EVENT_BOY_TAP},
                  {hitArea_ojo, EVENT_OJO_TAP}});
    }

    void setOp() override {
        hideAll({normal_blue, normal_ojo});
        playSE("SE_WALK2");
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_blue, normal_ojo});
        // From this checkpoint on the wallet is spent. Its area goes, so that it cannot be tapped
        // open, and the count jumps to 2, at which takeFromWallet refuses to hand anything out
        // again.
        if (checkpoint() >= CHECKPOINT_CHANGED) {
            hitArea_zoom->hide();
            zoomSaifuTapCnt = ZOOM_SAIFU_TAP_CNT_MAX;
        }
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_BOY_TAP: return showBubble(fukidashi_boy);
            case EVENT_OJO_TAP: return showBubble(fukidashi_ojo);
            case EVENT_ZOOM_OPEN:
                // The result is tested first, so that a refused opening makes no sound and leaves
                // the pose alone. The pose is undone in the callback given to addZoom.
                if (!wallet.open()) return;
                playSE("SE_OPEN_CLOTH");
                return gotoFrame(normal_blue, BLUE_WALLET_OUT);
            case EVENT_ZOOMED_SAIFU_TAP: return takeFromWallet();
            case EVENT_ZOOM_CLOSE:
                if (!wallet.isReady()) return;
                playSE("SE_BUTTON");
                return wallet.close();
        }
    }

    void onGameFrame() override {
        if (zoom_saifu->visible()) soundControler(zoom_saifu->currentLabel());
    }

    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        // The note is the last thing in the wallet, so receiving it closes the zoom without a tap
        // on the back area. The card leaves it open, because the note is still to be taken.
        if (itemNo == ITEM_1000YEN && wallet.isReady()) wallet.close();
    }

    bool onDrop(const Drop& drop) override {
        if (wallet.isOpen()) return false;
        switch (drop.item) {
            case ITEM_CARD:
            case ITEM_1000YEN:
                if (!drop.on(swipeHitArea_ryogaeki)) return false;
                drop.item == ITEM_CARD ? gotoBad(1) : changeNote();
                return true;
            // The area is tested first, because drawCapsule starts the animation as soon as it is
            // called. A coin dropped elsewhere, or after both draws, gives false.
            case ITEM_500YEN: return drop.on(swipeHitArea_gacha) && drawCapsule();
            case ITEM_ROBOT:
            case ITEM_HOTOKE: return giveToy(drop);
            default: return false;
        }
    }

    void showBubble(const ClipRef& bubble) {
        if (wallet.isOpen() || bubble->visible()) return;
        playFromSecondFrame(bubble);
        playSE("SE_PAPA");
    }

    void closeBubbles() {
        for (const ClipRef& bubble : {fukidashi_ojo, fukidashi_boy}) {
            // A bubble at or past CLOSE is left to finish, since a jump back would start its
            // closing again.
            if (bubble->visible() && bubble->currentFrame() < bubble->frameOf("CLOSE"))
                bubble->gotoAndPlay("CLOSE");
        }
    }

    /// The card first, then the note under it.
    void takeFromWallet() {
        if (!wallet.isReady() || zoomSaifuTapCnt >= ZOOM_SAIFU_TAP_CNT_MAX) return;
        // With a count of 0 this tap takes the card and the count becomes 1; with 1 it takes the
        // note and the count becomes 2. The tap area is hidden only for the note, as the card
        // still has something under it.
        const bool isNote = zoomSaifuTapCnt > 0;
        if (isNote) hitArea_zoomed_saifu->hide();
        playSE("SE_SASA");
        runAction(isNote ? zoom_anim_1000yen : zoom_anim_card, {zoom_saifu}, [this, isNote] {
            ++zoomSaifuTapCnt;
            zoom_saifu->child(isNote ? "mc.money" : "mc.card")->hide();
            if (isNote) hitArea_zoom->hide();
            getItem(isNote ? ITEM_1000YEN : ITEM_CARD);
        });
    }

    void changeNote() {
        playSE("SE_SASA");
        closeFooter();
        runAction(anim_ryogaeki, {idle_ryogaeki}, [this] {
            // One call covers both coins, because ITEM_500YEN is the paired item. The checkpoint
            // follows it, so it is not set before the change is complete.
            getItem(ITEM_500YEN);
            setCheckpoint(CHECKPOINT_CHANGED);
        });
    }

    bool drawCapsule() {
        if (gachaPlayFlg == draws.size()) return false;
        playSE("SE_SASA");
        closeFooter();
        // The index moves on only when the clip has ended, and the post-increment hands out the
        // toy of the draw just shown. The first coin gives draws[0].toy, ITEM_HOTOKE, and leaves
        // the index at 1; the second gives ITEM_ROBOT and leaves 2, the size of the list, which
        // refuses further coins.
        runAction(draws[gachaPlayFlg].clip, {idle_gacha_body, idle_gacha_handle},
                  [this] { getItem(draws[gachaPlayFlg++].toy); });
        return true;
    }

    bool giveToy(const Drop& drop) {
        const bool isRobot = drop.item == ITEM_ROBOT;
        if (drop.on(swipeHitArea_boy)) {
            isRobot ? gotoClear() : gotoBad(3);
            return true;
        }
        if (!drop.on(swipeHitArea_ojo) && !drop.on(swipeHitArea_blue)) return false;
        // Set before gotoBad, which reads it to pick the clip and the pattern of ending 2.
        isSwipeOjoRobot = isRobot;
        gotoBad(2);
        return true;
    }

    void gotoBad(int number) {
        closeBubbles();
        playSE(number == 3 ? "SE_WALK" : "SE_SASA");
        switch (number) {
            case 1: hideAll({normal_blue, idle_ryogaeki}); return playBadToSilence(1, bad1Anim, seconds(1.5));
            case 2:
                hideAll({normal_ojo, normal_blue});
                resultAnimPatern = isSwipeOjoRobot ? PATTERN_ROBOT : PATTERN_HOTOKE;
                return playBadToSilence(2, isSwipeOjoRobot ? bad2Anim_robot : bad2Anim_hotoke, seconds(1));
            case 3: hideAll({normal_blue, normal_boy}); return playBadToSilence(3, bad3Anim, seconds(0.5));
        }
    }

    /// The sounds stop with the clip: at its last frame, or, as it plays on past its label, after the wait.
    void playBadToSilence(int number, const ClipRef& clip, int waitFrames) {
        playBad(number, clip, labelOrLastFrame(), [this, clip, waitFrames] {
            if (clip->isOnLastFrame()) stopAllSE();
            wait(waitFrames, [this] { reportInSilence(); });
        });
    }

    void gotoClear() {
        closeBubbles();
        hideAll({normal_blue, normal_boy});
        playSE("SE_SASA");
        playClear(clearAnim1, lastFrame(), [this] {
            // The lady stays in view through the first clip and is hidden only as the second takes
            // over.
            hideAll({clearAnim1, normal_ojo});
            playSE("SE_WALK");
            playAndAwait(clearAnim2, lastFrame(), reportAfter(seconds(1.5)));
        });
    }

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim_hotoke, bad2Anim_robot, bad3Anim, clearAnim1, clearAnim2, zoom_saifu,
                zoom_anim_card, zoom_anim_1000yen, normal_ojo, normal_boy, normal_blue, fukidashi_ojo, fukidashi_boy,
                idle_ryogaeki, anim_ryogaeki, idle_gacha_body, idle_gacha_handle, hitArea_zoom, hitArea_ojo,
                hitArea_boy, hitArea_back, hitArea_zoomed_saifu, swipeHitArea_boy, swipeHitArea_ojo,
                swipeHitArea_blue, swipeHitArea_ryogaeki, swipeHitArea_gacha)

    struct Draw {
        ClipRef clip;
        Item toy;
    };
    // The order is the order of the draws, so the robot always needs a second coin.
    const std::array<Draw, 2> draws{
        {{child("anim_gacha_first"), ITEM_HOTOKE}, {child("anim_gacha_second"), ITEM_ROBOT}}};
    // Must stay below CHILD_CLIPS: members are initialised in the order of their declaration, and
    // this one is built from three of those clips.
    Zoom& wallet = addZoom({zoom_saifu, hitArea_back, {hitArea_zoomed_saifu}},
                           [this] { gotoFrame(normal_blue, BLUE_AT_REST); });

    int zoomSaifuTapCnt = 0;       ///< Things taken from the wallet.
    std::size_t gachaPlayFlg = 0;  ///< Draws made.
    bool isSwipeOjoRobot = false;  ///< The toy that the lady was given.
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_GACHA)
