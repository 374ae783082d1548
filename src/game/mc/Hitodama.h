#pragma once

#include "runtime/display/Clip.h"

namespace game {

class Main;

/// A will-o'-wisp that drifts to the right across the haunted house until it leaves the screen. A rare one
/// shows in pink, takes presses and can be caught; a normal one only drifts.
class Hitodama : public rt::Clip {
public:
    /// Where a wisp leaves the screen.
    static constexpr double END_X = 830;
    /// How far it drifts each frame.
    static constexpr double SPEED = 4;

    Hitodama();

    /// Starts it as a rare wisp, or as a normal one.
    void _start(bool isTouchTemp);
    /// One frame of drifting.
    void play_loop();
    /// Caught: it stops being rare and is finished.
    void itemGet();
    void _remove();
    /// Holds its flicker still, or lets it go on.
    void hold(bool isHeld);

    /// 1 while live, 0 once finished.
    int stat() const { return _stat; }
    bool isGhost() const { return _isGhost; }
    /// 1 after a press on a live rare wisp, until cleared.
    int touchFlg() const { return _touchFlg; }
    void touchFlg(int flag) { _touchFlg = flag; }

private:
    void showPictures(bool isRare);

    Main& main;
    rt::Ref<rt::Clip> hitodama = child("hitodama");
    int _stat = 0;
    bool _isGhost = false;
    int _touchFlg = 0;
};

}  // namespace game
