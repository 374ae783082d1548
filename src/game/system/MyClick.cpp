/*
 * Follows the presses on one display object and turns them into callbacks. The setters fill a
 * callback slot and subscribe to the signals it needs; the handlers then move `down_flg`, the tint
 * and the frame together through `setPressed`. Callbacks go through the manager's `callLater`,
 * except the move callback, which `pollMove` calls directly inside a tick.
 */
#include "game/system/MyClick.h"

#include <cmath>

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/system/IFScene.h"
#include "game/system/MyClickManager.h"
#include "runtime/Player.h"
#include "runtime/PointerRouter.h"

namespace game {

// Scenes and `Main` are excluded from tinting. The subscription to `destroyed` drops the record
// with its object, so `obj` does not dangle.
MyClick::MyClick(MyClickManager& manager, rt::DisplayObject& obj)
    : obj(obj),
      manager(manager),
      meido_change_ng(dynamic_cast<IFScene*>(&obj) || dynamic_cast<Main*>(&obj)),
      destroyed(obj.destroyed.subscribe([&manager, &obj] { manager.removeEventListener(obj); })) {}

// One filled slot blocks both, including an up slot filled by `setAnyRelease`.
void MyClick::setDownUp(PointerCallback onDown, PointerCallback onUp) {
    if (downCallback || upCallback) return;
    downCallback = std::move(onDown);
    upCallback = std::move(onUp);
    listenToPresses();
}

void MyClick::setAnyRelease(PointerCallback callback) {
    if (upCallback) return;
    upCallback = std::move(callback);
    listen(anyReleased, obj.released, &MyClick::onAnyRelease);
    listen(rolledOut, obj.rolledOut, &MyClick::onRollOut);
}

// Also turns tinting off for good, whatever else is registered on the object.
void MyClick::setMove(PointerCallback callback) {
    if (moveCallback) return;
    moveCallback = std::move(callback);
    meido_change_ng = true;
    listenToPresses();
}

void MyClick::setOut(PointerCallback callback) {
    if (outCallback) return;
    outCallback = std::move(callback);
    listen(rolledOut, obj.rolledOut, &MyClick::onRollOut);
}

void MyClick::setOver(PointerCallback callback) {
    if (overCallback) return;
    overCallback = std::move(callback);
    listen(rolledOver, obj.rolledOver, &MyClick::onRollOver);
}

// Shows frame 1 at once, so that the clip does not stay on another frame until its first press.
void MyClick::setFrameSwap() {
    downFrameNextFlg = true;
    swapFrame(false);
}

// Several setters ask for the same signal, such as `rolledOut`. The first subscription serves them
// all, and a second would run the handler twice per event.
void MyClick::listen(rt::Subscription& subscription, rt::PointerSignal& signal, Handler handler) {
    if (subscription) return;
    subscription = signal.subscribe([this, handler](const auto& event) { (this->*handler)(event); });
}

void MyClick::listenToPresses() {
    listen(pressed, obj.pressed, &MyClick::onPress);
    listen(released, obj.released, &MyClick::onRelease);
    listen(rolledOut, obj.rolledOut, &MyClick::onRollOut);
}

bool MyClick::downCancel() {
    if (!down_flg) return false;
    setPressed(false);
    return true;
}

// A fully transparent object is left untouched.
void MyClick::meidoChange(double lightness) {
    if (!meido_change_ng && obj.alpha() != 0) MyUtil::meidoChange(obj, lightness);
}

void MyClick::setPressed(bool down) {
    down_flg = down;
    meidoChange(down ? meido : defMeido);
    swapFrame(down);
}

void MyClick::swapFrame(bool down) {
    if (!downFrameNextFlg) return;
    if (auto* clip = dynamic_cast<rt::Clip*>(&obj)) clip->gotoAndStop(down ? 2 : 1);
}

// The poll keeps a copy of the event, from which `pollMove` takes the starting point.
void MyClick::onPress(const rt::PointerEvent& event) {
    if (!clickFlg) return;
    if (moveCallback) movePoll = rt::player().ticked.subscribe([this, event] { pollMove(event); });
    manager.callLater(downCallback, event);
    setPressed(true);
}

void MyClick::onRelease(const rt::PointerEvent& event) {
    stopMovePoll();
    // A press that rolled off or was cancelled has cleared the flag, so its release brings no
    // callback.
    if (!down_flg) return;
    // A record disabled during the press skips the callback but still gets its normal look back.
    if (clickFlg) manager.callLater(upCallback, event);
    setPressed(false);
}

// Does not test `down_flg`, so a press that began elsewhere counts.
void MyClick::onAnyRelease(const rt::PointerEvent& event) {
    stopMovePoll();
    if (clickFlg) manager.callLater(upCallback, event);
}

void MyClick::onRollOut(const rt::PointerEvent& event) {
    stopMovePoll();
    // The out callback needs a running press and a down or up callback; rolling off without a
    // press is ignored.
    if (!std::exchange(down_flg, false) || !(downCallback || upCallback)) return;
    manager.callLater(outCallback, event);
    setPressed(false);
}

// Needs neither a press nor an enabled record.
void MyClick::onRollOver(const rt::PointerEvent& event) {
    manager.callLater(overCallback, event);
}

void MyClick::pollMove(const rt::PointerEvent& press) {
    const rt::Point now = rt::player().pointer().position();
    // The press position is cut to whole units before the comparison. A press at (100.7, 50.2)
    // gives (100, 50): a pointer there brings no call, while one at (101, 50) brings a call in
    // each tick, even if it rests.
    if (!down_flg || now == rt::Point{std::trunc(press.stage.x), std::trunc(press.stage.y)}) return;
    const PointerCallback callback = moveCallback;  // It may drop this record.
    callback({press.target, now});
}

}  // namespace game
