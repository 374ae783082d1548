#pragma once

#include <vector>

#include "game/mc/select/SelectWakuBaseMC.h"

namespace game {

/// A page of the stage select. It turns taps into the two-tap stage entry, opens and closes its stage frames,
/// and plays and stores their clear stamps and unlocks. Frames count from 1.
class PageBaseMC : public rt::Clip {
public:
    enum AnimStat { ANIM_IDLE, ANIM_CLOSE, ANIM_OPEN, ANIM_FINISHED };

    /// Gives the frames their stages.
    virtual void setWaku(int pageNo) = 0;
    /// Starts to close or to open. The page then stays `ANIM_FINISHED`, deaf to taps, until `animEnd`.
    virtual void wakuAnimSet(AnimStat kind);
    AnimStat getAnimStat() const { return animStat; }
    void animEnd();

    /// Starts the pending clear stamps; false when there are none.
    virtual bool clearTaikiCheck();
    /// Starts the pending unlocks; false when there are none.
    bool kaihoTaikiCheck();
    void _loop();

    /// Puts all frames to rest, and remembers that one as selected, if any.
    void wakuAllStop(int wakuNo = -1);
    /// Selects the frame, unless its stage is locked.
    void wakuSelectAnim(int wakuNo);
    void _remove();

    int touchUpFlg = 0;                ///< 1 once a frame was selected or unlocked; the screen resets it.
    int touchNo = 0;                   ///< The stage that the player has chosen to enter.
    int selectSceneClearTaikiFlg = 0;  ///< 1 while a stamp plays.
    int selectSceneKaihoTaikiFlg = 0;  ///< 1 while an unlock plays.

protected:
    /// The art has `wakuCount` frames `_stageMC<n>`, and an area `wakuAtari<n>` for each.
    PageBaseMC(std::string_view symbol, int wakuCount);

    /// For the constructors: gives the frames their class.
    template <class Waku>
    void adoptWakus() {
        for (int wakuNo = 1; wakuNo <= HITOWAKU_MAX; ++wakuNo) {
            WAKU_ARR.push_back(adopt<Waku>("_stageMC" + std::to_string(wakuNo)));
            WAKU_ARR.back()->animStop();
        }
    }
    SelectWakuBaseMC& waku(int wakuNo) const { return *WAKU_ARR.at(wakuNo - 1); }
    int stateOf(int wakuNo) const;
    /// Shows a speech bubble, whose child `f` pops in.
    static void showBubble(rt::Clip& bubble);
    static void hideBubble(rt::Clip& bubble);

    // What a kind of page adds.

    /// The order in which the frames start to unlock. The last to start lies in front.
    virtual std::vector<int> unlockOrder() const { return {1}; }
    virtual void raise(int wakuNo) { addChild(WAKU_ARR.at(wakuNo - 1)); }
    /// Each step of the opening.
    virtual void whileOpening(bool /*isOpen*/) {}
    /// Each step of the wait for the stamp; gives whether the wait is over.
    virtual bool whileStamping(bool isStamped) { return isStamped; }
    virtual void beforeUnlock() {}
    virtual void afterUnlock() {}

    Main& main;
    const int HITOWAKU_MAX;

private:
    enum Touch { TOUCH_DOWN, TOUCH_UP, TOUCH_OUT };

    bool hasState(int wakuNo, int state) const;
    void waitForStamp();
    void waitForUnlock();
    /// Keeps a press with what ended it, so that a press and its release between two frames both count.
    void latch(Touch touch);
    void serveTouch();
    void touchCheck();
    bool isTouched(int wakuNo) const;
    void touchKakutei();

    std::vector<rt::Ref<SelectWakuBaseMC>> WAKU_ARR;
    std::vector<rt::Ref<rt::Clip>> WAKU_ATARI_ARR;
    AnimStat animStat = ANIM_IDLE;

    /// The last press and what ended it, oldest first, until the page is idle and takes them.
    std::vector<Touch> touchFlg;
    rt::Point touchPos;  ///< Of the last press, on the stage.
    int touchStock = 0;           ///< The frame under the finger.
    int touchOld = 0;             ///< The selected frame.

    int selectSceneClearTaikiNo = 0;  ///< The frame whose stamp is waited for.
    int selectSceneKaihoTaikiNo = 0;  ///< The frame whose unlock is waited for.
    int firstKaihoNo = 0;             ///< The first of the frames that unlock; it ends up selected.
};

}  // namespace game
