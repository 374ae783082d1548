/*
 * Takes a popup from hidden clips through two fades to a single answer. A subclass calls setup
 * before show, because the fades need the clips and the alphas recorded there. After show, close
 * starts the closing fade, and onPopFadeOutCompleted takes the popup off the stage, calls back and
 * disposes of it if setup asked for that. The shown and closing flags turn away repeated calls on
 * the way.
 */
#include "game/legal/pop/BasePop.h"

#include "corvale/app/App.h"
#include "corvale/utility/Fade.h"
#include "game/system/Utils/PendingCallback.h"

namespace game::legal {

namespace {

constexpr unsigned FADE_FRAMES = 3;
constexpr double PRESS_SCALE = 0.94;

corvale::Fade& fader() {
    return corvale::App::shared().fade();
}

}  // namespace

BasePop::BasePop(const std::string& name, bool enableDebugLog)
    : BaseClipClass(Symbol{name}, name, enableDebugLog) {}

void BasePop::setup(rt::Ref<rt::Clip> body, rt::Ref<rt::Clip> backdrop, bool disposesOnClose) {
    pop = std::move(body);
    bg = std::move(backdrop);
    disposeOnClose = disposesOnClose;
    // The alphas must be read before the loop zeroes them: a backdrop drawn at 0.5 then fades in
    // to 0.5, not to 1.
    popAlpha = pop->alpha();
    bgAlpha = bg->alpha();
    for (const auto& part : {pop, bg}) {
        part->hide();
        part->setAlpha(0);
    }
}

void BasePop::onRelease(std::string_view path, std::function<void()> action) {
    rt::Clip& button = *child(path);
    listeners.push_back(button.pressed.subscribe([&button](const auto&) { button.setScale(PRESS_SCALE); }));
    listeners.push_back(button.rolledOut.subscribe([&button](const auto&) { button.setScale(1); }));
    listeners.push_back(button.released.subscribe([this, &button, action = std::move(action)](const auto&) {
        button.setScale(1);
        if (!closing) action();
    }));
}

void BasePop::show(std::function<void()> onClosed) {
    if (shown) return logDebug("show() @ Skip.");
    closedCallback = std::move(onClosed);
    shown = true;
    corvale::App::stage()->addChild(shared_from_this());
    pop->show();
    bg->show();
    fader().fadeIn(*bg, FADE_FRAMES, 0, bgAlpha);
    fader().fadeIn(*pop, FADE_FRAMES, 0, popAlpha);
}

void BasePop::close() {
    if (!shown) return logDebug("close() @ Skip.");
    if (std::exchange(closing, true)) return;
    // Starting from the present alpha keeps a close during the opening fade from jumping to full
    // strength first.
    fader().fadeOut(*bg, FADE_FRAMES, bg->alpha(), 0);
    fader().fadeOut(*pop, FADE_FRAMES, pop->alpha(), 0, lifetime.guard([this] { onPopFadeOutCompleted(); }));
}

void BasePop::onPopFadeOutCompleted() {
    shown = closing = false;
    pop->hide();
    bg->hide();
    removeFromParent();
    // By now isShown is false and the popup is off the stage, so the callback sees it closed.
    // Disposal comes after, since it clears the callback.
    callOnce(closedCallback);
    if (disposeOnClose) dispose();
}

void BasePop::dispose() {
    lifetime.revoke();
    listeners.clear();
    closedCallback = nullptr;
    pop.reset();
    bg.reset();
}

}  // namespace game::legal
