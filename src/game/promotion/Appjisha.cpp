/*
 * Frames a web page and passes its results on to the owner's callbacks. The clip is built once and
 * parked off the stage; _start moves it into place and starts the web view, which answers through
 * _complete or _error. call_stop parks it again and keeps the loaded page for the next opening,
 * while _remove ends its use.
 */
#include "game/promotion/Appjisha.h"

#include <algorithm>
#include <cmath>

#include "runtime/Player.h"
#include "runtime/display/Bitmap.h"

namespace game {

namespace {

constexpr double MAX_HEIGHT = rt::kStageHeight + 160;
constexpr double PARKED = -3000;

double displayHeight() {
    return std::min(JishaPage::visibleSize().height, MAX_HEIGHT);
}

void moveBy(rt::DisplayObject& object, double dx, double dy) {
    object.setPosition(object.x() + dx, object.y() + dy);
}

}  // namespace

rt::Ref<Appjisha> Appjisha::addTo(rt::Container& mainClip, const Pictures& pictures) {
    return mainClip.addNew<Appjisha>(mainClip, pictures);
}

Appjisha::Appjisha(rt::Container& mainClip, const Pictures& pictures)
    : Clip("Appjisha"), main(mainClip), adAppJisha(*this, static_cast<int>(displayHeight())) {
    const auto frame = mc_haikei->addNew<rt::Bitmap>(pictures.frame);
    frame->setPosition(-frame->width() / 2, -frame->height() / 2);
    button_close->addNew<rt::Bitmap>(pictures.close);
    mc_moji->addNew<rt::Bitmap>(pictures.title);
    layOut();

    // The close button passes 0 as the flag for the stop callback.
    closePressed = button_close->pressed.subscribe([this](const rt::PointerEvent&) { call_stop(0); });
    park();
    anim_loading->stop();
}

/// Title and close button go to the corners of the screen, and the page fills what lies below them.
void Appjisha::layOut() {
    const double displayWidth = JishaPage::visibleSize().width;
    const double dx = (displayWidth - rt::kStageWidth) / 2;
    const double dy = (displayHeight() - rt::kStageHeight) / 2;
    const double pageWidth = displayWidth - FRAME_WIDTH;
    const double pageHeight = displayHeight() - FRAME_HEIGHT;

    moveBy(*button_close, dx, -dy);
    moveBy(*mc_moji, -dx, -dy);
    moveBy(*mc_in, -dx, -dy);
    mc_in->setWidth(pageWidth);
    mc_in->setHeight(pageHeight);
    mc_haikei->setY(rt::kStageHeight / 2);
    mc_blackCover->setY(rt::kStageHeight / 2);
    // Needs the final position of mc_in, so it comes after the move.
    anim_loading->setY(mc_in->y() + pageHeight / 2);
    // The web area does not move with the clip, so the container's own y is added here.
    adAppJisha._set({std::trunc(mc_in->x()), std::trunc(mc_in->y() + main.y()), std::trunc(pageWidth),
                     std::trunc(pageHeight)});
}

void Appjisha::park() {
    setPosition(PARKED, PARKED);
}

void Appjisha::_start() {
    main.addChild(shared_from_this());
    setPosition(0, 0);
    // A page that is already good is shown at once and needs no loading animation.
    if (stat != STAT_SUCCESS) {
        anim_loading->show();
        anim_loading->play();
    }
    adAppJisha._start();
}

void Appjisha::paintAhead() {
    // In its open place only for this call, and parked again before it returns.
    setPosition(0, 0);
    rt::player().showSoon(*this);
    park();
}

void Appjisha::call_stop(int flg) {
    park();
    adAppJisha._stop();
    // Called through a copy, so the callback may replace or clear the member, for instance by
    // calling _remove.
    if (const auto callback = jishaStopCallback) callback(flg);
}

void Appjisha::_remove() {
    closePressed.reset();
    removeFromParent();
    adAppJisha._remove();
    jishaStopCallback = nullptr;
    jishaCompleteCallback = jishaFailedCallback = nullptr;
}

void Appjisha::_complete() {
    anim_loading->hide();
    anim_loading->stop();
    stat = STAT_SUCCESS;
    // The web view reports success only while the wall is started, so this never brings back a
    // closed wall.
    setPosition(0, 0);
    if (const auto callback = jishaCompleteCallback) callback();
}

// Can also arrive after the wall was closed, since a failure is reported whether or not it is
// started.
void Appjisha::_error() {
    stat = STAT_FAILURE;
    if (const auto callback = jishaFailedCallback) callback();
}

}  // namespace game
