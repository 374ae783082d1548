#pragma once

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/stage/FadeMng.h"
#include "game/stage/StageQuirks.h"
#include "game/system/Scene/SceneClass.h"
#include "runtime/display/Clip.h"

namespace corvale {
class Delay;
}

namespace game {

class ButtonManager;
class GamePopups;
class GameScene;
class ItemBar;
class ItemMC;
class Main;
class MyClickManager;
class TileSlider;

using ClipRef = rt::Ref<rt::Clip>;

/// What a stage asks of the game screen. The screen reads, serves and clears these every frame; a stage
/// raises them only through the verbs of `STAGE_BASE`.
struct StageRequests {
    int getItemNo = 0;           ///< The item to hand out next.
    int itemGetPopNoFlg = 0;     ///< It comes without its notice.
    std::vector<int> GOSEI_ARR;  ///< A synthesis: the item made, then those used up.
    int itemBoxDownFlg = 0, itemBoxUpFlg = 0;
    int noStartBtnFlg = 0;  ///< Held, not cleared: 1 while the start button must not be offered.
    int rightMoveFlg = 0, leftMoveFlg = 0;
    int rightBtnOnFlg = 0, leftBtnOnFlg = 0;
    int rightBtnOffFlg = 0, leftBtnOffFlg = 0;
    int arrowsHoldFlg = 0;    ///< Hide both arrows, and remember which were shown.
    int arrowsReturnFlg = 0;  ///< Show again those that were shown, before this frame's other arrow requests.
    int continueOfferFlg = 0;  ///< The mini game asks whether the player goes on.
};

/// The contract between the game screen and a stage, and the services that stages build on.
/// The screen calls the public operations, and every frame reads the step and serves the requests.
class STAGE_BASE : public rt::Clip {
public:
    /// Values of `_step`, which is 0 before the start. A stage numbers its own steps from 100.
    static constexpr int STEP_OP = 1;
    static constexpr int STEP_GAME = 2;
    static constexpr int STEP_CLEAR = 3;
    static constexpr int STEP_BAD = 4;
    static constexpr int STEP_CLEAR_RESULT = 5;  ///< The epilogue of the clear.
    static constexpr int STEP_BAD_RESULT = 6;
    static constexpr int STEP_END = 7;
    static constexpr int STEP_STOP = 8;  ///< Paused.
    static constexpr int STEP_DELAY = 1000;

    enum class Arrow { Left, Right };

    ~STAGE_BASE() override;

    virtual void _start();
    virtual void play_loop();
    /// The player let go of an item; true takes it from the bar.
    virtual bool hitCheck(const ItemMC&) { return false; }
    /// The item notice closed.
    virtual void callBackItemGet(int itemNo = 1);
    void callBackClosePop(int itemNo = 1);
    /// The player's answer to the continue offer: true to go on with the score reached.
    virtual void callBackContinue(bool) {}
    void mcAllStop();
    void mcMove();
    virtual void _remove();

    void setTileNo(int tileNo) { tileNowNo = tileNo; }
    int setTileNoThis() const { return tileNowNo; }
    /// 1 when a slide starts, 0 when it has arrived.
    virtual void changeTileMoveFlg(int flg) { tileMoveFlg = flg; }
    virtual void pushRightBtn() {}
    virtual void pushLeftBtn() {}

    void setOpSkipBtn(ClipRef button) { opSkipBtn = std::move(button); }
    /// The start button's frame when the screen sets it up, after `_start`.
    virtual int startButtonFrame() const { return quirks.startButtonFrame; }
    void setStartBtn(ClipRef button) { startBtn = std::move(button); }
    /// The start button was pressed; true when the stage takes it.
    virtual bool goToStartGame() { return false; }
    bool getNoStartBtnFlg() const { return requests.noStartBtnFlg > 0; }
    virtual void closeStartCutIn() {}
    virtual void closeEndCutIn() {}

    /// Puts an item in line for the bar, behind `getItemNo`.
    void queueItem(int itemNo, bool silently = false);
    /// Gives `getItemNo` and moves the next in line up.
    int takeItem();
    /// What the stage asks of the screen now, for a look from outside.
    const StageRequests& requested() const { return requests; }

    /// Shows variant `n`: a frame, or in a one-frame clip the child "mc" + n.
    static void gotoFrame(const ClipRef& clip, int n);
    /// Whether the stage is still at work on the player's last move.
    virtual bool isBusy() const { return isMoving || clickCooldown > 0 || hiteventKey != 0 || inputGate > 0; }

    /// Read-only: a stage moves through `enterStep`, `wait` and the patterns.
    const int& _step = currentStep;
    std::string endTag;  ///< "CLEAR1" or "BAD" and a number, once the stage has ended.
    int badNo = 0;
    int resultAnimPatern = 0;  ///< The variant of the result picture; 0 for none.
    bool setBGMFlag = false;   ///< The stage has its own music.
    const StageQuirks quirks;  ///< Given by the stage's constructor.

protected:
    explicit STAGE_BASE(std::string_view symbol, StageQuirks quirks = {});

    // Clips

    /// Sets up the container's child clips by their names, whatever their letter case: "hitArea" and "button"
    /// shown; "swipeHitArea" shown with taps off; "normal" registered and played from frame 1 with its nested
    /// clips; "idle" stopped and shown; names containing "btn" left alone; the first name containing "fade"
    /// becomes `fadeMng`; "instance…" and unnamed children left alone; every other clip registered, stopped
    /// with its nested clips and hidden. Correct single clips afterwards.
    void initAllClips(const rt::Container& container, const std::vector<std::string>& excluded = {});
    /// Lets `autoLinkChildren` fill the field.
    template <class T>
    void declareField(const std::string& name, rt::Ref<T>& field) {
        linkableFields[name] = [&field](const rt::Ref<rt::DisplayObject>& child) {
            if (auto typed = std::dynamic_pointer_cast<T>(child)) field = std::move(typed);
        };
    }
    /// Points the declared fields at the container's children of the same names.
    void autoLinkChildren(const rt::Container& container);
    /// Registered for the pause, taps off, stopped and hidden.
    void initAnimation(const ClipRef& clip);
    /// Registered for the pause as it is.
    void pushAnimMC(const ClipRef& clip) { ANIM_MC_ARR[clip->name()] = clip; }
    /// A tap on the clip latches the key in `hiteventKey`.
    void SetClipEventAtKey(const ClipRef& clip, int key);

    /// Stopped with its nested clips, and hidden.
    static void resetSymbol(const ClipRef& clip);
    static void playAnimationAll(const ClipRef& clip);
    static void playAnimationAllFromFirstFrame(const ClipRef& clip);
    /// At `frameNo` when that is above 0, else at the label.
    static void mcStop(const ClipRef& clip, std::string_view label, int frameNo = -1);
    /// Visible and on its last frame, where it is then stopped.
    static bool isFinishedAnimation(const ClipRef& clip);
    static bool isMachFrame(const ClipRef& clip, std::string_view label);
    static bool isPlayingAnimation(const ClipRef& clip) { return clip->visible() && clip->isPlaying(); }

    /// The one rule for cue labels: "STOP_SE_x" stops "SE_x", another label with "SE_" in it plays that
    /// sound. The owner polls: a label is a cue on every tick on which it is current.
    void soundControler(const std::string& label);

    // Steps

    /// Enters one of the base's steps or the stage's own.
    void enterStep(int step) { currentStep = step; }
    /// Waits in `STEP_DELAY`, then runs `next`, which sets the next step. 0 frames run it at once.
    void wait(int frames, std::function<void()> next);
    /// Counts frames in the present step, whose frames go on meanwhile, then runs `next`.
    void holdFor(int frames, std::function<void()> next);
    /// Counts a frame of `holdFor`, at the end of each tick but those of the pause; the tick that began the
    /// hold counts.
    void countHold();
    void gotoResult(std::string tag);

    // Requests to the screen

    void getItem(int itemNo);
    /// Hands the item out without its notice, as a checkpoint's rebuild in `setDefault` does.
    void giveSilently(int itemNo);
    /// Asks for `product` in place of the ingredients, once, when they have all been found.
    void synthesize(int product, std::initializer_list<int> ingredients);
    /// The later of `closeFooter` and `showFooter` in a tick holds.
    void closeFooter();
    void showFooter();
    void showArrow(Arrow arrow);
    void hideArrow(Arrow arrow);
    void hideArrows();
    /// Hides both arrows until `returnArrows`, which shows again those that were shown.
    void holdArrows() { requests.arrowsHoldFlg = 1; }
    void returnArrows() { requests.arrowsReturnFlg = 1; }
    void gotoRightScreen() { requests.rightMoveFlg = 1; }
    void gotoLeftScreen() { requests.leftMoveFlg = 1; }
    /// Mini game: the screen offers to go on, and answers through `callBackContinue`.
    void offerContinue() { requests.continueOfferFlg = 1; }
    void skipBtnOff();
    bool isMoveTile() const { return tileMoveFlg > 0; }
    /// The tile on screen; during a slide, the tile being slid to.
    int tile() const { return tileNowNo; }
    void setNoStartBtn(bool withdrawn) { requests.noStartBtnFlg = withdrawn ? 1 : 0; }

    // What a stage needs of the game beyond its screen

    /// Whole frames.
    int seconds(double count) const;
    bool isRetry() const;
    /// `GameStepFlg`: what a retry resumes from, 0 for none.
    int checkpoint() const;
    void setCheckpoint(int value);
    bool isTutorialRun() const;
    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopAllSE();
    /// Music: at once, faded in, faded out, the game's main tune.
    void playMusic(const std::string& track);
    void fadeInMusic(const std::string& track);
    void fadeOutMusic();
    void playMainMusic();
    /// Leaves the game screen.
    void leaveTo(SceneClass scene);
    /// The tutorial is over; the last stage's ending was seen; a mini game's score to hand in.
    void endTutorial();
    void markLastEnding();
    void setMinigameScore(int score);
    /// Awards one of the stage's stickers now, in mid-stage: `localNo` counts from 1 within the stage, as the
    /// bad endings do; the clear's is the last.
    void awardSticker(int localNo);
    /// The ad banner below the screen, and the ads of a player who is away.
    void showAdBanner(bool shown);
    void allowIdleAds(bool allowed);
    /// How far the screen's edges lie beyond the stage on a tall phone.
    double safeTop() const;
    double safeBottom() const;
    MyClickManager& clicks() const;
    ButtonManager& buttons() const;

    ClipRef endTarget;  ///< The clip that the stage waits for.
    /// The screen's buttons; null during `_start`, and when the screen shows none.
    ClipRef startBtn, opSkipBtn;
    std::array<int, 20> ITEM_GET_ARR{};  ///< How often each item has been handed out.
    std::optional<FadeMng> fadeMng;
    int hiteventKey = 0;
    int inputGate = 0;      ///< Ticks for which taps are dropped.
    bool isMoving = false;  ///< The action lock: taps and drops are refused.
    rt::Lifetime lifetime;  ///< Ends with `_remove`.

private:
    friend class GameScene;
    friend class GamePopups;
    friend class ItemBar;
    friend class TileSlider;

    struct Waiting {
        int itemNo;
        bool silently;
    };

    void initClip(const ClipRef& clip, const std::string& role);
    void pauseChildren(const rt::Container& container);
    void pauseClip(const ClipRef& clip);

    Main& main;
    StageRequests requests;
    int tileNowNo = 1;  ///< During a slide, the tile being slid to.
    int tileMoveFlg = 0;
    int currentStep = 0;
    int delayFrame = 0;  ///< Of `holdFor`.
    int delayMax = 0;
    std::function<void()> afterHold;
    int clickCooldown = 0;
    int allStopFlg = 0;
    bool isStagePause = false;  ///< The pause stopped the stage's own timeline.
    int stepBeforePause = 0;
    std::deque<Waiting> waitingItems;
    std::unique_ptr<corvale::Delay> delay;
    std::map<std::string, ClipRef> ANIM_MC_ARR;  ///< What a pause stops.
    std::vector<ClipRef> MOVE_ANIM_MC_ARR;       ///< What this pause has stopped.
    std::map<std::string, std::function<void(const rt::Ref<rt::DisplayObject>&)>> linkableFields;
};

}  // namespace game
