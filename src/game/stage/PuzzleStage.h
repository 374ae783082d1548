#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "game/stage/STAGE_BASE.h"
#include "game/stage/Zoom.h"

namespace game {

/// What all stages do alike, so that a stage's own file holds its puzzle and no more: the step machine, and
/// the patterns of opening, action, zoom, ending and epilogue. Each pattern plays a clip, sounds its cue
/// labels until it gets to an awaited frame, and then goes on with a `Script`.
class PuzzleStage : public STAGE_BASE {
public:
    /// `setUp`, then `setDefault` on a retry and `setOp` otherwise.
    void _start() override;
    void play_loop() override;
    bool hitCheck(const ItemMC& item) final;
    void _remove() override;
    bool isBusy() const override;

    virtual void setOp() = 0;
    /// Builds the state in which play begins, wholly, and ends with `beginPlay`.
    virtual void setDefault() = 0;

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

    /// The frame of a visible clip that a pattern waits for.
    struct Until {
        std::string label = {};   ///< The clip must have it, unless the last frame will do as well.
        int framesBeforeEnd = 0;  ///< Negative: the label alone counts.
    };
    static Until lastFrame() { return {}; }
    static Until frameBeforeLast() { return {.framesBeforeEnd = 1}; }
    static Until label(std::string name) { return {std::move(name), -1}; }
    static Until labelOrLastFrame(std::string name = "GOTO_RESULT") { return {std::move(name)}; }

    /// What happens under the cover, at the fade's cues.
    struct Epilogue {
        double speed = FadeMng::DEFAULT_SPEED;
        Script onCovered = {};     ///< RETURN: change the scene.
        Script onUncovering = {};  ///< ANIMSTART: start the epilogue's clip.
        Script onUncovered = {};   ///< END.
    };

    using STAGE_BASE::STAGE_BASE;

    /// Prepares the clips and binds the tap keys.
    virtual void setUp() = 0;
    /// A tap in `STEP_GAME`, outside actions and slides.
    virtual void onTap(int) {}
    /// A drop in `STEP_GAME`, outside actions and slides; true uses the item up.
    virtual bool onDrop(const Drop&) { return false; }
    /// Every frame of `STEP_GAME`, after the tap, the zooms and the actions.
    virtual void onGameFrame() {}
    /// Every frame of one of the stage's own steps, with the frame's tap key or 0.
    virtual void onOwnStep(int) {}
    /// Every frame of an epilogue's step, likewise. Follows the fade and the clip of `playEpilogue`.
    virtual void onEpilogueFrame(int key);

    void bindTaps(std::initializer_list<std::pair<ClipRef, int>> keys);
    void initAnimations(Clips clips);
    static void disableTaps(Clips clips);
    static void showAll(Clips clips);
    static void hideAll(Clips clips);
    /// Shows the figures, each playing from its first frame with its nested clips.
    static void restartAll(Clips clips);
    /// For a clip that waits unseen on frame 1. Its nested clips are left as they are.
    static void playFromSecondFrame(const ClipRef& clip);
    void hideArrows() { leftBtnOffFlg = rightBtnOffFlg = 1; }
    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopAllSE();
    /// Whole frames.
    int seconds(double count) const;
    bool isRetry() const;

    /// Plays an opening clip, after showing it still for `waitFrames`; then `next`, or else `setDefault`.
    void playOpening(const ClipRef& clip, int waitFrames = 0, Script next = {});
    void beginPlay();

    /// Plays the clip from its first frame under the action lock; at its last frame hides it and calls
    /// `done`. What it stands in for is hidden meanwhile.
    void runAction(const ClipRef& clip, Clips inPlaceOf, Script done);
    /// Follows a clip that plays beside the game, without the lock. Only in `STEP_GAME`.
    void watch(const ClipRef& clip, Until until, Script done);
    /// The zoom's closing is followed for as long as the stage lives.
    Zoom& addZoom(Zoom zoom, Script onClosed = {});
    /// Asks for `product` in place of the ingredients, once, when they have all been found.
    void synthesize(int product, std::initializer_list<int> ingredients);

    /// These play the clip on from where it stands. "GOTO_LEFT" and "GOTO_RIGHT" in it slide the screen.
    void playBad(int number, const ClipRef& clip, Until until, Script next);
    void playClear(const ClipRef& clip, Until until, Script next);
    /// Starts the fade and enters the epilogue's step.
    void playEpilogue(Epilogue epilogue);
    /// Likewise, and the music fades out, to come back as the epilogues' tune with the new scene.
    void playClearEpilogue(Epilogue epilogue);
    /// Plays the clip as `endTarget` of the present step.
    void playAndAwait(const ClipRef& clip, Until until, Script next);
    /// Waits and then runs `next`; 0 frames run it at once.
    void wait(int frames, Script next);
    /// A script that does so.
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
    };

    static Wait makeWait(const ClipRef& clip, Until until, Script next);
    bool hasArrived(const Wait& pending);
    bool takesInput() const { return _step == STEP_GAME && !isMoving && !isMoveTile(); }
    void playGame(int key);
    void followFade();
    void followEndTarget();

    Wait awaited;  ///< Counts while its clip is `endTarget`.
    std::list<Wait> watched;
    std::list<std::pair<Zoom, Script>> zooms;
    Epilogue epilogue;
};

}  // namespace game
