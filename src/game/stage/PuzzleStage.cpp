/*
 * Drives a puzzle stage as a step machine: opening, game, a bad or clear ending, its epilogue and
 * the report. Each tick play_loop takes the pending tap, and runTick follows label scripts, fades
 * and watches before it does the work of the current step. Waits are stored, not blocking: watched
 * holds any number of them, awaited the single one that moves an opening or ending on. isMoving
 * locks the stage during an action, and the helpers that set it clear it when their wait ends.
 * Scripts may start new waits, so an entry is taken out before its script runs.
 */
#include "game/stage/PuzzleStage.h"

#include <algorithm>

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/mc/ItemMC.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

using corvale::McUtil;

namespace {
/// Keys of the zooms' close areas, above any stage's own.
constexpr int ZOOM_BACK_KEY = 9000;
constexpr double DIMMED_ALPHA = 0.5;
constexpr double PRESSED_LIGHTNESS = -0.3;
}  // namespace

void PuzzleStage::_start() {
    STAGE_BASE::_start();
    setUp();
    // A retry goes straight to play unless the stage wants its opening again. setUp has run in
    // either case.
    isRetry() && !playsOpeningOnRetry() ? setDefault() : setOp();
}

void PuzzleStage::_remove() {
    // The buttons of the stage, press-scale ones too, with the taps.
    buttons().removeEventListenerAll(*this);
    arrivals.clear();
    messages = {};
    McUtil::stopAllClips(*this);
    STAGE_BASE::_remove();
}

void PuzzleStage::play_loop() {
    beforeTick();
    STAGE_BASE::play_loop();
    // A tap is used in the frame after it or never.
    int key = std::exchange(hiteventKey, 0);
    if (_step != 0 && _step != STEP_STOP) {
        // With a gate of 2, the taps of the next two ticks are lost. The tick itself still runs
        // with key 0, so animations and waits go on.
        if (inputGate > 0) {
            --inputGate;
            key = 0;
        }
        runTick(key);
        countHold();
    }
    const bool isPaused = _step == STEP_STOP;
    // The exchange stores the new state while it compares, so onPause is told of changes only, not
    // of every paused tick.
    if (isPaused != std::exchange(wasPaused, isPaused)) onPause(isPaused);
}

void PuzzleStage::runTick(int key) {
    onEveryTick();
    followLabels();
    for (const ClipRef& clip : companions) {
        if (isPlayingAnimation(clip)) soundControler(clip->currentLabel());
    }
    // Comes before the switch, so a cue that changes the step takes effect in this same tick.
    if (isFadingInStep) followFade();
    // Outside the game only the watches marked inAnyStep are followed. In the game playGame
    // follows them all, after the tap, so a watch that a tap has just started is checked in the
    // same tick.
    if (_step != STEP_GAME) followWatches(false);
    switch (_step) {
        case STEP_DELAY:
        case STEP_END: return;
        case STEP_GAME: playGame(key); return followEndTarget();
        case STEP_BAD:
        case STEP_CLEAR: onEndingFrame(); followMessages(); [[fallthrough]];
        case STEP_OP: return followEndTarget();
        case STEP_BAD_RESULT:
        case STEP_CLEAR_RESULT: return onEpilogueFrame(key);
        // A stage's own steps get no tap while an action holds the lock.
        default: onOwnStep(isMoving ? 0 : key); return followEndTarget();
    }
}

void PuzzleStage::playGame(int key) {
    // The zooms are asked first, so a tap on a close area does not reach onTap.
    if (key != 0 && takesInput() && !tapZoomBack(key)) onTap(key);
    for (auto& [zoom, onClosed, backKey] : zooms) {
        if (zoom.finishClosing() && onClosed) onClosed();
    }
    followWatches(true);
    onGameFrame();
}

bool PuzzleStage::tapZoomBack(int key) {
    for (auto& entry : zooms) {
        if (entry.backKey != key) continue;
        if (entry.zoom.isReady()) {
            playSE("SE_BUTTON");
            entry.zoom.close();
        }
        // True even if the zoom was not ready: the tap was meant for its close area and is used
        // up.
        return true;
    }
    return false;
}

void PuzzleStage::followWatches(bool inGame) {
    for (auto action = watched.begin(); action != watched.end();) {
        if ((inGame || action->how.inAnyStep) && hasArrived(*action)) {
            const Script done = std::move(action->next);
            // Erased before the script runs, so the script can watch the same clip again without
            // the old entry firing a second time.
            action = watched.erase(action);
            if (done) done();
        } else {
            ++action;
        }
    }
}

void PuzzleStage::followLabels() {
    for (LabelScript& entry : labelScripts) {
        const bool isThere = isMachFrame(entry.clip, entry.label);
        // Runs on arrival only: a clip that rests on the label for ten ticks runs the script once.
        // Leaving the label arms the entry again.
        if (isThere && !std::exchange(entry.wasThere, true)) entry.script();
        if (!isThere) entry.wasThere = false;
    }
}

void PuzzleStage::onEpilogueFrame(int) {
    followFade();
    followEndTarget();
}

// Turns the polled fade modes into the epilogue's cues: covered, starting to uncover, uncovered.
// These modes last one tick each, so following the fade once per tick runs each cue once.
void PuzzleStage::followFade() {
    const FadeMng::Mode mode = fadeMng.value().GetFadeMode();
    if (mode == FadeMng::FADE_MODE_END) isFadingInStep = false;
    // A copy, since a cue may start the next epilogue.
    const Script cue = mode == FadeMng::FADE_MODE_RETURN      ? epilogue.onCovered
                       : mode == FadeMng::FADE_MODE_ANIMSTART ? epilogue.onUncovering
                       : mode == FadeMng::FADE_MODE_END       ? epilogue.onUncovered
                                                              : Script{};
    // The new music starts as the new scene begins to show, just before the cue. An empty track
    // leaves the music alone.
    if (mode == FadeMng::FADE_MODE_ANIMSTART && !epilogue.music.track.empty())
        playMusic(epilogue.music.track);
    if (cue) cue();
}

void PuzzleStage::followEndTarget() {
    if (!endTarget || endTarget != awaited.clip) return;
    // The awaited clip can scroll the stage by labels of its own, even before it arrives.
    if (isMachFrame(endTarget, "GOTO_LEFT")) gotoLeftScreen();
    if (isMachFrame(endTarget, "GOTO_RIGHT")) gotoRightScreen();
    if (!hasArrived(awaited)) return;
    // Both the target and the wait are cleared before the script runs, since the script may itself
    // call playAndAwait; cleared afterwards, its new wait would be lost.
    endTarget = nullptr;
    if (const Script next = std::exchange(awaited, {}).next) next();
}

void PuzzleStage::followMessages() {
    if (!messages.show || !endTarget) return;
    const std::string label = endTarget->currentLabel();
    // Tested first because it contains "MSG" too, and would otherwise be shown as a message named
    // "END_".
    if (label == "END_MSG") {
        if (messages.close) messages.close();
        return;
    }
    const std::size_t at = label.find("MSG");
    if (at == std::string::npos) return;
    // The rest of the label names the message: "MSG3" shows "3".
    messages.show(std::string(label).erase(at, 3));
    // The clip rests one frame past the label until resumeAwaited plays it on.
    endTarget->gotoAndStop(endTarget->currentFrame() + 1);
    McUtil::stopAllClips(endTarget);
}

PuzzleStage::Wait PuzzleStage::makeWait(const ClipRef& clip, Until until, Script next, Watch how) {
    // Better an error now than a stage that waits for ever.
    if (until.framesBeforeEnd < 0 && !until.condition && !until.never) clip->frameOf(until.label);
    return {clip, std::move(until), std::move(next), how};
}

// The order decides: never, then a condition, then the label, then the distance from the end.
bool PuzzleStage::hasArrived(const Wait& pending) {
    const auto& [clip, until, next, how] = pending;
    if (!how.silent) soundControler(clip->currentLabel());
    // Comes after the sound, so a wait that never ends still sounds the labels of its clip.
    if (until.never) return false;
    if (until.condition) return until.condition();
    if (!until.label.empty() && isMachFrame(clip, until.label)) return true;
    if (until.framesBeforeEnd == 0) return isFinishedAnimation(clip);
    // With 1 frame before the end, a clip of 40 frames arrives on frame 39 exactly. A negative
    // count, such as -1, asks for frame 41 and cannot match, which leaves the decision to the
    // label.
    return clip->visible() && clip->currentFrame() == clip->totalFrames() - until.framesBeforeEnd;
}

bool PuzzleStage::hitCheck(const ItemMC& item) {
    return takesInput() && onDrop({item.itemNo(), {item.x(), item.y()}});
}

bool PuzzleStage::isBusy() const {
    const auto zoomMoves = [](const ZoomEntry& entry) { return entry.zoom.isMoving(); };
    // Waits that never end are left out; one of them would keep the stage busy for the whole game.
    const bool isWatching = std::ranges::any_of(watched, [](const Wait& w) { return !w.until.never; });
    const bool isActing = isWatching || std::ranges::any_of(zooms, zoomMoves);
    return STAGE_BASE::isBusy() || (_step == STEP_GAME && isActing) || keepsBusy();
}

// Unlike isBusy, this counts a zoom that merely stands open, and ignores watches that hold no
// lock. It bars the start button and changes of area.
bool PuzzleStage::isActing() const {
    const auto isOpen = [](const ZoomEntry& entry) { return entry.zoom.isOpen(); };
    return isMoving || isMoveTile() || std::ranges::any_of(zooms, isOpen);
}

void PuzzleStage::changeTileMoveFlg(int flg) {
    STAGE_BASE::changeTileMoveFlg(flg);
    if (flg != 0) return;
    // Taken out first: a script may wait for the next arrival here.
    std::list<std::pair<int, Script>> due;
    for (auto entry = arrivals.begin(); entry != arrivals.end();) {
        // Fetched before the splice, which moves the entry into the other list. Entries for other
        // tiles stay and wait for their own arrival.
        const auto next = std::next(entry);
        if (entry->first == tile()) due.splice(due.end(), arrivals, entry);
        entry = next;
    }
    for (const auto& [tileNo, done] : due) done();
    onArrival();
}

void PuzzleStage::afterSlideTo(int tileNo, Script done) {
    // Starts no slide; the script waits until a slide ends on that tile.
    arrivals.emplace_back(tileNo, std::move(done));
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

void PuzzleStage::playOpening(const ClipRef& clip, int waitFrames, Script next) {
    // Without a script of its own, the opening leads into the stage's default state.
    if (!next) next = [this] { setDefault(); };
    clip->show();
    wait(waitFrames, [this, clip, next] {
        enterStep(STEP_OP);
        playAndAwait(clip, lastFrame(), next);
    });
}

void PuzzleStage::beginPlay() {
    enterStep(STEP_GAME);
    skipBtnOff();
}

void PuzzleStage::runAction(const ClipRef& clip, Clips inPlaceOf, Script done, Action how) {
    hideAll(inPlaceOf);
    beginAction(how);
    clip->gotoAndStop(how.fromFrame);
    playAnimationAll(clip);
    using enum Action::Rest;
    // An explicit until wins; otherwise the rest decides which frame ends the action.
    const Until until = how.until ? *how.until : how.rest == OnFrameBeforeLast ? frameBeforeLast() : lastFrame();
    // The figures are copied into a vector because the wait outlasts this call, while the elements
    // of an initializer list do not.
    watch(clip, until, [this, clip, how, replaced = std::vector(inPlaceOf), done = std::move(done)] {
        if (how.rest == Hidden) {
            resetSymbol(clip);
            for (const ClipRef& figure : replaced) figure->show();
        } else {
            McUtil::stopAllClips(clip);
        }
        // The lock is released before the script runs, so the script can begin the next action.
        // The other way round, this would release the lock of that new action.
        endAction(how);
        if (done) done();
    });
}

void PuzzleStage::beginAction(const Action& how) {
    isMoving = true;
    if (how.hidesArrows) holdArrows();
    if (how.dimsStartButton) dimStartButton(true);
    if (how.dims) dimButton(how.dims, true);
    if (how.lowersItemBar) closeFooter();
}

// Undoes beginAction and must get the same Action, or arrows, buttons or item bar would stay as
// the action left them.
void PuzzleStage::endAction(const Action& how) {
    if (how.hidesArrows) returnArrows();
    if (how.dimsStartButton) dimStartButton(false);
    if (how.dims) dimButton(how.dims, false);
    if (how.lowersItemBar) showFooter();
    isMoving = false;
}

void PuzzleStage::holdAction(const ClipRef& clip, Clips inPlaceOf, Script done, bool onFrameBeforeLast) {
    using enum Action::Rest;
    runAction(clip, inPlaceOf, std::move(done),
              {.rest = onFrameBeforeLast ? OnFrameBeforeLast : OnLastFrame});
}

void PuzzleStage::actUntil(const ClipRef& clip, Until until, Script done) {
    // Only locks and waits: the clip is neither started nor shown here.
    isMoving = true;
    watch(clip, std::move(until), [this, done = std::move(done)] {
        isMoving = false;
        if (done) done();
    });
}

void PuzzleStage::slideTo(int tileNo, Script done) {
    // On the right tile already, the script runs at once and no lock is taken. It is called
    // without a check, so it must not be empty.
    if (tileNo == tile()) return done();
    isMoving = true;
    tileNo > tile() ? gotoRightScreen() : gotoLeftScreen();
    // The lock holds until a slide ends on tileNo itself; a stop on another tile does not release
    // it.
    afterSlideTo(tileNo, [this, done = std::move(done)] {
        isMoving = false;
        done();
    });
}

void PuzzleStage::getItemUnderLock(int itemNo) {
    isMoving = true;
    // Noted before getItem, so a notice that comes during that call already finds it.
    lockedUntilNotice = itemNo;
    getItem(itemNo);
}

void PuzzleStage::callBackItemGet(int itemNo) {
    STAGE_BASE::callBackItemGet(itemNo);
    // Notices for other items leave the lock in place.
    if (itemNo != lockedUntilNotice) return;
    lockedUntilNotice = 0;
    isMoving = false;
}

void PuzzleStage::watch(const ClipRef& clip, Until until, Script done, Watch how) {
    watched.push_back(makeWait(clip, std::move(until), std::move(done), how));
}

void PuzzleStage::stopWatching(const ClipRef& clip) {
    // Drops every wait on the clip without running its script.
    std::erase_if(watched, [&clip](const Wait& pending) { return pending.clip == clip; });
}

void PuzzleStage::onLabel(const ClipRef& clip, std::string label, Script script) {
    // Called for its error alone, so a mistyped label shows at set-up and not as a script that
    // never runs.
    clip->frameOf(label);
    labelScripts.push_back({clip, std::move(label), std::move(script)});
}

void PuzzleStage::soundAlongside(Clips clips) {
    companions.insert(companions.end(), clips);
}

Zoom& PuzzleStage::addZoom(Zoom zoom, Script onClosed) {
    // Keys follow the position in the list: 9000 for the first zoom, 9001 for the second. A zoom
    // that does not close this way gets 0, which playGame never passes on as a tap.
    const int backKey = zoom.closesByBack() ? ZOOM_BACK_KEY + static_cast<int>(zooms.size()) : 0;
    if (backKey != 0) SetClipEventAtKey(zoom.backArea(), backKey);
    return zooms.emplace_back(std::move(zoom), std::move(onClosed), backKey).zoom;
}

// The start button

void PuzzleStage::offerStartButton(bool offered) {
    setNoStartBtn(!offered);
    if (startBtn) startBtn->setVisible(offered);
}

void PuzzleStage::dimStartButton(bool dimmed) {
    if (startBtn) dimButton(startBtn, dimmed);
}

void PuzzleStage::dimButton(const ClipRef& button, bool dimmed) {
    // Undimming sets full alpha, whatever the button had before.
    button->setAlpha(dimmed ? DIMMED_ALPHA : 1);
    dimmed ? McUtil::disableTap(button) : McUtil::enableTap(button);
}

bool PuzzleStage::acceptStart() {
    if (_step != STEP_GAME || isActing()) return false;
    // Withdrawn as soon as the start is accepted, so it cannot be pressed twice. A refused start
    // leaves the button as it is.
    offerStartButton(false);
    return true;
}

// Areas

void PuzzleStage::setUpAreas(Areas given) {
    areas = std::move(given);
    for (const auto& [button, key] : areas.keys) {
        if (areas.press == Areas::Press::Scales) {
            // These presses write hiteventKey themselves, and play_loop takes it like any other
            // tap. The guard ties the callback to the stage's lifetime.
            buttons().addEventListenerDownUp(
                *button, lifetime.guard([this, key](const rt::PointerEvent&) { hiteventKey = key; }),
                ButtonManager::PRESS_SCALE);
        } else {
            SetClipEventAtKey(button, key);
            if (areas.press == Areas::Press::Darkens) clicks().setDownMeido(*button, PRESSED_LIGHTNESS);
        }
    }
    // Needs at least one area, since the list is read with at().
    enterArea(0);
}

std::vector<double> PuzzleStage::areaPositions() const {
    std::vector<double> positions;
    for (const Area& place : areas.list) positions.push_back(place.x);
    return positions;
}

bool PuzzleStage::changeArea(int areaNo) {
    // Being there already counts as success, even during an action; false means that the change
    // was refused.
    if (areaNo == areaNow) return true;
    if (isActing()) return false;
    enterArea(areaNo);
    gateInput(areas.inputGate);
    return true;
}

void PuzzleStage::enterArea(int areaNo) {
    moveToArea(areaNo);
    showAreaButtons();
    const Area& next = areas.list.at(static_cast<std::size_t>(areaNo));
    // Unset, it leaves the start button as the last area had it.
    if (next.offersStart) offerStartButton(*next.offersStart);
}

void PuzzleStage::showAreaButtons() {
    for (const ClipRef& button : areas.list.at(static_cast<std::size_t>(areaNow)).buttons) button->show();
}

void PuzzleStage::moveToArea(int areaNo) {
    areaNow = areaNo;
    // Hides the buttons of every area, not just the one being left, so a button shared by two
    // areas has to be shown again afterwards, as enterArea does.
    for (const Area& each : areas.list) {
        for (const ClipRef& button : each.buttons) button->hide();
    }
    const double x = areas.list.at(static_cast<std::size_t>(areaNo)).x;
    setX(x);
    // Cancels the stage's shift for a cover that lies within it: at x = -640 the cover goes to
    // 640.
    if (areas.cover) areas.cover->setX(-x);
}

// Endings

void PuzzleStage::playBad(int number, const ClipRef& clip, Until until, Script next) {
    // Stays set after the ending: playEpilogue picks the result step by it and report the name of
    // the result.
    badNo = number;
    enterStep(STEP_BAD);
    playAndAwait(clip, std::move(until), std::move(next));
}

void PuzzleStage::playClear(const ClipRef& clip, Until until, Script next) {
    enterStep(STEP_CLEAR);
    playAndAwait(clip, std::move(until), std::move(next));
}

void PuzzleStage::setMusicOf(const EpilogueMusic& music) {
    if (music.fadesOut) fadeOutMusic();
    // Only noted here; report starts the main music.
    if (music.mainAtReport) isMainMusicDue = true;
}

void PuzzleStage::playEpilogue(Epilogue next) {
    fadeThrough(std::move(next));
    // The result steps follow the fade through onEpilogueFrame. Left set, the flag would have
    // runTick follow it too, and each cue would run twice.
    isFadingInStep = false;
    endTarget = nullptr;
    enterStep(badNo > 0 ? STEP_BAD_RESULT : STEP_CLEAR_RESULT);
}

void PuzzleStage::playClearEpilogue(Epilogue next, EpilogueMusic music) {
    next.music = std::move(music);
    playEpilogue(std::move(next));
}

void PuzzleStage::fadeThrough(Epilogue cues) {
    epilogue = std::move(cues);
    setMusicOf(epilogue.music);
    // Ignored while a fade runs, in which case the new cues attach to that fade.
    fadeMng.value().fadeStart(epilogue.speed);
    isFadingInStep = true;
}

void PuzzleStage::playAndAwait(const ClipRef& clip, Until until, Script next) {
    // There is one such wait at a time, and a new one replaces the old without running its script.
    awaited = makeWait(clip, std::move(until), std::move(next), {});
    endTarget = clip;
    playAnimationAll(clip);
}

void PuzzleStage::pauseAtMessages(Messages given) {
    messages = std::move(given);
}

void PuzzleStage::pauseAwaited() {
    if (endTarget) McUtil::stopAllClips(endTarget);
}

void PuzzleStage::resumeAwaited() {
    if (endTarget) playAnimationAll(endTarget);
}

PuzzleStage::Script PuzzleStage::after(int frames, Script next) {
    // Nothing is counted yet: the frames start when the returned script is run.
    return [this, frames, next = std::move(next)] { wait(frames, next); };
}

PuzzleStage::Script PuzzleStage::reportAfter(int frames) {
    return after(frames, [this] { report(); });
}

void PuzzleStage::report() {
    if (isMainMusicDue) playMainMusic();
    // A badNo of 2 reports "BAD2"; 0 means that no bad ending was played, and reports "CLEAR1".
    gotoResult(badNo > 0 ? "BAD" + std::to_string(badNo) : "CLEAR1");
}

void PuzzleStage::reportInSilence() {
    // Comes first, so that sounds started by the report are not cut off.
    stopAllSE();
    report();
}

}  // namespace game
