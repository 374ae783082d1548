#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// A volume slider. Its origin is the left end of the knob's travel.
class VolBarMC : public rt::Clip {
public:
    VolBarMC();

    /// While its sound is switched off, the slider is grey and takes no presses.
    void showSetting(int setting);
    /// `volume` is the share of the bar that is filled.
    void showVolume(double knobX, double volume);
    void _delete();

private:
    rt::Ref<rt::Clip> tapArea = child("tapArea");
    rt::Ref<rt::Clip> handler = child("handler");
    rt::Ref<rt::Clip> barMask = child("barMask");
    rt::Ref<rt::Clip> bar_on = child("bar_on");
    rt::Ref<rt::Clip> bar_un = child("bar_un");
};

}  // namespace game
