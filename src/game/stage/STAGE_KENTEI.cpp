/*
 * Runs a puzzle in two phases: a night in which taps and drops set flags, and a morning that plays
 * the ending those flags have earned. goToStartGame reads isSleaped, isSetMezamashi and
 * isSetFudebako when the start button is pressed and stores the verdict in readyEndingNo.
 * beginTheMorning acts on that verdict once the cut-in covers the room. The radio bypasses this
 * path and ends the stage at once through gotoBad3. The sleep and pencil case flags are set when
 * their clips end, so the start button is withdrawn while those clips play.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The night before Green's promotion exam. Before the morning comes he must be asleep, the alarm set and the
/// pencil case in his bag. A 5-yen coin that glints outside the window and the futon's loose thread make a
/// hypnotist's pendulum; the start button lets the morning come.
class STAGE_KENTEI : public PuzzleStage {
public:
    // The card does not start the music, because setOp starts the main tune itself when the
    // opening is over.
    STAGE_KENTEI()
        : PuzzleStage("STAGE_KENTEI", {.startButtonFrame = 3,
                                       .startButtonLift = 7,
                                       .startButtonSilent = true,
                                       .cardStartsMusic = false,
                                       .retryMusic = StageQuirks::RetryMusic::Main}) {}

    /// The pendulum is made as the notice of the later of its two parts closes.
    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        // Read before synthesize, so that the checkpoint is set at the moment the pendulum comes
        // into being and not again when a later item, such as the pencil case, closes its notice.
        const bool wasMade = ITEM_GET_ARR.at(ITEM_SAIMIN) > 0;
        synthesize(ITEM_SAIMIN, {ITEM_5YEN, ITEM_HIMO});
        if (!wasMade && ITEM_GET_ARR.at(ITEM_SAIMIN) > 0) setCheckpoint(1);
    }

    // Returns false, with nothing changed here, when the press is not accepted. Otherwise it fixes
    // the ending now and leaves the room as it is until the cut-in reaches "FADE_IN_END".
    bool goToStartGame() override {
        if (!acceptStart()) return false;
        playFromSecondFrame(anim_cutin);
        playSE("SE_HATO");
        // The tests run in order of precedence and the first one that fails decides. Asleep with
        // neither alarm nor case gives ENDING_OVERSLEPT, not ENDING_NO_CASE; awake gives
        // ENDING_AWAKE even if the rest is done.
        if (!isSleaped) {
            readyEndingNo = ENDING_AWAKE;
        } else if (!isSetMezamashi) {
            readyEndingNo = ENDING_OVERSLEPT;
        } else if (!isSetFudebako) {
            readyEndingNo = ENDING_NO_CASE;
        } else {
            readyEndingNo = ENDING_CLEAR;
        }
        actUntil(anim_cutin, label("FADE_IN_END"), [this] { beginTheMorning(); });
        return true;
    }

private:
    enum Key {
        EVENT_HIMO_TAP = 1,
        EVENT_RADIO_TAP,
        EVENT_WINDOW_TAP,
        EVENT_FUDEBAKO_TAP,
        EVENT_CLOCK_TAP,
        EVENT_BAG_TAP,
        EVENT_STAR_TAP,
        EVENT_ZOOM_OPEN = 11,  ///< Key 10 would be the close area's; the zoom takes that tap itself.
    };
    enum Item { ITEM_5YEN = 1, ITEM_HIMO, ITEM_SAIMIN, ITEM_FUDEBAKO };
    // The radio's ending, number 3, has no entry: gotoBad3 plays it directly and it never passes
    // through readyEndingNo.
    enum Ending { ENDING_AWAKE = 1, ENDING_OVERSLEPT = 2, ENDING_NO_CASE = 4, ENDING_CLEAR = 100 };
    enum WindowFrame { WINDOW_SHUT = 1, WINDOW_OPEN };
    // Frame numbers of idle_bag. A tap takes it from BAG_SHUT to BAG_OPEN, and the pencil case's
    // clip leaves it at BAG_PACKED.
    enum BagFrame { BAG_SHUT = 1, BAG_OPEN, BAG_PACKED };

    void setUp() override {
        initAllClips(*this);
        hideAll({idle_window_morning, hitArea_star, hitArea_back});
        bindTaps({{hitArea_himo, EVENT_HIMO_TAP},
                  {hitArea_radio, EVENT_RADIO_TAP},
                  {hitArea_window, EVENT_WINDOW_TAP},
                  {hitArea_fudebako, EVENT_FUDEBAKO_TAP},
                  {hitArea_clock, EVENT_CLOCK_TAP},
                  {hitArea_bag, EVENT_BAG_TAP},
                  {hitArea_star, EVENT_STAR_TAP},
                  {hitArea_zoom, EVENT_ZOOM_OPEN}});
        // setOff leaves idle_bag in the room when it hides the furniture, because the bag has to
        // stand there until commonEndAnim reaches this label and shows its own.
        onLabel(commonEndAnim, "BAG_VISIBLE", [this] {
            idle_bag->hide();
            playSE("SE_CHA");
        });
        // These two handlers time the clear epilogue by labels in clear_after. The pencil loop
        // they stop was started by examPassed as the cover lifted.
        onLabel(clear_after, "SET_FUDEBAKO", [this] {
            fudebako_after->show();
            playSE("SE_CHAR_TAP");
            stopSE("SE_PENCIL_LOOP");
        });
        // The clear epilogue is started with noMusic(), so its tune begins here, in step with the
        // picture.
        onLabel(clear_after, "CHANGE_BGM", [this] {
            stopSE("SE_PENCIL_LOOP");
            playMusic("BGM_AFTER");
        });
    }

    /// The opening plays in silence; the main tune starts with play. Green is acted by the opening meanwhile.
    void setOp() override {
        offerStartButton(false);
        normal_green->hide();
        playOpening(openingAnim, 0, [this] {
            playMainMusic();
            setDefault();
        });
    }

    // Puts the room into its playable state. From checkpoint 1 on, the player starts with the
    // pendulum, so the places its two parts came from must look used up and take no more taps.
    void setDefault() override {
        openingAnim->hide();
        normal_green->show();
        if (checkpoint() >= 1) {
            giveSilently(ITEM_SAIMIN);
            hideAll({hitArea_window, hitArea_himo});
            gotoFrame(idle_window_night, WINDOW_OPEN);
            gotoFrame(idle_window_morning, WINDOW_OPEN);
            gotoFrame(idle_bed, 2);
            // Kept in step with frame 2 of idle_bed, since gotoBad3 picks its bed by this flag and
            // not by the frame.
            isGetHimo = true;
        }
        offerStartButton(true);
        skipBtnOff();
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_HIMO_TAP:
                hitArea_himo->hide();
                gotoFrame(idle_bed, 2);
                isGetHimo = true;
                return getItem(ITEM_HIMO);
            case EVENT_RADIO_TAP:
                hitArea_radio->hide();
                return gotoBad3();
            case EVENT_WINDOW_TAP:
                // A second tap finds the window no longer at WINDOW_SHUT and does nothing, so the
                // coin's glint is not started again.
                if (idle_window_night->currentFrame() != WINDOW_SHUT) return;
                hitArea_window->hide();
                gotoFrame(idle_window_night, WINDOW_OPEN);
                // The morning window is still hidden, but it takes the same frame now so that it
                // is already open when beginTheMorning shows it in place of the night one.
                gotoFrame(idle_window_morning, WINDOW_OPEN);
                playSE("SE_TAP_WINDOW");
                hitArea_star->show();
                anim_star->show();
                return playAnimationAll(anim_star);
            case EVENT_STAR_TAP:
                // The coin can be taken while its glint is visible. Taking it hides the glint, so
                // a further tap gives no second coin.
                if (idle_window_night->currentFrame() != WINDOW_OPEN || !anim_star->visible()) return;
                hitArea_star->hide();
                anim_star->stop();
                anim_star->hide();
                return getItem(ITEM_5YEN);
            case EVENT_FUDEBAKO_TAP:
                hideAll({hitArea_fudebako, idle_fudebako});
                return getItem(ITEM_FUDEBAKO);
            case EVENT_CLOCK_TAP:
                hitArea_clock->hide();
                gotoFrame(idle_clock, 2);
                isSetMezamashi = true;
                return playSE("SE_POCHI");
            case EVENT_BAG_TAP:
                // The frame test keeps a tap from setting a packed bag back to BAG_OPEN.
                if (!idle_bag->visible() || idle_bag->currentFrame() != BAG_SHUT) return;
                hitArea_bag->hide();
                gotoFrame(idle_bag, BAG_OPEN);
                return playSE("SE_MUSUBU");
            case EVENT_ZOOM_OPEN:
                // When the zoom does not open, the start button stays as it was. When it does, the
                // button is withdrawn until the callback passed to addZoom offers it again.
                if (!notice.open()) return;
                playSE("SE_BUTTON");
                return offerStartButton(false);
        }
    }

    // Returns true when the drop is used. While the notice is open every drop is refused, and so
    // is a pendulum dropped anywhere but on Green or a pencil case dropped anywhere but on the
    // bag.
    bool onDrop(const Drop& drop) override {
        if (notice.isOpen()) return false;
        if (drop.item == ITEM_SAIMIN && drop.on(swipeHitArea_green)) {
            normal_green->stop();
            hideAll({idle_radio_code, idle_desk});
            playSE("SE_SASA");
            offerStartButton(false);
            // isSleaped is set when the clip ends, not at the drop. Without the button withdrawn
            // above, the morning could be started in between and judged as ENDING_AWAKE.
            // normal_green is not shown again; the later endings hide anim_saimin_swiped instead.
            holdAction(anim_saimin_swiped, {normal_green}, [this] {
                idle_desk->show();
                isSleaped = true;
                offerStartButton(true);
            });
            return true;
        }
        if (drop.item == ITEM_FUDEBAKO && drop.on(swipeHitArea_bag)) {
            playSE("SE_SASA");
            offerStartButton(false);
            // The same pattern as for the pendulum: the flag, the packed frame and the button come
            // together at the end of the clip, so a press never finds the case half packed.
            runAction(anim_fudebako_swiped, {idle_bag}, [this] {
                gotoFrame(idle_bag, BAG_PACKED);
                isSetFudebako = true;
                offerStartButton(true);
            });
            return true;
        }
        return false;
    }

    /// Under the cut-in's cover the room turns to morning, and the ending chosen at the button begins.
    void beginTheMorning() {
        // Changes common to the four morning endings come first; the cases below then hide just
        // what their own clip replaces.
        hideAll({idle_light, idle_window_night, anim_star});
        anim_star->stop();
        idle_window_morning->show();
        gotoFrame(idle_harigami, 2);
        hideAll({normal_green, anim_saimin_swiped});
        switch (readyEndingNo) {
            case ENDING_AWAKE:
                playSE("SE_SUZUME");
                hideAll({idle_radio_code, idle_desk, idle_clock});
                // The alarm does not save him here, but it still shows: with isSetMezamashi set,
                // the version bad1Anim_mezamashi is played.
                return playBad(1, isSetMezamashi ? bad1Anim_mezamashi : bad1Anim, lastFrame(),
                               after(seconds(0.5), [this] { reportQuietly(); }));
            case ENDING_OVERSLEPT:
                hideAll({idle_desk, idle_radio_code, idle_clock});
                bad2Haikei->show();
                playAnimationAll(bad2Haikei);
                return playBad(2, bad2Anim, lastFrame(), [this] { reportQuietly(); });
            case ENDING_NO_CASE:
                playSE("SE_SUZUME");
                return setOff(4);
            default:
                playSE("SE_SUZUME");
                // Zero stands for the clear in setOff, so ENDING_CLEAR's own value of 100 is not
                // passed on.
                return setOff(0);
        }
    }

    /// The radio: whether he is asleep or not, the night is lost.
    void gotoBad3() {
        offerStartButton(false);
        hideAll({normal_green, anim_saimin_swiped, idle_desk, idle_radio_body, idle_radio_plug, idle_radio_code,
                 idle_bed});
        // Two flags give four pictures: isSleaped picks the clip, and isGetHimo picks which of its
        // two beds is shown. The other bed must be hidden, as both are children of the same clip.
        const ClipRef& clip = isSleaped ? bad3Anim_sleeped : bad3Anim;
        const ClipRef shown = clip->child(isGetHimo ? "bed_himonashi" : "bed_himoari");
        clip->child(isGetHimo ? "bed_himoari" : "bed_himonashi")->hide();
        shown->show();
        shown->child("mc1")->show();
        shown->child("mc2")->hide();
        playSE("SE_OTOMORE");
        playBad(3, clip, lastFrame(), after(seconds(1), [this] { reportQuietly(); }));
    }

    // Shared by the endings that finish in the room. It stops both sounds without asking which
    // ending started one, so bad 1 and bad 3 can use it alike.
    void reportQuietly() {
        stopSE("SE_OTOMORE");
        stopSE("SE_SUZUME");
        report();
    }

    /// Bad 4 and the clear: he sets off with his bag, and the exam is seen after a fade.
    void setOff(int badNumber) {
        hideAll({idle_desk, idle_chair, idle_radio_body, idle_radio_plug, idle_radio_code, idle_clock});
        // Captures badNumber by value, because it runs after setOff has returned, when
        // commonEndAnim reaches its last frame.
        const auto toTheExam = [this, badNumber] {
            stopSE("SE_SUZUME");
            if (badNumber > 0) return playEpilogue(examWithoutCase());
            playClearEpilogue(examPassed(), noMusic());
        };
        if (badNumber > 0) return playBad(badNumber, commonEndAnim, lastFrame(), toTheExam);
        playClear(commonEndAnim, lastFrame(), toTheExam);
    }

    // Must run while the fade covers the picture, as it swaps the room's clip for the exam hall in
    // one step; both epilogues call it from onCovered.
    void showTheExamHall(const ClipRef& epilogueClip) {
        commonEndAnim->hide();
        showAll({epilogueClip, back_after, desk_after});
    }

    // The clip starts under the cover and the pencil sound joins as the cover lifts. No music
    // plays until half a second after the last frame, when BGM_MAIN fades in and the result is
    // reported.
    Epilogue examWithoutCase() {
        return {.onCovered =
                    [this] {
                        showTheExamHall(bad4_after);
                        playAndAwait(bad4_after, lastFrame(), after(seconds(0.5), [this] {
                                         stopSE("SE_PENCIL_LOOP");
                                         fadeInMusic("BGM_MAIN");
                                         report();
                                     }));
                    },
                .onUncovering = [this] { playSE("SE_PENCIL_LOOP"); },
                .music = noMusic()};
    }

    // Unlike examWithoutCase, the clip starts when the cover lifts, so its labels, which drive the
    // sounds and music set up in setUp, come while the hall is in view.
    Epilogue examPassed() {
        return {.onCovered = [this] { showTheExamHall(clear_after); },
                .onUncovering =
                    [this] {
                        playSE("SE_PENCIL_LOOP");
                        playAndAwait(clear_after, lastFrame(), reportAfter(seconds(1.5)));
                    }};
    }

    // 0 until the start button is accepted; then one of the Ending values.
    int readyEndingNo = 0;
    bool isSleaped = false;
    bool isSetMezamashi = false;
    bool isSetFudebako = false;
    bool isGetHimo = false;

    // Stands before notice, whose initialiser uses zoom_harigami and hitArea_back: members are
    // initialised in the order they are declared.
    CHILD_CLIPS(openingAnim, normal_green, anim_saimin_swiped, anim_fudebako_swiped, anim_cutin, anim_star,
                idle_window_night, idle_window_morning, idle_bed, idle_clock, idle_bag, idle_fudebako, idle_harigami,
                zoom_harigami, idle_light, idle_desk, idle_chair, idle_radio_body, idle_radio_plug, idle_radio_code,
                bad1Anim, bad1Anim_mezamashi, bad2Anim, bad2Haikei, bad3Anim, bad3Anim_sleeped, commonEndAnim,
                bad4_after, clear_after, back_after, desk_after, fudebako_after, hitArea_himo, hitArea_radio,
                hitArea_window, hitArea_fudebako, hitArea_clock, hitArea_bag, hitArea_star, hitArea_zoom,
                hitArea_back, swipeHitArea_green, swipeHitArea_bag)

    Zoom& notice = addZoom({zoom_harigami, hitArea_back, {}, {}, /*closedByBack=*/true},
                           [this] { offerStartButton(true); });
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_KENTEI)
