#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The transfer student: Yellow, in a school uniform, waits in the corridor to join the lady's class. The
/// welcome poster hidden under the class diary goes up on the corridor wall, he takes his dumbbell out, and
/// the vase that then breaks brings the class out to meet him. The stage has two areas of its own, the
/// classroom and the corridor, joined by two buttons.
class STAGE_TENKOSEI : public PuzzleStage {
public:
    STAGE_TENKOSEI() : PuzzleStage("STAGE_TENKOSEI") {}

private:
    enum Key {
        EVENT_DOOR_TAP = 1,
        EVENT_BAD_POSTER_TAP = 2,
        EVENT_KABIN_TAP = 3,
        EVENT_YELLOW_TAP = 4,
        EVENT_ZOOM_CLOSE = 10,
        EVENT_ZOOM_OPEN = 11,
        EVENT_ZOOM_POSTER_TAP = 12,
        EVENT_ZOOM_FUSEN_TAP = 13,
        EVENT_BUTTON_KYOSHITSU = 20,
        EVENT_BUTTON_ROKA = 21,
    };
    enum Item { ITEM_POSTER = 1 };
    enum Area { AREA_KYOSHITSU = 0, AREA_ROKA = 1 };
    enum Bad { BAD_DOOR = 1, BAD_FLYER, BAD_FUSEN, BAD_KABIN };

    static constexpr double AREA_X_KYOSHITSU = 0;
    static constexpr double AREA_X_ROKA = -1540;

    void setUp() override {
        initAnimations({openingAnim, op_yellow, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim,
                        bad1Anim_dummbell, bad2Anim_dummbell, bad4Anim_dummbell, bad2_after, clear_after,
                        zoom_desk, zoom_anim_poster_get, anim_yellow_tap, normal_yellow_dumbbell,
                        anim_poster_setting});
        disableTaps({back_after, normal_teacher, normal_ojo, normal_osana, mob, kyotaku, nisshi, normal_yellow,
                     door, door_teacher, kabin, poster_bad, swipeHitArea_poster});
        hideAll({back_after, fade, normal_teacher, normal_ojo, normal_osana, mob, moji, kyotaku, nisshi,
                 normal_yellow});
        fadeMng.emplace(fade);
        bindTaps({{hitArea_door, EVENT_DOOR_TAP},
                  {hitArea_bad_poster, EVENT_BAD_POSTER_TAP},
                  {hitArea_kabin, EVENT_KABIN_TAP},
                  {hitArea_yellow, EVENT_YELLOW_TAP},
                  {closeBtn, EVENT_ZOOM_CLOSE},
                  {hitArea_zoom, EVENT_ZOOM_OPEN},
                  {hitArea_zoom_poster, EVENT_ZOOM_POSTER_TAP},
                  {hitArea_zoom_fusen, EVENT_ZOOM_FUSEN_TAP}});
        setUpAreas({.list = {{.x = AREA_X_KYOSHITSU, .buttons = {button_roka}},
                             {.x = AREA_X_ROKA, .buttons = {button_kyoshitsu}}},
                    .keys = {{button_kyoshitsu, EVENT_BUTTON_KYOSHITSU}, {button_roka, EVENT_BUTTON_ROKA}},
                    .press = Areas::Press::Scales});
        hideAll({button_roka, button_kyoshitsu});

        // The endings move the view by their labels, while the area buttons stay away.
        onLabel(bad1Anim, "GOTO_LEFT", [this] { moveToArea(AREA_KYOSHITSU); });
        onLabel(bad1Anim_dummbell, "GOTO_LEFT", [this] { moveToArea(AREA_KYOSHITSU); });
        onLabel(bad3Anim, "GOTO_RIGHT", [this] { moveToArea(AREA_ROKA); });
    }

    /// The teacher announces a transfer student; under the cover the view goes out to the corridor, where he
    /// waits.
    void setOp() override {
        playSE("SE_ZAWAZAWA");
        playSE("SE_CHORK");
        playAnimationAllFromFirstFrame(op_yellow);
        soundAlongside({op_yellow});
        onLabel(openingAnim, "GOTO_ROKA", [this] {
            moveToArea(AREA_ROKA);
            stopSE("SE_ZAWAZAWA");
        });
        playOpening(openingAnim);
    }

    void setDefault() override { setDefault(checkpoint()); }

    /// The stage keeps no checkpoint, so every attempt begins alike, in the corridor, whether or not the
    /// opening got there. A value left over from elsewhere means the same: the scene is never left empty.
    void setDefault(int /*stepTemp*/) {
        hideAll({openingAnim, op_yellow});
        showAll({moji, kyotaku, nisshi});
        restartAll({normal_teacher, normal_yellow, normal_ojo, normal_osana, mob});
        enterArea(AREA_ROKA);
        beginPlay();
    }

    void onTap(int key) override {
        if (area() == AREA_ROKA) return onCorridorTap(key);
        onClassroomTap(key);
    }

    void onCorridorTap(int key) {
        switch (key) {
            case EVENT_KABIN_TAP:
                hitArea_kabin->hide();
                return isSetClearPoster && hasDumbbell ? gotoClear() : gotoBad(BAD_KABIN);
            case EVENT_DOOR_TAP:
                playSE("SE_DOOR_OPEN");
                hitArea_door->hide();
                return gotoBad(BAD_DOOR);
            case EVENT_BAD_POSTER_TAP:
                hitArea_bad_poster->hide();
                playSE("SE_CHAR_TAP");
                return gotoBad(BAD_FLYER);
            case EVENT_YELLOW_TAP: return takeOutDumbbell();
            case EVENT_BUTTON_KYOSHITSU:
                playSE("SE_BUTTON");
                changeArea(AREA_KYOSHITSU);
                return;
        }
    }

    void onClassroomTap(int key) {
        switch (key) {
            case EVENT_ZOOM_OPEN:
                if (!deskZoom.open()) return;
                playSE("SE_BUTTON");
                button_roka->hide();
                return;
            case EVENT_ZOOM_POSTER_TAP: return pullOutPoster();
            case EVENT_ZOOM_FUSEN_TAP:
                if (!deskZoom.isReady()) return;
                hitArea_zoom_fusen->hide();
                return gotoBad(BAD_FUSEN);
            case EVENT_ZOOM_CLOSE:
                if (!deskZoom.isReady()) return;
                playSE("SE_BUTTON");
                deskZoom.close();
                return;
            case EVENT_BUTTON_ROKA:
                if (deskZoom.isOpen()) return;
                playSE("SE_BUTTON");
                changeArea(AREA_ROKA);
                return;
        }
    }

    /// The poster comes out from under the diary in place of the zoom, which closes with the notice.
    void pullOutPoster() {
        if (!deskZoom.isReady()) return;
        hideAll({hitArea_zoom, hitArea_zoom_poster});
        playSE("SE_PAPER");
        holdAction(zoom_anim_poster_get, {zoom_desk}, [this] {
            getItemUnderLock(ITEM_POSTER);
            isGetPoster = true;
        });
    }

    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        if (itemNo != ITEM_POSTER) return;
        zoom_anim_poster_get->hide();
        zoom_desk->show();
        if (!isMachFrame(zoom_desk, "OPEN_END")) return;
        hideAll({closeBtn, fusen, siryo, poster});
        deskZoom.close();
    }

    void takeOutDumbbell() {
        playSE("SE_CHAR_TAP");
        hideAll({hitArea_yellow, normal_yellow});
        runAction(anim_yellow_tap, {}, [this] {
            restartAll({normal_yellow_dumbbell});
            hasDumbbell = true;
            teeterWhenReady();
        }, {.dims = button_kyoshitsu});
    }

    bool onDrop(const Drop& drop) override {
        if (area() != AREA_ROKA || deskZoom.isOpen()) return false;
        if (drop.item != ITEM_POSTER || !swipeHitArea_poster->visible() || !drop.on(swipeHitArea_poster))
            return false;
        swipeHitArea_poster->hide();
        normal_yellow->gotoAndPlay("WELCOMED");  // no more wondering whether he is welcome
        playSE("SE_PAPER");
        runAction(anim_poster_setting, {}, [this] {
            isSetClearPoster = true;
            teeterWhenReady();
        }, {.rest = Action::Rest::OnLastFrame, .dims = button_kyoshitsu});
        return true;
    }

    /// Welcomed and lifting beside it, he sets the vase teetering: the moment to knock it over has come.
    void teeterWhenReady() {
        if (isSetClearPoster && hasDumbbell) kabin->gotoAndPlay("TEETER");
    }

    /// What every ending does first: he leaves his place to the ending's clip.
    void beginEnding() {
        hideAll({button_roka, button_kyoshitsu});
        yellowFrame = normal_yellow_dumbbell->currentFrame();
        normal_yellow_dumbbell->stop();
        hideAll({normal_yellow_dumbbell, normal_yellow, anim_yellow_tap});
    }

    void gotoBad(Bad number) {
        beginEnding();
        switch (number) {
            case BAD_DOOR:
                hideAll({door, normal_ojo, normal_osana, mob, normal_teacher});
                return playEnding(number, hasDumbbell ? bad1Anim_dummbell : bad1Anim, seconds(0.5));
            case BAD_FLYER:
                return playBad(number, hasDumbbell ? bad2Anim_dummbell : bad2Anim, label("FADE_START"),
                               after(seconds(1), [this] { playBreadBreak(); }));
            case BAD_FUSEN:
                // The zoom is drawn on in the ending's clip, and is gone for good.
                hideAll({zoom_desk, hitArea_back, hitArea_zoom_poster, normal_osana, normal_teacher, door_teacher});
                playSE("SE_MEKURI");
                return playEnding(number, bad3Anim, seconds(1));
            case BAD_KABIN:
                hideAll({kabin, door, door_teacher});  // he comes out to see
                return playEnding(number, hasDumbbell ? bad4Anim_dummbell : bad4Anim, seconds(1));
        }
    }

    /// Bad endings 1, 3 and 4 end on their "GOTO_RESULT" at once, or a while after their last frame. In the
    /// dumbbell variants he lifts on from where he was.
    void playEnding(Bad number, const ClipRef& clip, int delay) {
        playBad(number, clip, labelOrLastFrame(), [this, clip, delay] {
            isMachFrame(clip, "GOTO_RESULT") ? report() : wait(delay, [this] { report(); });
        });
        if (hasDumbbell && (number == BAD_DOOR || number == BAD_KABIN)) clip->child("yel")->gotoAndPlay(yellowFrame);
    }

    /// He runs off for the limited bread, and eats it in the yard as the bell rings.
    void playBreadBreak() {
        playEpilogue({.onCovered = [this] { showAll({bad2_after, back_after}); },
                      .onUncovering =
                          [this] { playAndAwait(bad2_after, label("GOTO_RESULT"), [this] { report(); }); }});
    }

    void gotoClear() {
        beginEnding();
        hideAll({kabin, door, door_teacher});
        playClear(clearAnim, lastFrame(), after(seconds(1), [this] { playPunishment(); }));
    }

    /// Sent out to the corridor together: at her butler's side after all.
    void playPunishment() {
        playClearEpilogue({.onCovered = [this] { showAll({clear_after, back_after}); },
                           .onUncovering = [this] { playAndAwait(clear_after, never(), {}); },
                           .onUncovered = [this] { wait(seconds(4), [this] { report(); }); }});
    }

    CHILD_CLIPS(openingAnim, op_yellow, bad1Anim, bad2Anim, bad3Anim, bad4Anim, clearAnim, bad1Anim_dummbell,
                bad2Anim_dummbell, bad4Anim_dummbell, bad2_after, clear_after, back_after, fade, zoom_desk)
    ClipRef closeBtn = zoom_desk->child("mc.closeBtn");
    ClipRef fusen = zoom_desk->child("mc.fusen");
    ClipRef siryo = zoom_desk->child("mc.siryo");
    ClipRef poster = zoom_desk->child("mc.poster");
    CHILD_CLIPS(zoom_anim_poster_get, normal_teacher, normal_ojo, normal_osana, mob, moji, kyotaku, nisshi,
                normal_yellow, anim_yellow_tap, normal_yellow_dumbbell, door, door_teacher, kabin, poster_bad,
                anim_poster_setting, hitArea_door, hitArea_bad_poster, hitArea_kabin, hitArea_yellow, hitArea_zoom,
                hitArea_back, hitArea_zoom_poster, hitArea_zoom_fusen, swipeHitArea_poster, button_roka,
                button_kyoshitsu)

    Zoom& deskZoom = addZoom({zoom_desk, hitArea_back, {hitArea_zoom_poster, hitArea_zoom_fusen}, {},
                              /*closedByBack=*/true},
                             [this] { showAreaButtons(); });

    bool isGetPoster = false;       ///< The poster has been handed out.
    bool isSetClearPoster = false;  ///< The poster is up in the corridor.
    bool hasDumbbell = false;       ///< He holds the dumbbell.
    int yellowFrame = 1;            ///< Where his lifting was when an ending began.
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_TENKOSEI)
