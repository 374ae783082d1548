#include <algorithm>
#include <array>
#include <string>

#include "game/mc/Hitodama.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The haunted house: the lady picks the butler who goes in with her from the board over the door. Blue,
/// Yellow and Green each spoil it; the pink wisp that now and then drifts by, handed to Green, frightens him
/// off and brings Pink, who loves ghosts.
class STAGE_OBAKE : public PuzzleStage {
public:
    /// The wisps float on while the card fades.
    STAGE_OBAKE() : PuzzleStage("STAGE_OBAKE", {.ticksUnderFadingCard = true}) {}

    bool keepsBusy() const override { return isOwnStep(); }

    /// The stage makes the wisps itself, so the pause reaches them here rather than through the art's clips.
    void onPause(bool paused) override {
        for (const rt::Ref<Hitodama>& wisp : hitodamaVec) {
            if (wisp) wisp->hold(paused);
        }
    }

    void _remove() override {
        for (rt::Ref<Hitodama>& wisp : hitodamaVec) {
            if (wisp) wisp->_remove();
            wisp = nullptr;
        }
        PuzzleStage::_remove();
    }

private:
    enum Key {
        EVENT_BLUE_SELECT_TAP = 1,
        EVENT_YELLOW_SELECT_TAP,
        EVENT_GREEN_SELECT_TAP,
        EVENT_PINK_SELECT_TAP
    };
    enum Item { ITEM_GHOST = 1 };
    enum Step { STEP_BUTTON_CHANGE_PINK = 100, STEP_BLUE_SWIPE_OBAKE, STEP_YELLOW_SWIPE_OBAKE };
    enum Butler { BLUE, YELLOW, GREEN, PINK };
    enum Bad { BAD_LECTURE = 1, BAD_TREMBLING, BAD_LEFT_BEHIND };
    /// Whether rare wisps may come: none about, one drifting by, one caught (and no more this play).
    enum GhostState { NO_GHOST, GHOST_DRIFTING, GHOST_CAUGHT };

    static constexpr int HITODAMA_MAX = 30;
    static constexpr int CREATE_TIME_MAX = 36;
    static constexpr int START_WISPS = 8;
    static constexpr double START_X = -190;
    static constexpr double START_SPACING = 144;
    static constexpr double LOW_Y = 200;
    static constexpr double HIGH_Y = 180;
    /// The partner's hop as an ending begins.
    static constexpr std::array<double, 5> endAnimPosY{0, -2.5, -5, -2.5, 0};

    /// One partner, his board buttons, and where going in with him leads.
    struct Partner {
        ClipRef figure, on, off;
        int badNo;  ///< 0: the clear.
        ClipRef epilogue;
    };

    void setUp() override {
        initAnimations({openingAnim, normal_ojo, anim_person_change, anim_btn_change, anim_blue_hatena,
                        anim_yellow_hatena, ojoEndAnim, bad1_after, bad2_after, bad3_after, clear_after});
        for (const Partner& partner : partners) initAnimations({partner.figure, partner.on});
        disableTaps({entrance, selects, booth_mc, back_after, hitodamaDummyLayer, swipeHitArea_green});
        for (const Partner& partner : partners) partner.off->hide();
        hideAll({back_after, fade, hitodamaDummyLayer, hitArea_pink});
        fadeMng.emplace(fade);
        bindTaps({{hitArea_blue, EVENT_BLUE_SELECT_TAP},
                  {hitArea_yellow, EVENT_YELLOW_SELECT_TAP},
                  {hitArea_green, EVENT_GREEN_SELECT_TAP},
                  {hitArea_pink, EVENT_PINK_SELECT_TAP}});
        // A retry brings the pink wisp with the first spawn, and then with every eighth.
        ghostCnt = isRetry() ? 2 : 0;
        ghostCntMax = isRetry() ? 2 : 8;
        createInitHitodama();
    }

    void setOp() override {
        playOpening(openingAnim, 0, [this] {
            playSE("SE_PA");
            setDefault();
        });
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo});
        showAll({partners[BLUE].off, partners[YELLOW].off, partners[GREEN].off});
        beginPlay();
    }

    // --- The wisps, in every step but the pause.

    void onEveryTick() override {
        createHitodama();
        for (rt::Ref<Hitodama>& wisp : hitodamaVec) {
            if (!wisp) continue;
            wisp->play_loop();
            if (wisp->stat() != 0) continue;
            // One that drifted out uncaught lets the next come.
            if (wisp->isGhost() && hitodamaFlg == GHOST_DRIFTING) hitodamaFlg = NO_GHOST;
            removeChild(*wisp);
            wisp->_remove();
            wisp = nullptr;
        }
    }

    void createInitHitodama() {
        for (int i = 0; i < START_WISPS; ++i)
            hitodamaVec[i] = makeHitodama(false, START_X + START_SPACING * i);
    }

    void createHitodama() {
        if (++createTime < CREATE_TIME_MAX) return;
        const auto slot = std::ranges::find(hitodamaVec, nullptr);
        if (slot == hitodamaVec.end()) return;
        createTime = 0;
        const bool isRare = hitodamaFlg == NO_GHOST && ghostCnt >= ghostCntMax && _step == STEP_GAME;
        *slot = makeHitodama(isRare, START_X);
        ++ghostCnt;
        if (isRare) {
            hitodamaFlg = GHOST_DRIFTING;
            ghostCnt = 0;
        }
    }

    /// A new wisp goes above the older ones, and its height alternates with the one before.
    rt::Ref<Hitodama> makeHitodama(bool isRare, double x) {
        auto wisp = rt::make<Hitodama>();
        wisp->setName("hitodama_" + std::to_string(wispsMade++));
        addChildAt(wisp, childIndex(*hitodamaDummyLayer));
        wisp->_start(isRare);
        wisp->setX(x);
        wisp->setY(isUp ? HIGH_Y : LOW_Y);
        isUp = !isUp;
        return wisp;
    }

    /// A press on a live pink wisp, in this frame or while play was held up, catches it.
    void catchGhost() {
        for (const rt::Ref<Hitodama>& wisp : hitodamaVec) {
            if (!wisp || wisp->touchFlg() != 1 || wisp->stat() == 0) continue;
            hitodamaFlg = GHOST_CAUGHT;
            wisp->itemGet();
            getItem(ITEM_GHOST);
        }
        for (const rt::Ref<Hitodama>& wisp : hitodamaVec) {
            if (wisp) wisp->touchFlg(0);
        }
    }

    // --- Choosing the partner.

    void onTap(int key) override {
        switch (key) {
            case EVENT_BLUE_SELECT_TAP: return choose(BLUE);
            case EVENT_YELLOW_SELECT_TAP: return choose(YELLOW);
            case EVENT_GREEN_SELECT_TAP:
                if (!isSetPink) choose(GREEN);
                return;
            case EVENT_PINK_SELECT_TAP:
                if (isSetPink) choose(PINK);
                return;
        }
    }

    /// Not once the tap of this frame has begun an ending, whose picture a notice would stop.
    void onGameFrame() override {
        if (_step == STEP_GAME) catchGhost();
    }

    /// The first tap on a button calls that butler; a second one on the chosen partner goes in with him.
    void choose(Butler butler) {
        for (const Partner& partner : partners) partner.figure->setVisible(&partner == &partners[butler]);
        const Partner& chosen = partners[butler];
        if (chosen.on->visible()) return goIn(butler);
        playSE("SE_BUTTON");
        for (const Partner& partner : partners) {
            partner.on->setVisible(&partner == &chosen);
            partner.off->setVisible(&partner != &chosen && isCandidate(partner));
        }
        chosen.on->gotoAndPlay("fuwafuwa");
        playAnimationAll(chosen.figure);
    }

    /// The board's third place is Green's until Pink takes it.
    bool isCandidate(const Partner& partner) const { return &partner != &partners[isSetPink ? GREEN : PINK]; }

    // --- The wisp handed to the partner.

    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_GHOST || !swipeHitArea_green->visible() || !drop.on(swipeHitArea_green))
            return false;
        if (normal_green->visible()) {
            swipeHitArea_green->hide();
            normal_green->hide();
            playAnimationAllFromFirstFrame(anim_person_change);
            enterStep(STEP_BUTTON_CHANGE_PINK);
            watch(anim_person_change, lastFrame(), [this] { onGreenGone(); }, {.inAnyStep = true});
        } else if (normal_blue->visible()) {
            puzzle(BLUE, anim_blue_hatena, STEP_BLUE_SWIPE_OBAKE);
        } else if (normal_yellow->visible()) {
            puzzle(YELLOW, anim_yellow_hatena, STEP_YELLOW_SWIPE_OBAKE);
        } else {
            return false;
        }
        playSE("SE_OBAKE");
        selects->setAlpha(0.5);
        for (const Butler butler : {BLUE, GREEN, YELLOW}) {
            if (partners[butler].on->visible()) partners[butler].on->gotoAndStop(1);
        }
        return true;
    }

    /// Blue or Yellow turns the wisp over, and hands it back.
    void puzzle(Butler butler, const ClipRef& puzzled, int step) {
        const Partner& partner = partners[butler];
        partner.figure->hide();
        playAnimationAllFromFirstFrame(puzzled);
        enterStep(step);
        watch(puzzled, lastFrame(),
              [this, &partner, puzzled] {
                  puzzled->hide();
                  // He stands silent while the wisp's notice is up; choosing him again has him speak.
                  partner.figure->child("spec")->gotoAndStop(partner.figure->child("spec")->totalFrames());
                  partner.figure->show();
                  getItem(ITEM_GHOST);
                  selects->setAlpha(1);
                  partner.on->gotoAndPlay("fuwafuwa");
                  enterStep(STEP_GAME);
              },
              {.inAnyStep = true});
    }

    /// Green has run, Pink stands in his place; now his button changes.
    void onGreenGone() {
        anim_person_change->hide();
        restartAll({normal_pink});
        playAnimationAllFromFirstFrame(anim_btn_change);
        watch(anim_btn_change, lastFrame(), [this] { onPinkOnBoard(); }, {.inAnyStep = true});
    }

    void onPinkOnBoard() {
        anim_btn_change->hide();
        isSetPink = true;
        hitArea_pink->show();
        hideAll({hitArea_green, btn_off_green, btn_on_green});
        selects->setAlpha(1);
        btn_on_pink->show();
        btn_on_pink->gotoAndPlay("fuwafuwa");
        enterStep(STEP_GAME);
    }

    bool isOwnStep() const { return _step >= STEP_BUTTON_CHANGE_PINK && _step <= STEP_YELLOW_SWIPE_OBAKE; }

    // --- Going in.

    void goIn(Butler butler) { butler == PINK ? gotoClear() : gotoBad(partners[butler].badNo); }

    void gotoBad(int badNumber) {
        const Partner& partner = *std::ranges::find(partners, badNumber, &Partner::badNo);
        enter(partner);
        playBad(badNumber, ojoEndAnim, label("FADE_START"), [this, &partner] { playInside(partner); });
    }

    void gotoClear() {
        enter(partners[PINK]);
        playClear(ojoEndAnim, label("FADE_START"), [this] { playInside(partners[PINK]); });
    }

    void enter(const Partner& partner) {
        for (const Partner& each : partners) {
            each.off->hide();
            each.figure->child("spec")->hide();
        }
        playSE("SE_START_BTN");
        partner.on->gotoAndPlay("kettei");
        partner.figure->show();
        target = partner.figure;
        hideAll({normal_ojo, entrance});
    }

    void onEndingFrame() override {
        if (++endAnimIndex < static_cast<int>(endAnimPosY.size())) target->setY(endAnimPosY[endAnimIndex]);
    }

    /// The epilogue inside, to the ghosts' tune.
    void playInside(const Partner& partner) {
        const ClipRef after = partner.epilogue;
        playEpilogue(
            {.onCovered =
                 [this, after] {
                     showAll({after, back_after});
                 },
             .onUncovering = [this, after, badNumber = partner.badNo] { awaitInside(after, badNumber); },
             .music = afterMusic("BGM_GHOST")});
    }

    void awaitInside(const ClipRef& after, int badNumber) {
        switch (badNumber) {
            case BAD_LECTURE: return playAndAwait(after, label("GOTO_RESULT"), [this] { report(); });
            case BAD_LEFT_BEHIND: return playAndAwait(after, lastFrame(), reportAfter(seconds(1.5)));
            default: return playAndAwait(after, lastFrame(), [this] { report(); });
        }
    }

    CHILD_CLIPS(openingAnim, normal_ojo, normal_blue, normal_yellow, normal_green, normal_pink, entrance, booth_mc,
                selects)
    ClipRef btn_on_blue = selects->child("btn_on_blue");
    ClipRef btn_off_blue = selects->child("btn_off_blue");
    ClipRef btn_on_yellow = selects->child("btn_on_yellow");
    ClipRef btn_off_yellow = selects->child("btn_off_yellow");
    ClipRef btn_on_green = selects->child("btn_on_green");
    ClipRef btn_off_green = selects->child("btn_off_green");
    ClipRef btn_on_pink = selects->child("btn_on_pink");
    ClipRef btn_off_pink = selects->child("btn_off_pink");
    CHILD_CLIPS(anim_person_change, anim_btn_change, anim_blue_hatena, anim_yellow_hatena, ojoEndAnim, bad1_after,
                bad2_after, bad3_after, clear_after, back_after, fade, hitodamaDummyLayer, hitArea_blue,
                hitArea_yellow, hitArea_green, hitArea_pink, swipeHitArea_green)

    const std::array<Partner, 4> partners{
        {{normal_blue, btn_on_blue, btn_off_blue, BAD_LECTURE, bad1_after},
         {normal_yellow, btn_on_yellow, btn_off_yellow, BAD_TREMBLING, bad2_after},
         {normal_green, btn_on_green, btn_off_green, BAD_LEFT_BEHIND, bad3_after},
         {normal_pink, btn_on_pink, btn_off_pink, 0, clear_after}}};

    std::array<rt::Ref<Hitodama>, HITODAMA_MAX> hitodamaVec{};
    int createTime = 0;
    bool isUp = false;
    int ghostCnt = 0;
    int ghostCntMax = 8;
    int hitodamaFlg = NO_GHOST;
    int wispsMade = 0;  ///< Names them, in the order they are made.
    bool isSetPink = false;
    int endAnimIndex = 0;
    ClipRef target;
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_OBAKE)
