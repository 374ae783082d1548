/*
 * Starts the curtain's two movements by jumping to a frame, and polls the frame on the tick to
 * learn when it stands open.
 */
#include "game/system/Scene/BaseLoading.h"

#include "runtime/Player.h"

namespace game {

void BaseLoading::startFadeOut() {
    _startFadeOut();
    gotoAndPlay(CLOSING_FRAME);
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
    _startFadeIn(std::move(callback));
    gotoAndPlay(HOLD_FRAME);
}

void BaseLoading::_startFadeOut() {
    openCheck = rt::player().ticked.subscribe([this] { checkOpen(); });
}

void BaseLoading::_startFadeIn(std::function<void()> callback) {
    openCallback = std::move(callback);
}

void BaseLoading::checkOpen() {
    if (!isFinishedFadeIn()) return;
    openCheck.reset();
    // Emptied before the call, so that the callback runs once and may set up another fade itself.
    if (const auto callback = std::exchange(openCallback, nullptr)) callback();
}

void BaseLoading::showInner(int frame) {
    if (inner) inner->gotoAndStop(frame);
}

}  // namespace game
