#include "game/stage/PuzzleStage.h"

#include <algorithm>

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/mc/ItemMC.h"
#include "game/system/MyClickManager.h"

namespace game {

using corvale::McUtil;

void PuzzleStage::_start() {
    STAGE_BASE::_start();
    setUp();
    isRetry() ? setDefault() : setOp();
}

void PuzzleStage::_remove() {
    main.myClickManager->removeEventListenerAll(*this);
    McUtil::stopAllClips(*this);
    STAGE_BASE::_remove();
}

void PuzzleStage::play_loop() {
    STAGE_BASE::play_loop();
    // A tap is used in the frame after it or never.
    const int key = std::exchange(hiteventKey, 0);
    switch (_step) {
        case 0:
        case STEP_STOP:
        case STEP_DELAY:
        case STEP_END: return;
        case STEP_GAME: return playGame(key);
        case STEP_OP:
        case STEP_BAD:
        case STEP_CLEAR: return followEndTarget();
        case STEP_BAD_RESULT:
        case STEP_CLEAR_RESULT: return onEpilogueFrame(key);
        default: return onOwnStep(isMoving ? 0 : key);
    }
}

void PuzzleStage::playGame(int key) {
    if (key != 0 && takesInput()) onTap(key);
    for (auto& [zoom, onClosed] : zooms) {
        if (zoom.finishClosing() && onClosed) onClosed();
    }
    for (auto action = watched.begin(); action != watched.end();) {
        if (hasArrived(*action)) {
            const Script done = std::move(action->next);
            action = watched.erase(action);
            if (done) done();
        } else {
            ++action;
        }
    }
    onGameFrame();
}

void PuzzleStage::onEpilogueFrame(int) {
    followFade();
    followEndTarget();
}

void PuzzleStage::followFade() {
    const FadeMng::Mode mode = fadeMng.value().GetFadeMode();
    // A copy, since a cue may start the next epilogue.
    const Script cue = mode == FadeMng::FADE_MODE_RETURN      ? epilogue.onCovered
                       : mode == FadeMng::FADE_MODE_ANIMSTART ? epilogue.onUncovering
                       : mode == FadeMng::FADE_MODE_END       ? epilogue.onUncovered
                                                              : Script{};
    if (cue) cue();
}

void PuzzleStage::followEndTarget() {
    if (!endTarget || endTarget != awaited.clip) return;
    if (isMachFrame(endTarget, "GOTO_LEFT")) gotoLeftScreen();
    if (isMachFrame(endTarget, "GOTO_RIGHT")) gotoRightScreen();
    if (!hasArrived(awaited)) return;
    endTarget = nullptr;
    if (const Script next = std::exchange(awaited, {}).next) next();
}

PuzzleStage::Wait PuzzleStage::makeWait(const ClipRef& clip, Until until, Script next) {
    // Better an error now than a stage that waits for ever.
    if (until.framesBeforeEnd < 0) clip->frameOf(until.label);
    return {clip, std::move(until), std::move(next)};
}

bool PuzzleStage::hasArrived(const Wait& pending) {
    const auto& [clip, until, next] = pending;
    soundControler(clip->currentLabel());
    if (!until.label.empty() && isMachFrame(clip, until.label)) return true;
    if (until.framesBeforeEnd == 0) return isFinishedAnimation(clip);
    return clip->visible() && clip->currentFrame() == clip->totalFrames() - until.framesBeforeEnd;
}

bool PuzzleStage::hitCheck(const ItemMC& item) {
    return takesInput() && onDrop({item.itemNo(), {item.x(), item.y()}});
}

bool PuzzleStage::isBusy() const {
    const auto zoomMoves = [](const auto& entry) { return entry.first.isMoving(); };
    const bool isActing = !watched.empty() || std::ranges::any_of(zooms, zoomMoves);
    return STAGE_BASE::isBusy() || (_step == STEP_GAME && isActing);
}

void PuzzleStage::bindTaps(std::initializer_list<std::pair<ClipRef, int>> keys) {
    for (const auto& [area, key] : keys) SetClipEventAtKey(area, key);
}

void PuzzleStage::initAnimations(Clips clips) {
    for (const ClipRef& clip : clips) initAnimation(clip);
}

void PuzzleStage::disableTaps(Clips clips) {
    for (const ClipRef& clip : clips) McUtil::disableTap(clip);
}

void PuzzleStage::showAll(Clips clips) {
    for (const ClipRef& clip : clips) clip->show();
}

void PuzzleStage::hideAll(Clips clips) {
    for (const ClipRef& clip : clips) clip->hide();
}

void PuzzleStage::restartAll(Clips clips) {
    for (const ClipRef& clip : clips) playAnimationAllFromFirstFrame(clip);
}

void PuzzleStage::playFromSecondFrame(const ClipRef& clip) {
    clip->show();
    clip->gotoAndPlay(2);
}

void PuzzleStage::playSE(const std::string& name) {
    main.soundMaster->playSE(name);
}

void PuzzleStage::stopSE(const std::string& name) {
    main.soundMaster->stopSE(name);
}

void PuzzleStage::stopAllSE() {
    main.soundMaster->stopSEAll();
}

int PuzzleStage::seconds(double count) const {
    return static_cast<int>(main.fps * count);
}

bool PuzzleStage::isRetry() const {
    return main.pro->getRetryFlg() > 0;
}

void PuzzleStage::playOpening(const ClipRef& clip, int waitFrames, Script next) {
    if (!next) next = [this] { setDefault(); };
    clip->show();
    setDelay(waitFrames, [this, clip, next] {
        _step = STEP_OP;
        playAndAwait(clip, lastFrame(), next);
    });
}

void PuzzleStage::beginPlay() {
    _step = STEP_GAME;
    skipBtnOff();
}

void PuzzleStage::runAction(const ClipRef& clip, Clips inPlaceOf, Script done) {
    isMoving = true;
    hideAll(inPlaceOf);
    playAnimationAllFromFirstFrame(clip);
    watch(clip, lastFrame(), [this, clip, replaced = std::vector(inPlaceOf), done = std::move(done)] {
        resetSymbol(clip);
        for (const ClipRef& figure : replaced) figure->show();
        isMoving = false;
        if (done) done();
    });
}

void PuzzleStage::watch(const ClipRef& clip, Until until, Script done) {
    watched.push_back(makeWait(clip, std::move(until), std::move(done)));
}

Zoom& PuzzleStage::addZoom(Zoom zoom, Script onClosed) {
    return zooms.emplace_back(std::move(zoom), std::move(onClosed)).first;
}

void PuzzleStage::synthesize(int product, std::initializer_list<int> ingredients) {
    const auto isFound = [this](int item) { return ITEM_GET_ARR.at(item) > 0; };
    if (isFound(product) || !std::ranges::all_of(ingredients, isFound)) return;
    ITEM_GET_ARR.at(product) = 1;
    GOSEI_ARR = {product};
    GOSEI_ARR.insert(GOSEI_ARR.end(), ingredients);
}

void PuzzleStage::playBad(int number, const ClipRef& clip, Until until, Script next) {
    badNo = number;
    _step = STEP_BAD;
    playAndAwait(clip, std::move(until), std::move(next));
}

void PuzzleStage::playClear(const ClipRef& clip, Until until, Script next) {
    _step = STEP_CLEAR;
    playAndAwait(clip, std::move(until), std::move(next));
}

void PuzzleStage::playEpilogue(Epilogue next) {
    epilogue = std::move(next);
    endTarget = nullptr;
    fadeMng.value().fadeStart(epilogue.speed);
    _step = badNo > 0 ? STEP_BAD_RESULT : STEP_CLEAR_RESULT;
}

void PuzzleStage::playClearEpilogue(Epilogue next) {
    main.soundMaster->stopFadeBGM();
    next.onUncovering = [this, startScene = std::move(next.onUncovering)] {
        main.soundMaster->playBGM("BGM_AFTER");
        if (startScene) startScene();
    };
    playEpilogue(std::move(next));
}

void PuzzleStage::playAndAwait(const ClipRef& clip, Until until, Script next) {
    awaited = makeWait(clip, std::move(until), std::move(next));
    endTarget = clip;
    playAnimationAll(clip);
}

void PuzzleStage::wait(int frames, Script next) {
    delayMax = frames;
    setDelay(delayMax, std::move(next));
}

PuzzleStage::Script PuzzleStage::after(int frames, Script next) {
    return [this, frames, next = std::move(next)] { wait(frames, next); };
}

PuzzleStage::Script PuzzleStage::reportAfter(int frames) {
    return after(frames, [this] { report(); });
}

void PuzzleStage::report() {
    gotoResult(badNo > 0 ? "BAD" + std::to_string(badNo) : "CLEAR1");
}

void PuzzleStage::reportInSilence() {
    stopAllSE();
    report();
}

}  // namespace game
