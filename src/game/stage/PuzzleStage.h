#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/stage/STAGE_BASE.h"
#include "game/stage/Zoom.h"

/// Declares a `ClipRef` member for each name, bound to the stage's child of that name in the member's
/// initialiser: `CHILD_CLIPS(hitArea_door, normal_ojo)`. A missing child is an `rt::ArtError` that names both.
#define CHILD_CLIPS(...) __VA_OPT__(STAGE_CLIPS_EXPAND(STAGE_CLIPS_EACH(__VA_ARGS__)))
#define STAGE_CLIPS_EACH(name, ...) \
    ClipRef name = child(#name);    \
    __VA_OPT__(STAGE_CLIPS_AGAIN STAGE_CLIPS_PARENS(__VA_ARGS__))
#define STAGE_CLIPS_AGAIN() STAGE_CLIPS_EACH
#define STAGE_CLIPS_PARENS ()
// Rescans enough for 256 names.
#define STAGE_CLIPS_EXPAND(...) STAGE_CLIPS_X4(STAGE_CLIPS_X4(STAGE_CLIPS_X4(STAGE_CLIPS_X4(__VA_ARGS__))))
#define STAGE_CLIPS_X4(...) STAGE_CLIPS_X3(STAGE_CLIPS_X3(STAGE_CLIPS_X3(STAGE_CLIPS_X3(__VA_ARGS__))))
#define STAGE_CLIPS_X3(...) STAGE_CLIPS_X2(STAGE_CLIPS_X2(STAGE_CLIPS_X2(STAGE_CLIPS_X2(__VA_ARGS__))))
#define STAGE_CLIPS_X2(...) STAGE_CLIPS_X1(STAGE_CLIPS_X1(STAGE_CLIPS_X1(STAGE_CLIPS_X1(__VA_ARGS__))))
#define STAGE_CLIPS_X1(...) __VA_ARGS__

namespace game {

/// What all stages do alike, so that a stage's own file holds its puzzle and no more: the step machine, and
/// the patterns of opening, action, zoom, ending and epilogue. Each pattern plays a clip, sounds its cue
/// labels until it gets to an awaited frame, and then goes on with a `Script`, once.
///
/// A tick: `beforeTick`; the base counts its delays and the fade; the tap key is taken (and dropped under the
/// action lock, during a slide and behind the input gate); then, in every step but the pause, `onEveryTick`,
/// the `onLabel` scripts, the cues of `soundAlongside`, and the step's own work; last, `onPause` if the
/// stage has gone into the pause or come out of it since the last tick.
class PuzzleStage : public STAGE_BASE {
public:
    /// `setUp`, then `setDefault` on a retry and `setOp` otherwise.
    void _start() override;
    void play_loop() final;
    bool hitCheck(const ItemMC& item) final;
    /// Also lifts the lock of `getItemUnderLock`.
    void callBackItemGet(int itemNo) override;
    void _remove() override;
    /// Also while an action, a watch or a zoom runs in play, or `keepsBusy`.
    bool isBusy() const final;
    /// On arrival, runs the scripts of `afterSlideTo` that wait for the tile, then `onArrival`.
    void changeTileMoveFlg(int flg) final;

    virtual void setOp() = 0;
    /// Builds the state in which play begins, wholly, and ends with `beginPlay`.
    virtual void setDefault() = 0;

    /// Where the stage stands in each of its areas; none for a stage that does not move itself.
    std::vector<double> areaPositions() const;

protected:
    using Script = std::function<void()>;
    using Clips = std::initializer_list<ClipRef>;

    /// An item that the player has let go of.
    struct Drop {
        int item;
        rt::Point point;

        /// A hidden zone is hit too.
        bool on(const ClipRef& zone) const { return zone->hitTestBox(point); }
    };

    /// The moment that a pattern waits for. Until then the clip's cue labels sound.
    struct Until {
        std::string label = {};   ///< The clip must have it, unless the last frame will do as well.
        int framesBeforeEnd = 0;  ///< Negative: the label alone counts.
        std::function<bool()> condition = {};  ///< When set, this alone counts.
        bool never = false;                    ///< Only the cues, until the wait is replaced or dropped.
    };
    /// Shown on its last frame, where it is stopped.
    static Until lastFrame() { return {}; }
    static Until frameBeforeLast() { return {.framesBeforeEnd = 1}; }
    static Until label(std::string name) { return {std::move(name), -1}; }
    static Until labelOrLastFrame(std::string name = "GOTO_RESULT") { return {std::move(name)}; }
    /// When something else has happened, such as a slide that has ended.
    static Until when(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
    /// Never: for a clip whose cues must sound while something else is awaited.
    static Until never() { return {.never = true}; }

    /// What an ending's clip says in its window: at a label "MSG" and a text, `show` gets the text and the
    /// clip waits on the next frame until `resumeAwaited`; at "END_MSG", `close` runs.
    struct Messages {
        std::function<void(const std::string&)> show;
        std::function<void()> close;
    };

    /// How a `watch` is followed.
    struct Watch {
        bool inAnyStep = false;  ///< Also outside `STEP_GAME`: in an opening, an ending or an own step.
        bool silent = false;     ///< Its cue labels are not sounded.
    };

    /// How an action runs.
    struct Action {
        enum class Rest { Hidden, OnLastFrame, OnFrameBeforeLast };
        Rest rest = Rest::Hidden;  ///< Held actions stay shown where they stop, nested clips stopped.
        bool hidesArrows = false;  ///< The arrows are hidden for its length; those that were shown return.
        bool dimsStartButton = false;  ///< The start button is greyed for its length.
        int fromFrame = 1;             ///< Where the clip starts.
        ClipRef dims = {};             ///< Greyed for its length, such as the way out of an area.
        bool lowersItemBar = false;    ///< The item bar goes down for its length and comes up again.
        std::optional<Until> until = {};  ///< Awaited in place of the frame it rests on.
    };

    /// The music over an epilogue.
    struct EpilogueMusic {
        std::string track = {};     ///< Played as the cover lifts; empty for none.
        bool fadesOut = false;      ///< The music fades out as the cover rises.
        bool mainAtReport = false;  ///< The main tune comes back when the ending is reported.
    };
    /// The music plays on.
    static EpilogueMusic keepMusic() { return {}; }
    /// Faded out, and `track` plays behind the new scene: "BGM_AFTER", or "BGM_GHOST".
    static EpilogueMusic afterMusic(std::string track = "BGM_AFTER") { return {std::move(track), true}; }
    /// Faded out, and nothing comes after.
    static EpilogueMusic noMusic() { return {.fadesOut = true}; }
    /// Faded out, and the main tune comes back with the report.
    static EpilogueMusic mainMusicAtReport() { return {.fadesOut = true, .mainAtReport = true}; }

    /// What happens under the cover, at the fade's cues.
    struct Epilogue {
        double speed = FadeMng::DEFAULT_SPEED;
        Script onCovered = {};     ///< RETURN: change the scene.
        Script onUncovering = {};  ///< ANIMSTART: start the epilogue's clip.
        Script onUncovered = {};   ///< END.
        EpilogueMusic music = {};
    };

    /// The places of a stage that moves itself, and its buttons between them.
    struct Area {
        double x = 0;                          ///< Where the stage stands.
        std::vector<ClipRef> buttons = {};     ///< Shown only in this area.
        std::optional<bool> offersStart = {};  ///< The start button here: offered, withdrawn, or as it is.
    };
    struct Areas {
        enum class Press { Plain, Darkens, Scales };
        std::vector<Area> list;
        std::vector<std::pair<ClipRef, int>> keys = {};  ///< The tap key of each area button.
        /// Darkens: `setDownMeido` −0.3 while pressed; Scales: a press-scale button that latches on release.
        Press press = Press::Plain;
        int inputGate = 0;  ///< Taps dropped for so many ticks after a change.
        ClipRef cover = {};  ///< Goes along, so as to stay over the screen: the cover of a fade between areas.
    };

    using STAGE_BASE::STAGE_BASE;

    // What a stage says of its own

    /// Prepares the clips and binds the tap keys.
    virtual void setUp() = 0;
    /// A tap in `STEP_GAME`, outside actions and slides.
    virtual void onTap(int) {}
    /// A drop in `STEP_GAME`, outside actions and slides; true uses the item up.
    virtual bool onDrop(const Drop&) { return false; }
    /// Every frame of `STEP_GAME`, after the tap, the zooms and the watched clips.
    virtual void onGameFrame() {}
    /// Every frame of one of the stage's own steps, with the frame's tap key or 0.
    virtual void onOwnStep(int) {}
    /// Every frame of an epilogue's step, likewise. Follows the fade and the clip of `playEpilogue`.
    virtual void onEpilogueFrame(int key);
    /// Every tick in every step but the pause, before the step's work: props that live on their own.
    virtual void onEveryTick() {}
    /// Every frame of `STEP_BAD` and `STEP_CLEAR`, before the awaited clip is looked at.
    virtual void onEndingFrame() {}
    /// True for a stage that plays its opening on a retry too.
    virtual bool playsOpeningOnRetry() const { return false; }
    /// Every tick, in every step and the pause too, before anything else: what runs beside the step
    /// machine and must see the step as the last tick left it, such as a message that types itself on.
    virtual void beforeTick() {}
    /// The pause has begun (true) or ended, for what the stage makes and drives itself, out of reach of the
    /// pause's clips.
    virtual void onPause(bool) {}
    /// A slide has stopped on `tile()`.
    virtual void onArrival() {}
    /// Something of the stage's own keeps the player waiting, such as a window that opens.
    virtual bool keepsBusy() const { return false; }

    // Set-up

    void bindTaps(std::initializer_list<std::pair<ClipRef, int>> keys);
    void initAnimations(Clips clips);
    static void disableTaps(Clips clips);
    static void showAll(Clips clips);
    static void hideAll(Clips clips);
    /// Shows the figures, each playing from its first frame with its nested clips.
    static void restartAll(Clips clips);
    /// For a clip that waits unseen on frame 1. Its nested clips are left as they are.
    static void playFromSecondFrame(const ClipRef& clip);

    // The opening

    /// Plays an opening clip, after showing it still for `waitFrames`; then `next`, or else `setDefault`.
    void playOpening(const ClipRef& clip, int waitFrames = 0, Script next = {});
    /// The last line of `setDefault`: play begins.
    void beginPlay();

    // Play

    /// An action: plays the clip from its first frame under the action lock; at its last frame hides it (or
    /// holds it, see `Action`), shows again what it stood in for and calls `done`.
    void runAction(const ClipRef& clip, Clips inPlaceOf, Script done, Action how);
    void runAction(const ClipRef& clip, Clips inPlaceOf, Script done) {
        runAction(clip, inPlaceOf, done, {});
    }
    /// A held action: the clip stays on its last frame (or the one before), and what it replaced stays
    /// hidden.
    void holdAction(const ClipRef& clip, Clips inPlaceOf, Script done, bool onFrameBeforeLast = false);
    /// An action that the stage plays itself, from wherever, such as a rope pulled to its next label: the
    /// action lock holds until the clip gets there, then lifts, and `done` runs.
    void actUntil(const ClipRef& clip, Until until, Script done);
    /// Slides to the neighbouring tile under the action lock; when the slide there has stopped, the lock
    /// lifts and `done` runs, as for an ending acted on the other screen. On that tile already, at once.
    void slideTo(int tile, Script done);
    /// Hands the item out under the action lock, which lifts when its notice has closed.
    void getItemUnderLock(int itemNo);
    /// Play is over: the action lock holds from now on, while what leads to the ending runs.
    void endPlay() { isMoving = true; }
    /// The one way to act when a clip gets somewhere ("when X is on its last frame: …"): `done` runs once,
    /// on the first tick that finds it there, and the watch ends. Without the lock.
    void watch(const ClipRef& clip, Until until, Script done, Watch how);
    void watch(const ClipRef& clip, Until until, Script done) { watch(clip, std::move(until), done, {}); }
    /// Drops the watches of the clip, such as one that waits for `never`.
    void stopWatching(const ClipRef& clip);
    /// Runs `script` once each time the clip comes to the label, in any step but the pause, before the
    /// step's arrival test; for as long as the stage lives.
    void onLabel(const ClipRef& clip, std::string label, Script script);
    /// Sounds the cues of clips that play beside the awaited one (pairs, backdrops) while they are shown and
    /// playing, in any step.
    void soundAlongside(Clips clips);
    /// The zoom's closing is followed for as long as the stage lives. Taps on a zoom built `closedByBack`
    /// close it here.
    Zoom& addZoom(Zoom zoom, Script onClosed = {});
    /// True while an action, a slide or an open zoom keeps the stage from a new move.
    bool isActing() const;
    /// For what happens on arrival, such as an ending acted on the screen the stage slides to: `done` runs
    /// once, when the next slide that ends on the tile has stopped, before that frame's tick.
    void afterSlideTo(int tile, Script done);

    // The start button (stages whose table row has one)

    /// Offers the button (shown, `noStartBtnFlg` 0) or withdraws it (hidden, 1); safe in `_start`.
    void offerStartButton(bool offered);
    /// Greys an offered button (half opacity, taps off) while something runs; false restores it.
    void dimStartButton(bool dimmed);
    /// Greys any button so, such as the way out of an area while something acts there.
    static void dimButton(const ClipRef& button, bool dimmed);
    /// The first line of `goToStartGame`: false while acting or a zoom is open; else withdraws the button.
    bool acceptStart();

    // Areas (stages that move themselves)

    /// Binds the area buttons and shows area 0.
    void setUpAreas(Areas areas);
    /// Moves to the area, stores it, swaps the buttons and applies its start-button policy. False, and
    /// nothing happens, while acting; true at once when already there.
    bool changeArea(int areaNo);
    /// Moves to the area and stores it also under the action lock, as an opening or an ending does: every
    /// area button is hidden, and the start button and the taps are left as they are.
    void moveToArea(int areaNo);
    /// Moves to the area and stores it whatever acts, shows its buttons and applies its start-button
    /// policy, without the gate: where play begins, in that area or in the one the stage stands in.
    void enterArea(int areaNo);
    int area() const { return areaNow; }
    /// Shows the buttons of the present area again, such as after an action that hid them.
    void showAreaButtons();
    /// Drops taps for so many ticks.
    void gateInput(int ticks) { inputGate = std::max(inputGate, ticks); }

    // Endings

    /// These play the clip on from where it stands. "GOTO_LEFT" and "GOTO_RIGHT" in it slide the screen.
    void playBad(int number, const ClipRef& clip, Until until, Script next);
    void playClear(const ClipRef& clip, Until until, Script next);
    /// Starts the fade and enters the epilogue's step.
    void playEpilogue(Epilogue epilogue);
    /// Likewise, with "BGM_AFTER" or the music given.
    void playClearEpilogue(Epilogue epilogue, EpilogueMusic music);
    void playClearEpilogue(Epilogue epilogue) { playClearEpilogue(std::move(epilogue), afterMusic()); }
    /// A fade in the present step, such as a change of section in an own step.
    void fadeThrough(Epilogue cues);
    /// Plays the clip as `endTarget`, followed in any step but the delay and the end, until `until`.
    void playAndAwait(const ClipRef& clip, Until until, Script next);
    /// For a stage whose endings' clips speak through a window: their messages, followed in `STEP_BAD` and
    /// `STEP_CLEAR` (see `Messages`).
    void pauseAtMessages(Messages messages);
    /// Stops the awaited clip where it stands, with its nested clips, such as on a first frame that waits
    /// for a message shown in code.
    void pauseAwaited();
    /// Lets the awaited clip play on, with its nested clips, once what it waited for has been shown.
    void resumeAwaited();
    /// A script that waits and then runs `next`.
    Script after(int frames, Script next);
    /// A script that waits and then reports the ending that was begun.
    Script reportAfter(int frames);
    void report();
    /// For an ending whose sounds would go on under the result screen.
    void reportInSilence();

private:
    struct Wait {
        ClipRef clip;
        Until until;
        Script next;
        Watch how = {};
    };
    struct LabelScript {
        ClipRef clip;
        std::string label;
        Script script;
        bool wasThere = false;
    };
    struct ZoomEntry {
        Zoom zoom;
        Script onClosed;
        int backKey;
    };

    static Wait makeWait(const ClipRef& clip, Until until, Script next, Watch how);
    bool hasArrived(const Wait& pending);
    bool takesInput() const { return _step == STEP_GAME && !isMoving && !isMoveTile(); }
    void runTick(int key);
    bool tapZoomBack(int key);
    void followWatches(bool inGame);
    void followLabels();
    void playGame(int key);
    void followFade();
    void followEndTarget();
    void followMessages();
    void setMusicOf(const EpilogueMusic& music);
    void beginAction(const Action& how);
    void endAction(const Action& how);

    Wait awaited;  ///< Counts while its clip is `endTarget`.
    std::list<Wait> watched;
    std::list<LabelScript> labelScripts;
    std::vector<ClipRef> companions;
    std::list<ZoomEntry> zooms;
    std::list<std::pair<int, Script>> arrivals;  ///< Of `afterSlideTo`: the tile, and what then runs.
    Messages messages;
    Epilogue epilogue;
    bool isFadingInStep = false;
    bool isMainMusicDue = false;  ///< Comes back with the report.
    Areas areas;
    int areaNow = -1;
    int lockedUntilNotice = 0;  ///< The item of `getItemUnderLock`.
    bool wasPaused = false;     ///< At the end of the last tick.
};

}  // namespace game
