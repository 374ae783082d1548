#pragma once

#include <string>
#include <vector>

#include "game/stage/STAGE_BASE.h"

namespace game {

/// A close-up over the scene. Its clip rests closed on frame 1, plays from its opening label to the label
/// where it stands open, and from its closing label round to frame 1 again.
/// The labels of a zoom's clip.
struct ZoomLabels {
    std::string open = "OPEN";
    std::string openEnd = "OPEN_END";
    std::string close = "CLOSE";
};

class Zoom {
public:
    using Labels = ZoomLabels;

    /// `back` is the full-screen area that closes it, and `areas` are its own; all are shown only while it is
    /// open. With `closedByBack` a tap on `back` closes it, once fully open, with "SE_BUTTON".
    Zoom(ClipRef clip, ClipRef back, std::vector<ClipRef> areas = {}, ZoomLabels labels = {},
         bool closedByBack = false);

    /// From the start of its opening to the end of its closing. The scene takes no taps meanwhile.
    bool isOpen() const { return back->visible(); }
    /// Fully open: only now does it take taps and drops.
    bool isReady() const { return clip->visible() && clip->currentLabel() == labels.openEnd; }
    bool isMoving() const { return isOpen() && !isReady(); }
    bool closesByBack() const { return closedByBack; }
    const ClipRef& backArea() const { return back; }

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
    Labels labels;
    bool closedByBack;
};

}  // namespace game
