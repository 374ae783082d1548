#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

using corvale::McUtil;

/// She wants the picture on the wall, and the shop's postcard of it is sold out. The clerk cannot reach the
/// stock in the staff room; the cleaner keeps his stepladder until his stain is gone, and a rag from the staff
/// room sees to that. With the ladder the clerk restocks, and the new postcard is the picture she can have.
class STAGE_MUSEUM : public PuzzleStage {
public:
    STAGE_MUSEUM() : PuzzleStage("STAGE_MUSEUM") {}

private:
    enum Key {
        EVENT_PICTURE_TAP = 1,
        EVENT_BLUE_TAP = 2,
        EVENT_POSTCARD_NG_TAP = 3,
        EVENT_SKETCH_SET_TAP = 4,
        EVENT_POSTCARD_OK_TAP = 5,
        EVENT_ZOKIN_TAP = 6,
        EVENT_KYATATSU_TAP = 7,
        EVENT_DOOR_TAP = 8,
        EVENT_SOLD_OUT_TAP = 9,
        EVENT_BUTTON_MUSEUM = 10,
        EVENT_BUTTON_BAITEN = 11,
    };
    enum Item { ITEM_SKETCH_SET = 1, ITEM_POST_CARD_OK, ITEM_ZOKIN, ITEM_KYATATSU, ITEM_POST_CARD_NG };
    enum Bad { BAD_BUY = 1, BAD_THIEF, BAD_SKETCH, BAD_WRONG_CARD };
    /// Indices of `setUpAreas`: the exhibition room at x 0, the shop at x −1000.
    enum Area { AREA_MUSEUM = 0, AREA_BAITEN = 1 };
    enum Checkpoint { CHECKPOINT_DOOR_OPEN = 1, CHECKPOINT_KYATATSU = 2 };
    /// Taps are lost for so many ticks after the stage starts and after each change of area.
    static constexpr int INPUT_GATE = 12;
    /// The cleaner rests on frames 1 to 14 of his clip; from "ANIM_KUBIHURI" on he shakes his head.
    static constexpr int CLEANER_REST_END = 14;
    static constexpr int DOOR_AT_REST = 1;

    void setUp() override {
        initAllClips(*this);
        hideAll({idle_door_opened, idle_post_card_ok, normal_buyer_jump, normal_buyer_temae, hitArea_zokin,
                 hitArea_postcard_OK});
        yogore->show();
        for (const ClipRef& still : {normal_cleaner, normal_door_close}) {
            still->gotoAndStop(1);
            McUtil::stopAllClips(still);
        }
        bindTaps({{hitArea_picture, EVENT_PICTURE_TAP},
                  {hitArea_blue, EVENT_BLUE_TAP},
                  {hitArea_postcard_NG, EVENT_POSTCARD_NG_TAP},
                  {hitArea_sketch_set, EVENT_SKETCH_SET_TAP},
                  {hitArea_postcard_OK, EVENT_POSTCARD_OK_TAP},
                  {hitArea_zokin, EVENT_ZOKIN_TAP},
                  {hitArea_kyatatsu, EVENT_KYATATSU_TAP},
                  {hitArea_door, EVENT_DOOR_TAP},
                  {hitArea_sold_out, EVENT_SOLD_OUT_TAP}});
        setUpAreas({.list = {{.x = 0, .buttons = {button_baiten}}, {.x = -1000, .buttons = {button_museum}}},
                    .keys = {{button_museum, EVENT_BUTTON_MUSEUM}, {button_baiten, EVENT_BUTTON_BAITEN}},
                    .press = Areas::Press::Darkens,
                    .inputGate = INPUT_GATE});
        // The buttons wait for play; the gate counts from the stage's first tick.
        hideAll({button_baiten, button_museum});
        gateInput(INPUT_GATE);
        onLabel(bad1Anim, "STAFF_PLAY", [this] { sendCleaner(bad1Anim_staff, "SE_WALK"); });
        onLabel(bad2Anim, "STAFF_PLAY", [this] { sendCleaner(bad2Anim_staff, "SE_BASHI"); });
    }

    /// The opening has the cleaner of its own.
    void setOp() override {
        hideAll({normal_ojo, normal_blue, normal_cleaner});
        playSE("SE_WALK2");
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue});
        playAnimationAll(normal_cleaner);
        if (checkpoint() >= CHECKPOINT_DOOR_OPEN) {
            hideAll({hitArea_sold_out, hitArea_door, normal_door_close, normal_buyer});
            showAll({idle_door_opened, hitArea_zokin});
            restartAll({normal_buyer_jump});
        }
        if (checkpoint() >= CHECKPOINT_KYATATSU) {
            hideAll({hitArea_kyatatsu, idle_kyatasu, normal_cleaner, hitArea_zokin, idle_zokin, yogore});
            giveSilently(ITEM_KYATATSU);
            anim_cleaner->show();
            anim_cleaner->gotoAndStop(anim_cleaner->totalFrames());
            McUtil::stopAllClips(anim_cleaner);
            isGetableKyatatsu = true;
        }
        enterArea(checkpoint() == CHECKPOINT_DOOR_OPEN ? AREA_BAITEN : AREA_MUSEUM);
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_BLUE_TAP: hitArea_blue->hide(); return gotoBad(BAD_BUY);
            case EVENT_PICTURE_TAP: hitArea_picture->hide(); return gotoBad(BAD_THIEF);
            case EVENT_POSTCARD_NG_TAP: return take({hitArea_postcard_NG, idle_post_card_ng}, ITEM_POST_CARD_NG);
            case EVENT_POSTCARD_OK_TAP: return take({hitArea_postcard_OK, postcardOnRack}, ITEM_POST_CARD_OK);
            case EVENT_SKETCH_SET_TAP: return take({hitArea_sketch_set, idle_sketch_set}, ITEM_SKETCH_SET);
            case EVENT_ZOKIN_TAP: return take({hitArea_zokin, idle_zokin}, ITEM_ZOKIN);
            case EVENT_KYATATSU_TAP: return tapKyatatsu();
            case EVENT_DOOR_TAP: return rattleDoor();
            case EVENT_SOLD_OUT_TAP: return askAboutSoldOut();
            case EVENT_BUTTON_BAITEN: return pressAreaButton(AREA_MUSEUM, AREA_BAITEN);
            case EVENT_BUTTON_MUSEUM: return pressAreaButton(AREA_BAITEN, AREA_MUSEUM);
            default: return;
        }
    }

    /// Each item has one place; the first zone hit decides, and a zone whose other conditions fail refuses.
    bool onDrop(const Drop& drop) override {
        const bool inMuseum = area() == AREA_MUSEUM;
        const bool onEither = drop.on(swipeHitArea_ojo) || drop.on(swipeHitArea_blue);
        switch (drop.item) {
            case ITEM_KYATATSU:
                if (!drop.on(swipeHitArea_buyer) || area() != AREA_BAITEN || !normal_buyer_jump->visible())
                    return false;
                restock();
                return true;
            case ITEM_ZOKIN: {
                const bool onCleaner = drop.on(swipeHitArea_cleaner);
                if (!onCleaner && !drop.on(swipeHitArea_yogore)) return false;
                if (!inMuseum || isGetableKyatatsu || !normal_cleaner->visible()) return false;
                clean(onCleaner);
                return true;
            }
            case ITEM_SKETCH_SET:
                if (!drop.on(swipeHitArea_blue) || !inMuseum) return false;
                gotoBad(BAD_SKETCH);
                return true;
            case ITEM_POST_CARD_NG:
                if (!onEither || !inMuseum) return false;
                gotoBad(BAD_WRONG_CARD);
                return true;
            case ITEM_POST_CARD_OK:
                if (!onEither || !inMuseum) return false;
                gotoClear();
                return true;
            default: return false;
        }
    }

    // The exhibition room

    void take(Clips taken, Item item) {
        hideAll(taken);
        getItem(item);
    }

    /// He lends it once his stain is gone; until then he shakes his head, from rest only.
    void tapKyatatsu() {
        if (isGetableKyatatsu) {
            take({hitArea_kyatatsu, idle_kyatasu}, ITEM_KYATATSU);
            return setCheckpoint(CHECKPOINT_KYATATSU);
        }
        if (!normal_cleaner->visible() || normal_cleaner->currentFrame() > CLEANER_REST_END) return;
        playSE("SE_WINK");
        normal_cleaner->gotoAndPlay("ANIM_KUBIHURI");
    }

    /// The rag given to him starts with his thanks; one dropped on the stain has him go straight to it.
    void clean(bool handedToHim) {
        normal_cleaner->hide();
        yogore->hide();
        stopSE("SE_WINK");
        if (handedToHim) playSE("SE_OPEN_CLOTH");
        runAction(anim_cleaner, {}, [this] { isGetableKyatatsu = true; },
                  actionIn(button_baiten, handedToHim ? 1 : anim_cleaner->frameOf("STAFF_MOVE")));
    }

    // The shop

    void rattleDoor() {
        if (!normal_door_close->visible() || normal_door_close->currentFrame() != DOOR_AT_REST) return;
        normal_door_close->gotoAndPlay(DOOR_AT_REST + 1);
        playSE("SE_GATAN");
    }

    void askAboutSoldOut() {
        if (!normal_buyer->visible()) return;
        hideAll({hitArea_sold_out, normal_buyer, normal_door_close});
        playSE("SE_CHAR_TAP");
        runAction(anim_buyer_sold_out, {}, [this] {
            anim_buyer_sold_out->hide();
            restartAll({normal_buyer_jump});
            showAll({idle_door_opened, hitArea_zokin});
            hitArea_door->hide();
            setCheckpoint(CHECKPOINT_DOOR_OPEN);
        }, actionIn(button_museum));
    }

    /// Up the ladder for the box, then out to the rack: two clips. The first hides itself as it ends.
    void restock() {
        resetSymbol(normal_buyer_jump);
        playSE("SE_PAKA");
        const auto boxReached = [this] {
            return !anim_buyer_kyatatu_2->visible() && anim_buyer_kyatatu_1->isOnLastFrame();
        };
        runAction(anim_buyer_kyatatu_1, {}, [this] {
            hideAll({idle_shelf, idle_sold_out});
            playSE("SE_WALK");
            runAction(anim_buyer_kyatatu_2, {}, [this] {
                restartAll({normal_buyer_temae});
                showAll({idle_shelf, idle_post_card_ok, hitArea_postcard_OK});
            }, {.dims = button_museum, .lowersItemBar = true});
        }, {.dims = button_museum, .lowersItemBar = true, .until = when(boxReached)});
    }

    // Areas

    void pressAreaButton(Area from, Area to) {
        if (area() != from) return;
        playSE("SE_BUTTON");
        changeArea(to);
    }

    // Actions

    /// An action in the area rests on its frame before last, shown; the way out of the area is greyed and
    /// the item bar is down meanwhile.
    static Action actionIn(const ClipRef& areaButton, int fromFrame = 1) {
        return {.rest = Action::Rest::OnFrameBeforeLast,
                .fromFrame = fromFrame,
                .dims = areaButton,
                .lowersItemBar = true};
    }

    // Endings

    /// The cleaner of the ending comes in place of the one standing there.
    void sendCleaner(const ClipRef& staff, const char* sound) {
        playSE(sound);
        hideAll({normal_cleaner, anim_cleaner});
        playAnimationAllFromFirstFrame(staff);
    }

    void gotoBad(Bad number) {
        static constexpr const char* sounds[] = {"", "SE_CHAR_TAP", "SE_GATA", "SE_BOOK", "SE_CHAR_TAP"};
        hideAll({button_baiten, button_museum, normal_blue, normal_ojo});
        if (number == BAD_THIEF) idle_picture->hide();
        playSE(sounds[number]);
        const ClipRef clip = child("bad" + std::to_string(number) + "Anim");
        playBad(number, clip, labelOrLastFrame(), reportAfter(seconds(0.5)));
    }

    void gotoClear() {
        hideAll({button_baiten, button_museum, normal_blue, normal_ojo});
        playSE("SE_CHAR_TAP");
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1.5)));
    }

    bool isGetableKyatatsu = false;  ///< The stain is gone: the ladder may be taken, and the rag is refused.

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad1Anim_staff, bad2Anim_staff,
                button_baiten, button_museum, normal_ojo, normal_blue, normal_cleaner, anim_cleaner, yogore,
                normal_buyer, anim_buyer_sold_out, normal_buyer_jump, anim_buyer_kyatatu_1, anim_buyer_kyatatu_2,
                normal_buyer_temae, normal_door_close, idle_door_opened, idle_zokin, idle_kyatasu, idle_sketch_set,
                idle_picture, idle_sold_out, idle_shelf, idle_post_card_ng, idle_post_card_ok)
    ClipRef postcardOnRack = idle_post_card_ok->child("item");
    CHILD_CLIPS(hitArea_blue, hitArea_picture, hitArea_sketch_set, hitArea_kyatatsu, hitArea_door, hitArea_sold_out,
                hitArea_postcard_NG, hitArea_zokin, hitArea_postcard_OK, swipeHitArea_ojo, swipeHitArea_blue,
                swipeHitArea_cleaner, swipeHitArea_yogore, swipeHitArea_buyer)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_MUSEUM)
