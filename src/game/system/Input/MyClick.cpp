/*
 * Turns the pointer signals of one display object into callbacks and a pressed look. The setters
 * fill callback slots and subscribe only to the signals these need; a press raises down_flg, and a
 * release, a roll-out or downCancel() lowers it. Callbacks go out through the manager's
 * callLater(), except the move callback, which a per-tick poll calls directly during a press.
 */
#include "game/system/Input/MyClick.h"

#include <cmath>

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/IFScene.h"
#include "runtime/Player.h"
#include "runtime/PointerRouter.h"

namespace game {

// obj is held by reference, so its destruction has to take this record out of the manager.
MyClick::MyClick(MyClickManager& manager, rt::DisplayObject& obj)
    : obj(obj),
      manager(manager),
      meido_change_ng(dynamic_cast<IFScene*>(&obj) || dynamic_cast<Main*>(&obj)),
      destroyed(obj.destroyed.subscribe([&manager, &obj] { manager.removeEventListener(obj); })) {}

void MyClick::setDownUp(PointerCallback onDown, PointerCallback onUp) {
    if (func1Flg() || func2Flg()) return;
    setFunc1 = std::move(onDown);
    setFunc2 = std::move(onUp);
    listenToPresses();
}

// Shares its slot with the up callback of setDownUp(), so the first one set stays. A release
// counts here even without a press on the object.
void MyClick::setAnyRelease(PointerCallback callback) {
    if (func2Flg()) return;
    setFunc2 = std::move(callback);
    listen(anyReleased, obj.released, &MyClick::onAnyRelease);
    listen(rolledOut, obj.rolledOut, &MyClick::onRollOut);
}

void MyClick::setMove(PointerCallback callback) {
    if (func3Flg()) return;
    setFunc3 = std::move(callback);
    meido_change_ng = true;
    listenToPresses();
}

void MyClick::setOut(PointerCallback callback) {
    if (func4Flg()) return;
    setFunc4 = std::move(callback);
    listen(rolledOut, obj.rolledOut, &MyClick::onRollOut);
}

void MyClick::setOver(PointerCallback callback) {
    if (func5Flg()) return;
    setFunc5 = std::move(callback);
    listen(rolledOver, obj.rolledOver, &MyClick::onRollOver);
}

void MyClick::setFrameSwap() {
    downFrameNextFlg = true;
    swapFrame(false);
}

void MyClick::listen(rt::Subscription& subscription, rt::PointerSignal& signal, Handler handler) {
    // setDownUp() and setMove() both want the press signals; a second subscription would run each
    // handler twice.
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
    // No callback is sent, and onRelease() then finds the flag cleared and sends none either.
    setPressed(false);
    return true;
}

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

void MyClick::onPress(const rt::PointerEvent& event) {
    if (!clickFlg) return;
    if (func3Flg()) movePoll = rt::player().ticked.subscribe([this, event] { pollMove(event); });
    manager.callLater(setFunc1, event);
    setPressed(true);
}

void MyClick::onRelease(const rt::PointerEvent& event) {
    stopMovePoll();
    if (!down_flg) return;
    // Switching clickFlg off during a press withholds the callback, yet the look is still
    // restored.
    if (clickFlg) manager.callLater(setFunc2, event);
    setPressed(false);
}

void MyClick::onAnyRelease(const rt::PointerEvent& event) {
    stopMovePoll();
    if (clickFlg) manager.callLater(setFunc2, event);
}

void MyClick::onRollOut(const rt::PointerEvent& event) {
    stopMovePoll();
    // The flag falls even if the second test then fails, so a later release sends no up callback
    // through onRelease().
    if (!std::exchange(down_flg, false) || !(func1Flg() || func2Flg())) return;
    manager.callLater(setFunc4, event);
    setPressed(false);
}

void MyClick::onRollOver(const rt::PointerEvent& event) {
    manager.callLater(setFunc5, event);
}

/// `back_e` is the press that started the poll.
void MyClick::pollMove(const rt::PointerEvent& back_e) {
    const double back_eX = std::trunc(back_e.stage.x);
    const double back_eY = std::trunc(back_e.stage.y);
    const rt::Point now = rt::player().pointer().position();
    // Compared with the press and not with the last tick, so the callback repeats on each tick
    // while the pointer rests elsewhere.
    if (!down_flg || now == rt::Point{back_eX, back_eY}) return;
    const PointerCallback callback = setFunc3;  // It may drop this record.
    callback({back_e.target, now});
}

}  // namespace game
