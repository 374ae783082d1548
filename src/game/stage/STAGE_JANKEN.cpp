#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Rock-paper-scissors: the lady throws rock, and Blue, who means to throw paper, must lose. Money from the
/// piggy bank shapes his hand: a coin closes it into rock, a bill pinched between two fingers makes scissors.
/// The referee at the back hands a coin back, but a bill buys him.
class STAGE_JANKEN : public PuzzleStage {
public:
    STAGE_JANKEN() : PuzzleStage("STAGE_JANKEN") {}

private:
    /// Key 1 would be the close area's; the zoom takes that tap itself.
    enum Key { EVENT_ZOOM_OPEN = 2, EVENT_ZOOM_PIG_TAP, EVENT_SHELF_TAP };
    enum Item { ITEM_10YEN = 1, ITEM_1000YEN };
    /// The hand that Blue will throw, and the frame of his bubble that shows it.
    enum Hand { JANKEN_PA = 1, JANKEN_GU, JANKEN_CHOKI };
    enum ShelfFrame { SHELF_SHUT = 1, SHELF_OPEN };
    enum Bad { BAD_PAPER = 1, BAD_DRAWS, BAD_BRIBE };

    static constexpr int ZOOM_PIG_TAP_CNT_MAX = 2;

    void setUp() override {
        initAnimations({anim_fukidashi_10yen, anim_fukidashi_1000yen, anim_bucks_10yen, zoom_pig,
                        zoom_anim_pig_10yen, zoom_anim_pig_1000yen, bad1Anim, bad2Anim, bad3Anim, clearAnim,
                        bad2_after});
        disableTaps({normal_ojo, fukidashi_ojo, normal_blue, fukidashi_blue, normal_bucks, shelf,
                     swipeHitArea_blue, swipeHitArea_fukidashi, swipeHitArea_bucks});
        restartAll({normal_ojo, normal_blue, normal_bucks, fukidashi_ojo});
        gotoFrame(fukidashi_blue, JANKEN_PA);
        gotoFrame(shelf, SHELF_SHUT);
        hideAll({fade, hitArea_zoom, hitArea_zoom_pig, hitArea_back});
        fadeMng.emplace(fade);
        bindTaps({{hitArea_shelf, EVENT_SHELF_TAP},
                  {hitArea_zoom, EVENT_ZOOM_OPEN},
                  {hitArea_zoom_pig, EVENT_ZOOM_PIG_TAP}});
    }

    /// There is no opening: the game begins at once, on a retry too.
    void setOp() override { setDefault(); }

    void setDefault() override {
        offerStartButton(true);
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_SHELF_TAP:
                hitArea_shelf->hide();
                hitArea_zoom->show();
                gotoFrame(shelf, SHELF_OPEN);
                return playSE("SE_PAKA");
            case EVENT_ZOOM_OPEN:
                if (!piggyBank.open()) return;
                playSE("SE_BUTTON");
                hitArea_zoom_pig->setVisible(zoomPigTapCnt < ZOOM_PIG_TAP_CNT_MAX);
                return offerStartButton(false);
            case EVENT_ZOOM_PIG_TAP: return shakePiggyBank();
        }
    }

    /// The coin comes out first, then the bill; after that the piggy bank is empty.
    void shakePiggyBank() {
        if (!piggyBank.isReady() || zoomPigTapCnt >= ZOOM_PIG_TAP_CNT_MAX) return;
        const bool isBill = zoomPigTapCnt > 0;
        if (isBill) hitArea_zoom_pig->hide();
        runAction(isBill ? zoom_anim_pig_1000yen : zoom_anim_pig_10yen, {zoom_pig}, [this, isBill] {
            zoomPigTapCnt = isBill ? 2 : 1;
            if (isBill) hitArea_zoom->hide();
            getItem(isBill ? ITEM_1000YEN : ITEM_10YEN);
        });
    }

    /// The bill's notice closes the zoom.
    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        if (itemNo == ITEM_1000YEN && piggyBank.isReady()) piggyBank.close();
    }

    bool onDrop(const Drop& drop) override {
        if (piggyBank.isOpen()) return false;
        const bool onBlue = drop.on(swipeHitArea_blue) || drop.on(swipeHitArea_fukidashi);
        switch (drop.item) {
            case ITEM_10YEN:
                if (onBlue) return putInHand(JANKEN_GU);
                if (!drop.on(swipeHitArea_bucks)) return false;
                playSE("SE_CHAR_TAP");
                runAction(anim_bucks_10yen, {normal_bucks}, [this] { getItem(ITEM_10YEN); },
                          {.dimsStartButton = true});
                return true;
            case ITEM_1000YEN:
                if (onBlue) return putInHand(JANKEN_CHOKI);
                if (!swipeHitArea_bucks->visible() || !drop.on(swipeHitArea_bucks)) return false;
                swipeHitArea_bucks->hide();
                gotoBad(BAD_BRIBE);
                return true;
            default: return false;
        }
    }

    /// Blue's hand closes round the coin or pinches the bill; the money that was in it comes back.
    bool putInHand(Hand hand) {
        playSE("SE_SASA");
        const ClipRef& clip = hand == JANKEN_GU ? anim_fukidashi_10yen : anim_fukidashi_1000yen;
        runAction(clip, {fukidashi_blue, normal_blue},
                  [this, hand] {
                      if (jankenFlg == JANKEN_GU) getItem(ITEM_10YEN);
                      if (jankenFlg == JANKEN_CHOKI) getItem(ITEM_1000YEN);
                      jankenFlg = hand;
                      gotoFrame(fukidashi_blue, jankenFlg);
                  },
                  {.dimsStartButton = true});
        return true;
    }

    bool goToStartGame() override {
        if (!acceptStart()) return false;
        switch (jankenFlg) {
            case JANKEN_PA: gotoBad(BAD_PAPER); break;
            case JANKEN_GU: gotoBad(BAD_DRAWS); break;
            default: gotoClear(); break;
        }
        return true;
    }

    void gotoBad(Bad number) {
        switch (number) {
            case BAD_PAPER:
                hideAll({normal_ojo, normal_blue, fukidashi_ojo, fukidashi_blue});
                return playBad(number, bad1Anim, lastFrame(), reportAfter(seconds(1.5)));
            case BAD_DRAWS:
                hideAll({normal_ojo, normal_blue, fukidashi_ojo, fukidashi_blue});
                return playBad(number, bad2Anim, label("FADE_START"),
                               after(seconds(1), [this] { playDusk(); }));
            case BAD_BRIBE:
                hideAll({normal_ojo, fukidashi_ojo, normal_bucks});
                return playBad(number, bad3Anim, label("GOTO_RESULT"), [this] { report(); });
        }
    }

    /// The draws go on till evening: the scene changes under the cover, and the crows call once it is gone.
    void playDusk() {
        playEpilogue({.onCovered =
                          [this] {
                              hideAll({bad2Anim, normal_bucks});
                              bad2_after->show();
                              playAndAwait(bad2_after, never(), {});
                          },
                      .onUncovered =
                          [this] {
                              playSE("SE_KARASU");
                              wait(seconds(3), [this] { report(); });
                          },
                      .music = mainMusicAtReport()});
    }

    void gotoClear() {
        hideAll({normal_ojo, normal_blue, normal_bucks, fukidashi_ojo, fukidashi_blue});
        playClear(clearAnim, lastFrame(), [this] { report(); });
    }

    CHILD_CLIPS(normal_ojo, fukidashi_ojo, normal_blue, fukidashi_blue, anim_fukidashi_10yen, anim_fukidashi_1000yen,
                normal_bucks, anim_bucks_10yen, shelf, zoom_pig, zoom_anim_pig_10yen, zoom_anim_pig_1000yen, bad1Anim,
                bad2Anim, bad3Anim, clearAnim, bad2_after, fade, hitArea_shelf, hitArea_zoom, hitArea_zoom_pig,
                hitArea_back, swipeHitArea_blue, swipeHitArea_fukidashi, swipeHitArea_bucks)

    Zoom& piggyBank = addZoom({zoom_pig, hitArea_back, {hitArea_zoom_pig}, {}, /*closedByBack=*/true},
                              [this] { offerStartButton(true); });

    Hand jankenFlg = JANKEN_PA;
    int zoomPigTapCnt = 0;  ///< Pieces of money taken out of the piggy bank.
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_JANKEN)
