/*
 * Runs the shared opening and closing of a popup through scripts on its timeline. `openCommon`
 * starts the animation and the open-end script sets `stat`; a close clears it, and the close-end
 * script parks the popup and calls the owner back. Buttons only leave codes, which the popup's own
 * loop takes.
 */
#include "game/pop/BasePop.h"

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/SceneController.h"

namespace game {

using corvale::McUtil;

BasePop::BasePop(std::string_view symbol, std::optional<Timeline> timeline)
    : Clip(symbol), main(*Main::getInstance()) {
    if (!timeline) return;
    addFrameScript(1, [this] { stop(); });
    addFrameScript(timeline->openEnd, [this] { openEnd(); });
    addFrameScript(timeline->closeEnd, [this] { frameEnd(); });
}

void BasePop::openCommon() {
    // `stat` is still 0 during the opening, so only a fully open popup ignores the call.
    if (stat > 0) return;
    gotoAndPlay("POP_OPEN");
    show();
    setPosition(0, 0);
    McUtil::enableTap(closeButton);
}

void BasePop::openEnd() {
    stat = 1;
    stop();
}

void BasePop::closeCommon() {
    if (isPlaying()) return;
    if (closeButton) closeFlg = 1;
    stat = 0;
    dogaCloseCommon();
}

void BasePop::dogaCloseCommon() {
    McUtil::disableTap(closeButton);
    gotoAndPlay("POP_CLOSE");
}

void BasePop::park() {
    stop();
    putAway(*this);
    stat = 0;
    btnFlg = 0;  // A button tapped while the popup closed must not fire when it opens again.
}

// Parking comes first so that the callback can open the popup again without its being put away
// afterwards.
void BasePop::frameEnd() {
    park();
    // A copy, since the callback may replace itself.
    if (const auto callback = callBackFunction) callback();
}

void BasePop::leaveTo(SceneClass sceneClass, int retryFlg) {
    main.pro->setRetryFlg(retryFlg);
    main.sceneController->toScene(sceneClass);
    main.soundMaster->stopSEAll();
    // Played after the stop, which would otherwise cut off this sound too.
    main.soundMaster->playSE("SE_BUTTON");
    main.myClickManager->removeEventListenerAll(*this);
}

void BasePop::addCloseButton(rt::Ref<rt::Container> button, PointerCallback handler, double size) {
    // Keeping the button lets opening and closing switch its taps, and makes `closeCommon` raise
    // `closeFlg`.
    closeButton = std::move(button);
    main.buttonManager->addEventListenerDownUp(*closeButton, std::move(handler), size);
}

void BasePop::addLatchCloseButton(rt::Ref<rt::Container> button, int code) {
    const auto latch = [this, code](auto&) { btnFlg = code; };
    addCloseButton(std::move(button), latch, ButtonManager::PRESS_SCALE);
}

void BasePop::_remove() {
    main.buttonManager->removeEventListenerAll(*this);
    closeButton = nullptr;
    // The owner's callback may hold a bare pointer to it, so it must not outlast the teardown.
    callBackFunction = nullptr;
    removeChildren();
}

}  // namespace game
