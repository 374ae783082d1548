/*
 * Drives the network-error dialog through Closed, Opening, Opened and Closing. open() and close()
 * each start a per-frame animation of the scale, and its last step sets the resting state. The
 * buttons are listened to from the end of the opening until close() begins. The owner's functions
 * run as the opening starts, on a retry press and after the closing ends.
 */
#include "corvale/pop/DefaultNetworkErrorPop.h"

#include "runtime/Player.h"

#include <cmath>

namespace corvale {
namespace {

/// The share of the remaining way that the scale covers in a frame.
constexpr double OPENING_FACTOR = 0.3;
// With 1 the first closing frame goes from scale 1 straight to 0, and the next finds no distance
// left and finishes.
constexpr double CLOSING_FACTOR = 1;
// The opening runs 0, 0.3, 0.51, 0.657 and so on, ever closer to 1; this limit lets it end.
constexpr double SNAP_DISTANCE = 0.001;

/// Takes a copy, since a function may change the list.
void callAll(std::vector<DefaultNetworkErrorPop::Function> functions) {
    // The copy shares ownership, so a function that an earlier one removes still runs in this
    // pass.
    for (const auto& function : functions) {
        (*function)();
    }
}

}  // namespace

DefaultNetworkErrorPop::DefaultNetworkErrorPop(std::string lang)
    : Clip("DefaultNetworkErrorPop"), lang_(std::move(lang)) {
    hide();
    contents_->setScale(0);
}

void DefaultNetworkErrorPop::open(double x, double y) {
    if (state_ != State::Closed) {
        return;
    }
    for (const auto& part : {closeBtn_, retryBtn_, popBase_}) {
        part->gotoAndStop(Lang::frameFor(lang_));
    }
    // close() clears the flag but leaves the spinner in view, so the parts are put back here.
    setRetrying(false);
    setPosition(x, y);
    show();
    startAnimation(State::Opening);
    callAll(onOpen_);
}

void DefaultNetworkErrorPop::close() {
    if (state_ != State::Opened) {
        return;
    }
    isRetrying_ = false;  // The spinner stays in the dialog while it shrinks.
    buttonListeners_.clear();
    startAnimation(State::Closing);
}

// Runs none of the close functions, and drops all that were registered.
void DefaultNetworkErrorPop::dispose() {
    animating_.reset();
    buttonListeners_.clear();
    onOpen_.clear();
    onClose_.clear();
    onRetry_.clear();
    removeFromParent();
}

void DefaultNetworkErrorPop::startAnimation(State state) {
    state_ = state;
    animating_ = rt::player().ticked.subscribe([this] { animate(); });
}

void DefaultNetworkErrorPop::animate() {
    const bool isOpening = state_ == State::Opening;
    const double target = isOpening ? 1 : 0;
    const double distance = target - contents_->scaleX();
    if (std::abs(distance) >= SNAP_DISTANCE) {
        contents_->setScale(contents_->scaleX() + distance * (isOpening ? OPENING_FACTOR : CLOSING_FACTOR));
        return;
    }
    contents_->setScale(target);
    // Stopped before the finishing step, because a close function may call open() and start an
    // animation that must survive.
    animating_.reset();
    if (isOpening) {
        finishOpening();
    } else {
        finishClosing();
    }
}

void DefaultNetworkErrorPop::finishOpening() {
    state_ = State::Opened;
    // Subscribed this late so that presses during the opening have no effect.
    buttonListeners_.push_back(closeBtn_->released.subscribe([this](const rt::PointerEvent&) { close(); }));
    buttonListeners_.push_back(retryBtn_->released.subscribe([this](const rt::PointerEvent&) {
        // This hides both buttons, so the dialog waits for the owner's answer.
        setRetrying(true);
        callAll(onRetry_);
    }));
}

void DefaultNetworkErrorPop::finishClosing() {
    // Set before the functions run, so that one of them can open the dialog again.
    state_ = State::Closed;
    hide();
    removeFromParent();
    callAll(onClose_);
}

void DefaultNetworkErrorPop::setRetrying(bool retrying) {
    isRetrying_ = retrying;
    retrySpinner_->setVisible(retrying);
    for (const auto& part : {closeBtn_, retryBtn_, popBase_}) {
        part->setVisible(!retrying);
    }
}

}  // namespace corvale
