/*
 * Runs the loading overlay as a clip that plays while shown and rests hidden on frame 1 otherwise.
 * Both constructors end in close(), so a new overlay starts out of sight. A cancel press is just
 * remembered until the next show().
 */
#include "corvale/pop/BaseVideoLoading.h"

namespace corvale {
namespace {

constexpr const char* LOG_NAME = "BaseVideoLoading";

}  // namespace

BaseVideoLoading::BaseVideoLoading(double x, double y, std::string lang)
    : BaseClipClass(LOG_NAME), lang_(std::move(lang)) {
    setPosition(x, y);
    close();
}

BaseVideoLoading::BaseVideoLoading(Symbol skin, double x, double y, std::string lang)
    : BaseClipClass(skin, LOG_NAME), lang_(std::move(lang)) {
    setPosition(x, y);
    close();
}

void BaseVideoLoading::show() {
    if (parent()) {
        // Needs the overlay to be held by a shared pointer, since shared_from_this() fails without
        // one.
        parent()->addChild(shared_from_this());
    }
    setVisible(true);
    // A press from the previous showing must not count as a cancel of this one.
    isCancel_ = false;
    play();
}

void BaseVideoLoading::close() {
    hide();
    gotoAndStop(1);
}

void BaseVideoLoading::setBgColor(std::uint32_t color, double alpha) {
    // Without a background set by a skin, this does nothing.
    if (background_) {
        background_->setColorTransform(rt::ColorTransform::tint(color, 1));
        background_->setAlpha(alpha);
    }
}

void BaseVideoLoading::dispose() {
    close();
    // The handler captures `this`, so it must not outlast the overlay's use.
    cancelListener_.reset();
}

void BaseVideoLoading::setCancelButton(rt::DisplayObject& object) {
    cancelListener_ = object.released.subscribe([this](const rt::PointerEvent&) { isCancel_ = true; });
}

}  // namespace corvale
