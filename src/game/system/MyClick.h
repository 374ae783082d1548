#pragma once

#include <functional>

#include "runtime/display/PointerEvent.h"

namespace game {

class MyClickManager;

using PointerCallback = std::function<void(const rt::PointerEvent&)>;

/// What `MyClickManager` keeps for one display object: its callbacks, its keys and the state of a press.
class MyClick {
public:
    MyClick(MyClickManager& manager, rt::DisplayObject& obj);

    // A registration is ignored when a slot that it needs holds a callback already.

    /// Either callback may be empty.
    void setDownUp(PointerCallback onDown, PointerCallback onUp);
    /// For every release over the object, wherever its press began.
    void setAnyRelease(PointerCallback callback);
    void setMove(PointerCallback callback);
    void setOut(PointerCallback callback);
    void setOver(PointerCallback callback);
    /// The object shows its frame 2 while it is pressed.
    void setFrameSwap();

    /// Ends a press without a callback; false when there is none.
    bool downCancel();
    void stopMovePoll() { movePoll.reset(); }
    /// Tints the object by a lightness from -1 to 1.
    void meidoChange(double lightness);

    rt::DisplayObject& obj;
    int key = 0;
    int key_sub = 0;
    bool clickFlg = true;  ///< Enabled.
    bool down_flg = false;
    double meido = 0;     ///< The lightness while pressed.
    double defMeido = 0;  ///< The lightness otherwise.

private:
    using Handler = void (MyClick::*)(const rt::PointerEvent&);

    void listen(rt::Subscription& subscription, rt::PointerSignal& signal, Handler handler);
    void listenToPresses();
    void setPressed(bool down);
    void swapFrame(bool down);

    void onPress(const rt::PointerEvent& event);
    void onRelease(const rt::PointerEvent& event);
    void onAnyRelease(const rt::PointerEvent& event);
    void onRollOut(const rt::PointerEvent& event);
    void onRollOver(const rt::PointerEvent& event);
    void pollMove(const rt::PointerEvent& press);

    MyClickManager& manager;
    PointerCallback downCallback, upCallback, moveCallback, outCallback, overCallback;
    bool meido_change_ng;  ///< Never tinted.
    bool downFrameNextFlg = false;
    rt::Subscription pressed, released, anyReleased, rolledOut, rolledOver, movePoll, destroyed;
};

}  // namespace game
