#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/system/Input/MyClick.h"

namespace game {

/// Turns pointer events on display objects into callbacks. They come 1 ms after their event, between ticks,
/// so owners latch a code and act on it in their loop.
///
/// The registry does not own the objects: an object may register itself in its constructor, and its record
/// goes with it. Operations on an object without a record do nothing.
class MyClickManager {
public:
    explicit MyClickManager(double commonDownMeido = 0) : commonDownMeido(commonDownMeido) {}

    void setKey(rt::DisplayObject& obj, int key) { recordOf(obj).key = key; }
    void setKeySUB(rt::DisplayObject& obj, int key) { recordOf(obj).key_sub = key; }
    /// The key of the event's very target, or 0.
    int getKey(const rt::PointerEvent& event) const;
    int getKeySUB(const rt::PointerEvent& event) const;

    /// A press and its release on the object; rolling off cancels.
    void addEventListener(rt::DisplayObject& obj, PointerCallback callback);
    /// The same for a clip that shows its frame 2 while it is pressed.
    void addEventListener2(rt::DisplayObject& obj, PointerCallback callback);
    void addEventListenerDown(rt::DisplayObject& obj, PointerCallback callback);
    /// Every release over the object, wherever its press began.
    void addEventListenerUP(rt::DisplayObject& obj, PointerCallback callback);
    void addEventListenerDownUp(rt::DisplayObject& obj, PointerCallback onDown, PointerCallback onUp);
    /// Called inside every tick while the object is pressed and the pointer is away from where it went down.
    void addEventListenerMove(rt::DisplayObject& obj, PointerCallback callback);
    /// The pointer left the object during a press.
    void addEventListenerOut(rt::DisplayObject& obj, PointerCallback callback);
    void addEventListenerOver(rt::DisplayObject& obj, PointerCallback callback);

    void setDownMeido(const rt::DisplayObject& obj, double lightness);
    void setDefaultMeido(const rt::DisplayObject& obj, double lightness);
    void setClickFlg(const rt::DisplayObject& obj, bool flag);
    bool getClickFlg(const rt::DisplayObject& obj) const;
    /// Ends a press without a callback; false when there is none.
    bool downCancel(const rt::DisplayObject& obj);
    /// Pressed, with the pointer on its shape.
    bool is_down(const rt::DisplayObject& obj) const;
    /// The first object that is pressed while the pointer is off its shape, or null.
    rt::DisplayObject* searchUpErrorMC() const;
    void moveTimerStopAll();

    void removeEventListener(const rt::DisplayObject& obj);
    /// Drops the records of the target and of everything inside it.
    void removeEventListenerAll(const rt::DisplayObject& target);
    /// Whether the object has a record.
    bool hitCheck(const rt::DisplayObject& obj) const { return find(&obj) != nullptr; }

private:
    friend class MyClick;

    MyClick* find(const rt::DisplayObject* obj) const;
    MyClick& recordOf(rt::DisplayObject& obj);
    void callLater(PointerCallback callback, const rt::PointerEvent& event);

    double commonDownMeido;
    std::vector<std::unique_ptr<MyClick>> myClickArr;
    std::deque<rt::Subscription> pendingCalls;  ///< Their timers fire in this order.
};

}  // namespace game
