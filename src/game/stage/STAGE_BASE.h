#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/stage/FadeMng.h"
#include "runtime/display/Clip.h"

namespace corvale {
class Delay;
}

namespace game {

class ItemMC;
class Main;

using ClipRef = rt::Ref<rt::Clip>;

/// The contract between the game screen and a stage, and the services that stages build on.
/// The screen calls the public operations, and every frame reads, serves and clears the request fields.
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

    ~STAGE_BASE() override;

    virtual void _start();
    virtual void play_loop();
    /// The player let go of an item; true takes it from the bar.
    virtual bool hitCheck(const ItemMC&) { return false; }
    /// The item notice closed.
    virtual void callBackItemGet(int itemNo = 1);
    void callBackClosePop(int itemNo = 1);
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
    void setStartBtn(ClipRef button) { startBtn = std::move(button); }
    /// The start button was pressed; true when the stage takes it.
    virtual bool goToStartGame() { return false; }
    bool getNoStartBtnFlg() const { return noStartBtnFlg > 0; }
    virtual void closeStartCutIn() {}
    virtual void closeEndCutIn() {}

    /// Puts an item in line for the bar, behind `getItemNo`.
    void queueItem(int itemNo);
    /// Gives `getItemNo` and moves the next in line up.
    int takeItem();

    /// Shows variant `n`: a frame, or in a one-frame clip the child "mc" + n.
    static void gotoFrame(const ClipRef& clip, int n);
    /// Whether the stage is still at work on the player's last move.
    virtual bool isBusy() const { return isMoving || clickCooldown > 0 || hiteventKey != 0; }

    Main& main;
    int _step = 0;
    std::string endTag;  ///< "CLEAR1" or "BAD" and a number, once the stage has ended.
    int badNo = 0;
    int resultAnimPatern = 0;  ///< The variant of the result picture; 0 for none.
    bool setBGMFlag = false;   ///< The stage has its own music.
    int tilemove = 0;          ///< Written by the screen: 1 during a slide.
    int delayFrame = 0;
    int delayMax = 0;

    // Requests to the screen.
    int getItemNo = 0;
    int itemGetPopNoFlg = 0;     ///< The next item comes without its notice.
    std::vector<int> GOSEI_ARR;  ///< A synthesis: the item made, then those used up.
    int itemBoxDownFlg = 0, itemBoxUpFlg = 0;
    int noStartBtnFlg = 0;
    int rightMoveFlg = 0, leftMoveFlg = 0;
    int rightBtnOnFlg = 0, leftBtnOnFlg = 0;
    int rightBtnOffFlg = 0, leftBtnOffFlg = 0;

protected:
    explicit STAGE_BASE(std::string_view symbol);

    /// Sets up the container's child clips by the roles that their names tell.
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
    static void initSymbol(const ClipRef& clip);
    void pushAnimMC(const ClipRef& clip) { ANIM_MC_ARR[clip->name()] = clip; }
    void pushRemoveMC(const ClipRef& clip) { REMOVE_MC_ARR[clip->name()] = clip; }
    /// A tap on the clip latches the key in `hiteventKey`.
    void SetClipEventAtKey(const ClipRef& clip, int key);

    /// Stopped with its nested clips, and hidden.
    static void resetSymbol(const ClipRef& clip);
    static void playAnimationAll(const ClipRef& clip);
    static void playAnimationAllFromFirstFrame(const ClipRef& clip);
    static void mcPlay(const ClipRef& clip);
    /// At `frameNo` when that is above 0, else at the label.
    static void mcStop(const ClipRef& clip, std::string_view label, int frameNo = -1);
    /// Visible and on its last frame, where it is then stopped.
    static bool isFinishedAnimation(const ClipRef& clip);
    static bool isMachFrame(const ClipRef& clip, std::string_view label);
    static bool isPlayingAnimation(const ClipRef& clip) { return clip->visible() && clip->isPlaying(); }

    /// Plays or stops the effect that a cue label names.
    void soundControler(const std::string& label);
    /// Enters `STEP_DELAY`; the callback sets the next step.
    void setDelay(int frames, std::function<void()> callback);
    void gotoResult(std::string tag);

    void getItem(int itemNo);
    void useItem(int itemNo) { --ITEM_GET_ARR.at(itemNo); }
    void closeFooter() { itemBoxDownFlg = 1; }
    void showFooter();
    void gotoRightScreen() { rightMoveFlg = 1; }
    void gotoLeftScreen() { leftMoveFlg = 1; }
    void skipBtnOff();
    bool isMoveTile() const { return tileMoveFlg > 0; }

    ClipRef endTarget;  ///< The clip that the stage waits for.
    /// The screen's buttons; null during `_start`, and when the screen shows none.
    ClipRef startBtn, opSkipBtn;
    int tileNowNo = 1;  ///< During a slide, the tile being slid to.
    int tileMoveFlg = 0;
    std::array<int, 20> ITEM_GET_ARR{};  ///< How often each item has been handed out.
    int btnFlg = 0;                      ///< A latch for the stage's own buttons.
    std::optional<FadeMng> fadeMng;
    int hiteventKey = 0;
    bool isMoving = false;  ///< The action lock: taps and drops are refused.
    rt::Lifetime lifetime;  ///< Ends with `_remove`.

private:
    void initClip(const ClipRef& clip, const std::string& role);
    void pauseChildren(const rt::Container& container);
    void pauseClip(const ClipRef& clip);

    int clickCooldown = 0;
    int allStopFlg = 0;
    bool isStagePause = false;  ///< The pause stopped the stage's own timeline.
    int stepBeforePause = 0;
    std::deque<int> waitingItems;
    std::unique_ptr<corvale::Delay> delay;
    std::map<std::string, ClipRef> ANIM_MC_ARR;  ///< What a pause stops.
    std::vector<ClipRef> MOVE_ANIM_MC_ARR;       ///< What this pause has stopped.
    std::map<std::string, ClipRef> REMOVE_MC_ARR;
    std::map<std::string, std::function<void(const rt::Ref<rt::DisplayObject>&)>> linkableFields;
};

}  // namespace game
