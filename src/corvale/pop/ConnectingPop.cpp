/*
 * Delays the fade-in of the connecting overlay and cancels it if close() comes first. show() makes
 * the parts visible at zero alpha and queues the fade, and playLoop() drives both the queue and
 * the fades. When a fade-out ends with no new show(), onClosed() stops the animation and tells the
 * owner.
 */
#include "corvale/pop/ConnectingPop.h"

#include "runtime/display/Shape.h"

namespace corvale {

ConnectingPop::ConnectingPop(unsigned waitForFadeIn, unsigned fadeDuration, bool debugLog)
    : FadingPop("ConnectingPop", fadeDuration, debugLog), waitForFadeIn_(waitForFadeIn) {
    logDebug(Str::format("Version {0}", VERSION));
}

void ConnectingPop::show() {
    // Set before the wait, so that a fade-out still running from an earlier close() ends without
    // hiding the parts again.
    isShowing = true;
    // The id outlives the start of the fade-in, so repeated calls before close() are skipped here
    // and do not restart it.
    if (pendingDelayId_ != 0) {
        logDebug("show() @ 既に待機中の処理があるためスキップ。");
        return;
    }
    animation_->show();
    animation_->gotoAndPlay("start");
    setPartsVisible(true);
    pendingDelayId_ = delay_.newProcess(waitForFadeIn_, [this] {
        logDebug("show() @ フェードイン開始。");
        fadeIn();
    });
}

void ConnectingPop::close() {
    isShowing = false;
    // Taking the id and zeroing it in one step lets the next show() queue a fresh fade-in.
    if (const Delay::Id id = std::exchange(pendingDelayId_, 0)) {
        logDebug(Str::format("close() @ 待機中の処理があるので削除 => {0}", id));
        delay_.removeProcesses({id});
    }
    fadeOut();
}

void ConnectingPop::playLoop() {
    FadingPop::playLoop();
    delay_.playLoop();
}

void ConnectingPop::setBgColor(std::uint32_t color, double alpha) {
    constexpr double BG_SIZE = 500;  // The art stretches a square of this size over the screen.
    // This is the end point of the next fade-in; the alpha on screen does not change here.
    bgAlpha = alpha;
    bg->removeChildren();
    const auto fill = bg->addNew<rt::Shape>();
    fill->beginFill(color);
    fill->drawRect({0, 0, BG_SIZE, BG_SIZE});
    fill->endFill();
}

void ConnectingPop::dispose() {
    FadingPop::dispose();
    delay_.dispose();
    removeCloseCallback();
}

void ConnectingPop::onClosed() {
    animation_->stop();
    setPartsVisible(false);
    if (const auto callback = closeCallback_) {  // A copy, as it may remove itself.
        callback();
    }
}

}  // namespace corvale
