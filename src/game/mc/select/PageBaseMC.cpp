/*
 * Runs a page of stage frames as a state machine that _loop() steps. The input handlers only latch
 * touches; _loop() serves them while the page is idle, so a tap made during an animation waits
 * until then. A stamp wait comes before everything else, then an unlock wait, then closing,
 * opening or touches. Derived pages call adoptWakus() in their constructor and add their own
 * behaviour through the virtual methods. In touchStock, touchOld and the wait numbers, 0 stands
 * for no frame.
 */
#include "game/mc/select/PageBaseMC.h"

#include <algorithm>
#include <cmath>

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

namespace {

/// Around the middle of a frame at scale 1, a press counts even outside its area.
constexpr double TOUCH_RADIUS = 159;

}  // namespace

PageBaseMC::PageBaseMC(std::string_view symbol, int wakuCount)
    : Clip(symbol), main(*Main::getInstance()), HITOWAKU_MAX(wakuCount) {
    const auto onPress = [this](const rt::PointerEvent& event) {
        latch(TOUCH_DOWN);
        touchPos = event.stage;
    };
    main.myClickManager->addEventListenerDownUp(*this, onPress, [this](auto&) { latch(TOUCH_UP); });
    main.myClickManager->addEventListenerOut(*this, [this](auto&) { latch(TOUCH_OUT); });
    for (int wakuNo = 1; wakuNo <= HITOWAKU_MAX; ++wakuNo) {
        WAKU_ATARI_ARR.push_back(child("wakuAtari" + std::to_string(wakuNo)));
    }
}

int PageBaseMC::stateOf(int wakuNo) const {
    return main.pro->checkStageStat(waku(wakuNo).getStageNo());
}

bool PageBaseMC::hasState(int wakuNo, int state) const {
    return waku(wakuNo).getUseFlg() > 0 && stateOf(wakuNo) == state;
}

void PageBaseMC::showBubble(rt::Clip& bubble) {
    corvale::McUtil::playAllClips(bubble);
    bubble.child("f")->gotoAndPlay(1);
    bubble.show();
}

void PageBaseMC::hideBubble(rt::Clip& bubble) {
    bubble.hide();
    bubble.child("f")->gotoAndStop(1);
}

// Opening and closing

void PageBaseMC::wakuAnimSet(AnimStat kind) {
    animStat = kind;
    for (const auto& frame : WAKU_ARR) {
        // The new marks rest while the frames move; animEnd() starts them again.
        frame->newMarkAnimStop();
        if (kind == ANIM_CLOSE) frame->popClose();
        if (kind == ANIM_OPEN) frame->popOpen();
    }
}

void PageBaseMC::animEnd() {
    animStat = ANIM_IDLE;
    for (int wakuNo = 1; wakuNo <= HITOWAKU_MAX; ++wakuNo) {
        if (hasState(wakuNo, Tables::STEP_CLEAR)) waku(wakuNo).clearMarkAnimStop();
        if (hasState(wakuNo, Tables::STEP_NEW)) waku(wakuNo).newMarkAnimPlay();
    }
}

void PageBaseMC::_loop() {
    // Returning here also skips the frames' own _loop(), whereas the unlock wait below lets them
    // run.
    if (selectSceneClearTaikiFlg > 0) return waitForStamp();
    for (const auto& frame : WAKU_ARR) frame->_loop();
    if (selectSceneKaihoTaikiFlg > 0) return waitForUnlock();

    // The frames move as one, so the first speaks for all.
    const int frame = waku(1).currentFrame();
    if (animStat == ANIM_IDLE) {
        serveTouch();
    } else if (animStat == ANIM_CLOSE && frame == SelectWakuBaseMC::POP_OPEN) {
        animStat = ANIM_FINISHED;
    } else if (animStat == ANIM_OPEN) {
        if (frame >= SelectWakuBaseMC::POP_OPEN_END) animStat = ANIM_FINISHED;
        // Passes true just once per opening, as ANIM_FINISHED keeps this branch from running
        // again.
        whileOpening(animStat == ANIM_FINISHED);
    }
}

// Stamps and unlocks. The new state is stored as the animation starts, so that it never plays twice.

bool PageBaseMC::clearTaikiCheck() {
    bool isStarted = false;
    for (int wakuNo = 1; wakuNo <= HITOWAKU_MAX; ++wakuNo) {
        if (!hasState(wakuNo, Tables::STEP_CLEAR_TAIKI)) continue;
        isStarted = true;
        selectSceneClearTaikiFlg = 1;
        // With several stamps, the last one started is waited for: pending frames 2 and 4 leave 4
        // here.
        selectSceneClearTaikiNo = wakuNo;
        waku(wakuNo).clearMarkAnimPlay();
        main.pro->changeStageStat(waku(wakuNo).getStageNo(), Tables::STEP_CLEAR);
    }
    return isStarted;
}

void PageBaseMC::waitForStamp() {
    // The page's hook may prolong the wait, as PageLstMC does until its ending is over.
    if (!whileStamping(waku(selectSceneClearTaikiNo).checkClearMartAnimEnd())) return;
    selectSceneClearTaikiFlg = selectSceneClearTaikiNo = 0;
}

bool PageBaseMC::kaihoTaikiCheck() {
    bool isStarted = false;
    for (const int wakuNo : unlockOrder()) {
        if (!hasState(wakuNo, Tables::STEP_KAIHO_TAIKI)) continue;
        isStarted = true;
        touchUpFlg = 1;
        beforeUnlock();
        selectSceneKaihoTaikiFlg = 1;
        selectSceneKaihoTaikiNo = wakuNo;
        // For the order {2, 3}, 2 is kept to be selected at the end, while 3, started last, is
        // waited for.
        if (firstKaihoNo == 0) firstKaihoNo = wakuNo;
        waku(wakuNo).kaihoAnimStart();
        raise(wakuNo);
        main.pro->changeStageStat(waku(wakuNo).getStageNo(), Tables::STEP_NEW);
    }
    return isStarted;
}

void PageBaseMC::waitForUnlock() {
    if (!waku(selectSceneKaihoTaikiNo).checkKaihoMarkAnimEnd()) return;
    // Works because STEP_NEW was stored when the unlock began; wakuSelectAnim() refuses a frame
    // that is still STEP_MIKAIHO. Resetting firstKaihoNo lets the next batch record its own first
    // frame.
    wakuSelectAnim(std::exchange(firstKaihoNo, 0));
    selectSceneKaihoTaikiFlg = selectSceneKaihoTaikiNo = 0;
    afterUnlock();
}

// Selection

void PageBaseMC::wakuAllStop(int wakuNo) {
    // The default of -1 becomes 0, so that no frame counts as selected.
    touchOld = std::max(wakuNo, 0);
    for (const auto& frame : WAKU_ARR) {
        if (frame->getUseFlg() > 0) frame->animStop();
    }
}

void PageBaseMC::wakuSelectAnim(int wakuNo) {
    touchUpFlg = 1;
    if (stateOf(wakuNo) == Tables::STEP_MIKAIHO) return;
    wakuAllStop(wakuNo);
    waku(wakuNo).selectStage();
    raise(wakuNo);
}

// DOWN and then UP between two steps leaves both, to be served in that order; another DOWN drops
// them and starts afresh.
void PageBaseMC::latch(Touch touch) {
    const bool endsWaitingPress = touch != TOUCH_DOWN && touchFlg.size() == 1 && touchFlg[0] == TOUCH_DOWN;
    if (!endsWaitingPress) touchFlg.clear();
    touchFlg.push_back(touch);
}

void PageBaseMC::serveTouch() {
    for (const Touch touch : std::exchange(touchFlg, {})) {
        switch (touch) {
            case TOUCH_DOWN: touchCheck(); break;
            case TOUCH_UP: touchKakutei(); break;
            case TOUCH_OUT:
                // With touchStock back at 0, a release that follows does nothing.
                if (touchStock > 0) waku(std::exchange(touchStock, 0)).scaleChange();
                break;
        }
    }
}

// The first match wins, so where areas overlap, the lowest frame number takes the press.
void PageBaseMC::touchCheck() {
    for (int wakuNo = 1; wakuNo <= HITOWAKU_MAX; ++wakuNo) {
        SelectWakuBaseMC& frame = waku(wakuNo);
        if (frame.getUseFlg() == 0 || !frame.getIsTouch() || !isTouched(wakuNo)) continue;
        touchStock = wakuNo;
        return frame.scaleChange(ButtonManager::PRESS_SCALE);
    }
}

// One of three tests is enough. The press is in stage coordinates, so the page's position is taken
// off first. The radius shrinks with the frame: at scale 0.5 it is trunc(79.5) = 79.
bool PageBaseMC::isTouched(int wakuNo) const {
    const rt::Clip& area = *WAKU_ATARI_ARR.at(wakuNo - 1);
    const rt::Point point{touchPos.x - x(), touchPos.y - y()};
    const double dx = std::abs(point.x - area.x());
    const double dy = std::abs(point.y - area.y());
    return (dx <= area.width() / 2 && dy <= area.height() / 2) || area.hitTestBox(point) ||
           std::hypot(dx, dy) <= std::trunc(TOUCH_RADIUS * waku(wakuNo).scaleX());
}

/// The first tap on a frame selects it, the second enters its stage.
void PageBaseMC::touchKakutei() {
    const int wakuNo = std::exchange(touchStock, 0);
    if (wakuNo == 0) return;
    waku(wakuNo).scaleChange();
    // Tapping frame 3 makes touchOld 3 through wakuSelectAnim(), so the next tap on it sets
    // touchNo. A tap on a locked frame leaves touchOld alone and so does not lead into its stage.
    if (wakuNo != touchOld) {
        Main::playSE("SE_BUTTON");
        wakuSelectAnim(wakuNo);
    } else {
        Main::playSE("SE_STAGE_IN");
        touchOld = 0;
        touchNo = waku(wakuNo).getStageNo();
    }
}

void PageBaseMC::_remove() {
    // The handlers capture `this`, so they must go before the page does. Once WAKU_ARR is empty,
    // waku() throws, so _loop() must not run again.
    main.myClickManager->removeEventListenerAll(*this);
    for (const auto& frame : std::exchange(WAKU_ARR, {})) frame->_remove();
    removeChildren();
}

}  // namespace game
