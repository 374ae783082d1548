#pragma once

#include <functional>
#include <vector>

#include "game/stage/STAGE_BASE.h"

namespace game {

/// A close-up over the scene. Its clip rests closed on frame 1, plays from "OPEN" to "OPEN_END", and from
/// "CLOSE" round to frame 1 again.
class Zoom {
public:
    /// `back` is the full-screen area that closes it, and `areas` are its own; all are shown only while it is
    /// open.
    Zoom(ClipRef clip, ClipRef back, std::vector<ClipRef> areas = {});

    /// From the start of its opening to the end of its closing. The scene takes no taps meanwhile.
    bool isOpen() const { return back->visible(); }
    /// Fully open: only now does it take taps and drops.
    bool isReady() const { return clip->visible() && clip->currentLabel() == "OPEN_END"; }
    bool isMoving() const { return isOpen() && !isReady(); }

    /// False, and nothing happens, unless it is fully closed.
    bool open();
    void close();
    /// True on the one frame in which the closing ends.
    bool finishClosing();

private:
    void showAreas(bool shown);

    ClipRef clip;
    ClipRef back;
    std::vector<ClipRef> areas;
};

}  // namespace game
