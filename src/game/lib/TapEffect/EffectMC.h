#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// One tap ripple. Taps go through it.
class EffectMC : public rt::Clip {
public:
    EffectMC();

    /// Plays once at that point, on top of its siblings.
    void startAnim(double x, double y);
    void stopAnim();
    /// Puts the ripple away when it has run.
    void playLoop();
    bool isDisp() const { return _isDisp; }

private:
    bool _isDisp = false;
};

}  // namespace game
