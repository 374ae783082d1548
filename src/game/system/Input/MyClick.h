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
    void pollMove(const rt::PointerEvent& back_e);

    // A slot is active while it holds a callback.
    bool func1Flg() const { return setFunc1 != nullptr; }
    bool func2Flg() const { return setFunc2 != nullptr; }
    bool func3Flg() const { return setFunc3 != nullptr; }
    bool func4Flg() const { return setFunc4 != nullptr; }
    bool func5Flg() const { return setFunc5 != nullptr; }

    MyClickManager& manager;
    PointerCallback setFunc1;  ///< Down.
    PointerCallback setFunc2;  ///< Up.
    PointerCallback setFunc3;  ///< Move.
    PointerCallback setFunc4;  ///< Out.
    PointerCallback setFunc5;  ///< Over.
    bool meido_change_ng;      ///< Never tinted.
    bool downFrameNextFlg = false;
    rt::Subscription pressed, released, anyReleased, rolledOut, rolledOver, movePoll, destroyed;
};

}  // namespace game
