/*
 * Runs a puzzle set in two areas, where the player prepares three conditions and then presses
 * start. onTap passes a tap to the handler of the current area. The backstage animations set
 * isWarugakiRemoved and isRepairedDress when they end, while wear keeps isWearClothes in step with
 * the pictures. cartainFlg orders the two rope pulls that lead to the costume. goToStartGame reads
 * the three flags and chooses an ending, but two wrong taps, on the sewing things too early or on
 * the switch, go straight to gotoBad.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The school play. Backstage, a naughty boy in the witch's costume keeps the princess's torn gown to himself
/// until the refreshments tempt him away; then Green can mend it. On the stage, the curtain rope pulled once
/// uncovers a switch, pulled again the prop chest with a spare witch's costume, which Green puts on to take
/// the boy's part. The start button raises the curtain on whatever has been made ready.
class STAGE_GEKI : public PuzzleStage {
public:
    STAGE_GEKI() : PuzzleStage("STAGE_GEKI") {}

    bool goToStartGame() override {
        // Asked first, so that a refused start leaves the area buttons as they are.
        if (!acceptStart()) return false;
        hideAll({button_gakuya, button_stage});
        // While the boy is there the result is BAD_RAGGED, whatever else is ready. With him gone,
        // a costume worn beside a torn gown gives BAD_RAGGED too, and no costume gives
        // BAD_NO_WITCH, whether the gown is mended or not. That leaves the last branch just one
        // case: boy gone, gown mended, costume on.
        if (!isWarugakiRemoved || (!isRepairedDress && isWearClothes)) {
            wait(START_WAIT_FRAMES, [this] { gotoBad(BAD_RAGGED); });
        } else if (!isWearClothes) {
            wait(START_WAIT_FRAMES, [this] { gotoBad(BAD_NO_WITCH); });
        } else {
            wait(CLEAR_WAIT_FRAMES, [this] { gotoClear(); });
        }
        return true;
    }

private:
    enum Key {
        EVENT_SASHIIRE_TAP = 1,
        EVENT_SAIHO_TAP = 2,
        EVENT_BLUE_BACK_TAP = 3,
        EVENT_BLUE_FRONT_TAP = 4,
        EVENT_HIMO_TAP = 10,
        EVENT_SWITCH_TAP = 11,
        EVENT_BOX_TAP = 12,
        EVENT_BUTTON_GAKUYA = 20,
        EVENT_BUTTON_STAGE = 21,
    };
    enum Item { ITEM_CLOTH = 1 };
    /// In the order of the areas given to `setUpAreas`.
    enum Area { AREA_GAKUYA, AREA_STAGE };
    enum Bad { BAD_RAGGED = 1, BAD_NO_WITCH, BAD_SEWING, BAD_SWITCH };
    /// The rope: each pull runs, then is done.
    enum Rope { ROPE_UNPULLED, ROPE_FIRST_PULL, ROPE_FIRST_DONE, ROPE_SECOND_PULL, ROPE_SECOND_DONE };
    enum ChestFrame { CHEST_SHUT = 1, CHEST_OPEN };
    enum SewingFrame { SEWING_BEFORE = 1, SEWING_AFTER };
    enum GreenFrame { GREEN_OWN_CLOTHES = 1, GREEN_COSTUME };
    // Tells apart the two pictures of BAD_NO_WITCH, by the state of the gown.
    enum BadTwoPattern { PATTERN_TORN = 1, PATTERN_MENDED };

    static constexpr int OPENING_WAIT_FRAMES = 10;
    static constexpr int START_WAIT_FRAMES = 12;
    static constexpr int CLEAR_WAIT_FRAMES = 24;
    static constexpr double X_GAKUYA = 0;
    static constexpr double X_STAGE = -1500;

    void setUp() override {
        initAnimations({openingAnim, normal_ojo, kurofuku, mobs, anim_cartain_move, normal_warugaki, normal_green,
                        anim_warugaki_removed, anim_repair_dress, anim_repair_dress_majo, bad1Anim_warugaki,
                        bad1Anim_green, bad2Anim, bad2Anim_repaired, bad3Anim, bad3Anim_majo, bad4Anim, clearAnim,
                        clear_after});
        disableTaps({switch_haikei, box, desk, normal_dress, sashiire, saiho, repaired_green,
                     swipeHitArea_blue_back, swipeHitArea_blue_front});
        // These wait for their moment: the switch area appears after the first pull, the chest
        // area after the second, and repaired_green after the mending.
        hideAll({normal_dress, repaired_green, hitArea_switch, hitArea_box, fade});
        restartAll({kurofuku, mobs, normal_warugaki, normal_green});
        showAll({anim_cartain_move, desk, sashiire, saiho, switch_haikei, box});
        anim_cartain_move->child("rope_resting")->play();  // the tassel's glint while the curtain stands closed
        // Gives the flag and both figures of Green the same starting state, including
        // repaired_green, which is still hidden.
        wear(false);
        fadeMng.emplace(fade);
        // The refreshments answer on two areas with one key, so sendTheBoyOff has to hide both.
        bindTaps({{hitArea_sashiire, EVENT_SASHIIRE_TAP},
                  {hitArea_sashiire_bord, EVENT_SASHIIRE_TAP},
                  {hitArea_saiho, EVENT_SAIHO_TAP},
                  {hitArea_green_back, EVENT_BLUE_BACK_TAP},
                  {hitArea_green_front, EVENT_BLUE_FRONT_TAP},
                  {hitArea_himo, EVENT_HIMO_TAP},
                  {hitArea_switch, EVENT_SWITCH_TAP},
                  {hitArea_box, EVENT_BOX_TAP}});
        // The start button is offered on the stage only.
        setUpAreas({.list = {{.x = X_GAKUYA, .buttons = {button_stage}, .offersStart = false},
                             {.x = X_STAGE, .buttons = {button_gakuya}, .offersStart = true}},
                    .keys = {{button_gakuya, EVENT_BUTTON_GAKUYA}, {button_stage, EVENT_BUTTON_STAGE}}});
        // Comes after setUpAreas, because the area number is an index into the list given there.
        enterArea(AREA_STAGE);
        // The sewing ending leaves normal_green standing when its clip starts. He is hidden only
        // when the clip reaches this label, so that he is not seen twice.
        for (const ClipRef& clip : {bad3Anim, bad3Anim_majo})
            onLabel(clip, "GREEN_VISIBLE", [this] { normal_green->hide(); });
    }

    void setOp() override {
        offerStartButton(false);
        button_gakuya->hide();
        playOpening(openingAnim, OPENING_WAIT_FRAMES);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo});
        offerStartButton(true);
        showAreaButtons();
        beginPlay();
    }

    void onTap(int key) override {
        if (area() == AREA_GAKUYA) return tapBackstage(key);
        tapStage(key);
    }

    void tapBackstage(int key) {
        switch (key) {
            case EVENT_SASHIIRE_TAP: return sendTheBoyOff();
            case EVENT_SAIHO_TAP:
                // Hidden on both paths, so the sewing things act once: as a bad ending while the
                // boy is there, as the mending after that.
                hitArea_saiho->hide();
                if (!isWarugakiRemoved) return gotoBad(BAD_SEWING);
                return mendTheGown();
            case EVENT_BLUE_BACK_TAP:
                // Until the gown is mended Green stands at the back, and afterwards in front. The
                // two cases test isRepairedDress in opposite ways, so only the area where he now
                // stands gives the costume back.
                if (!isWearClothes || isRepairedDress) return;
                wear(false);
                return getItem(ITEM_CLOTH);
            case EVENT_BLUE_FRONT_TAP:
                if (!isWearClothes || !isRepairedDress) return;
                wear(false);
                return getItem(ITEM_CLOTH);
            case EVENT_BUTTON_STAGE: playSE("SE_BUTTON"); changeArea(AREA_STAGE); return;
        }
    }

    void tapStage(int key) {
        switch (key) {
            case EVENT_HIMO_TAP:
                // A tap while a pull is running matches neither state and does nothing. The rope
                // keeps its area after the first pull, since it is needed again, and loses it with
                // the second, the last one.
                if (cartainFlg == ROPE_UNPULLED) return pullTheRope(ROPE_FIRST_PULL, "MOVE_1", "MOVE_END_1");
                if (cartainFlg == ROPE_FIRST_DONE) {
                    hitArea_himo->hide();
                    return pullTheRope(ROPE_SECOND_PULL, "MOVE_2", "MOVE_END_2");
                }
                return;
            case EVENT_SWITCH_TAP: hitArea_switch->hide(); return gotoBad(BAD_SWITCH);
            case EVENT_BOX_TAP:
                // Hidden before the item is given, so the chest yields one costume. After that it
                // comes back only by taking it off Green.
                hitArea_box->hide();
                box->gotoAndStop(CHEST_OPEN);
                return getItem(ITEM_CLOTH);
            case EVENT_BUTTON_GAKUYA: playSE("SE_BUTTON"); changeArea(AREA_GAKUYA); return;
        }
    }

    bool onDrop(const Drop& drop) override {
        // A second costume is refused while one is worn, and so is a drop on the stage, where
        // Green is not to be dressed. The drop area then follows him from back to front once the
        // gown is mended.
        if (drop.item != ITEM_CLOTH || isWearClothes || area() != AREA_GAKUYA) return false;
        const bool fits = isRepairedDress ? drop.on(swipeHitArea_blue_front) : drop.on(swipeHitArea_blue_back);
        if (!fits) return false;
        wear(true);
        playSE("SE_OPEN_CLOTH");
        return true;
    }

    /// Green puts the costume on, or takes it off, wherever he stands.
    void wear(bool costume) {
        isWearClothes = costume;
        const ClipRef own = normal_green->child("normal");
        const ClipRef witch = normal_green->child("majo");
        own->setVisible(!costume);
        witch->setVisible(costume);
        // Set even while this figure is hidden: a costume put on before the mending is then still
        // on him when he appears in front.
        repaired_green->gotoAndStop(costume ? GREEN_COSTUME : GREEN_OWN_CLOTHES);
    }

    /// Each pull stops where its part of the curtain's movement ends.
    void pullTheRope(Rope running, const char* from, const char* end) {
        // The running state is set before the movement starts. It makes onTap ignore the rope
        // meanwhile, and the callback reads it to tell which pull has ended.
        cartainFlg = running;
        dimButton(button_gakuya, true);
        dimStartButton(true);
        anim_cartain_move->gotoAndPlay(anim_cartain_move->frameOf(from));
        playSE("SE_MUSUBU");
        actUntil(anim_cartain_move, label(end), [this] {
            // Both pulls lie on one clip, which would otherwise play on past the label into what
            // follows.
            anim_cartain_move->stop();
            const bool wasFirst = cartainFlg == ROPE_FIRST_PULL;
            (wasFirst ? hitArea_switch : hitArea_box)->show();
            // The first pull ends in ROPE_FIRST_DONE, the only state from which the second can
            // start. ROPE_SECOND_DONE accepts no more pulls.
            cartainFlg = wasFirst ? ROPE_FIRST_DONE : ROPE_SECOND_DONE;
            dimButton(button_gakuya, false);
            dimStartButton(false);
        });
    }

    void sendTheBoyOff() {
        playSE("SE_SASA");
        hideAll({hitArea_sashiire, hitArea_sashiire_bord, normal_warugaki});
        startBackstageAction();
        runAction(anim_warugaki_removed, {desk, normal_dress}, [this] {
            // Set at the end of the clip rather than at the tap, so the flag means that he has
            // left. From here on the sewing things lead to the mending.
            isWarugakiRemoved = true;
            endBackstageAction();
        });
    }

    void mendTheGown() {
        playSE("SE_WALK");
        hideAll({saiho, normal_green, normal_dress});
        startBackstageAction();
        // The clip has to match what Green is wearing as the mending begins, as it replaces his
        // resting figure.
        const ClipRef mending = isWearClothes ? anim_repair_dress_majo : anim_repair_dress;
        runAction(mending, {desk}, [this] {
            saiho->gotoAndStop(SEWING_AFTER);
            saiho->show();
            // This figure takes over from normal_green, which stays hidden from now on.
            // isRepairedDress moves the costume's tap and drop areas to the front with him.
            repaired_green->show();
            isRepairedDress = true;
            endBackstageAction();
        });
    }

    void startBackstageAction() {
        // The start button needs no dimming here, as it is not offered backstage. Each call must
        // be paired with endBackstageAction in the action's callback, or the button stays dimmed
        // and the footer closed.
        dimButton(button_stage, true);
        closeFooter();
    }

    void endBackstageAction() {
        dimButton(button_stage, false);
        showFooter();
    }

    void leaveTheControls() {
        // After a start the area buttons are hidden already, but the endings reached by a tap
        // arrive with one still showing.
        hideAll({button_gakuya, button_stage});
        offerStartButton(false);
    }

    void gotoBad(Bad number) {
        leaveTheControls();
        ClipRef clip;
        switch (number) {
            case BAD_RAGGED:
                normal_ojo->hide();
                // The boy's clip is used whenever he has not been sent off, even if Green is
                // wearing the costume.
                clip = isWarugakiRemoved ? bad1Anim_green : bad1Anim_warugaki;
                break;
            case BAD_NO_WITCH:
                normal_ojo->hide();
                // The pattern and the clip are both chosen by isRepairedDress and must stay in
                // agreement.
                resultAnimPatern = isRepairedDress ? PATTERN_MENDED : PATTERN_TORN;
                clip = isRepairedDress ? bad2Anim_repaired : bad2Anim;
                break;
            case BAD_SEWING:
                playSE("SE_CHAR_TAP");
                hideAll({normal_warugaki, desk, saiho});
                clip = isWearClothes ? bad3Anim_majo : bad3Anim;
                break;
            case BAD_SWITCH:
                playSE("SE_SWITCH");
                hideAll({normal_ojo, switch_haikei});
                clip = bad4Anim;
                break;
        }
        playBad(number, clip, labelOrLastFrame(), reportAfter(seconds(0.5)));
    }

    void gotoClear() {
        leaveTheControls();
        playSE("SE_CHAR_TAP");
        normal_ojo->hide();
        playClear(clearAnim, lastFrame(), after(seconds(1.5), [this] { takeTheCurtainCall(); }));
    }

    void takeTheCurtainCall() {
        const auto changeScene = [this] {
            hideAll({kurofuku, mobs, anim_cartain_move, box, switch_haikei, clearAnim});
            clear_after->show();
        };
        const auto bow = [this] { playAndAwait(clear_after, lastFrame(), reportAfter(seconds(1))); };
        // The scene is swapped while the cover hides it, and the bow starts only as the cover
        // lifts, so that its beginning is not lost. The report follows one second after the bow's
        // last frame.
        playClearEpilogue({.onCovered = changeScene, .onUncovering = bow});
    }

    CHILD_CLIPS(openingAnim, normal_ojo, kurofuku, mobs, anim_cartain_move, switch_haikei, box, normal_warugaki, desk,
                normal_dress, sashiire, saiho, normal_green, repaired_green, anim_warugaki_removed, anim_repair_dress,
                anim_repair_dress_majo, bad1Anim_warugaki, bad1Anim_green, bad2Anim, bad2Anim_repaired, bad3Anim,
                bad3Anim_majo, bad4Anim, clearAnim, clear_after, fade, button_gakuya, button_stage, hitArea_himo,
                hitArea_switch, hitArea_box, hitArea_sashiire, hitArea_sashiire_bord, hitArea_saiho,
                hitArea_green_back, hitArea_green_front, swipeHitArea_blue_back, swipeHitArea_blue_front)

    Rope cartainFlg = ROPE_UNPULLED;
    // Set once, when his leaving clip ends, and not set back.
    bool isWarugakiRemoved = false;
    bool isRepairedDress = false;
    // Written only through wear, which changes the pictures along with it; setting it directly
    // would leave Green looking wrong.
    bool isWearClothes = false;
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_GEKI)
