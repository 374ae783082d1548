/*
 * Runs a ripple once: startAnim rewinds and shows it, and playLoop has to be called repeatedly to
 * notice the last frame and put it away.
 */
#include "game/lib/TapEffect/EffectMC.h"

#include "corvale/utility/McUtil.h"
#include "game/common/Parking.h"

namespace game {

EffectMC::EffectMC() : Clip("EffectMC") {
    corvale::McUtil::disableTap(this);
}

void EffectMC::startAnim(double x, double y) {
    _isDisp = true;
    gotoAndStop(1);
    corvale::McUtil::playAllClips(this);
    setPosition(x, y);
    show();
    if (parent()) parent()->addChild(shared_from_this());
}

void EffectMC::stopAnim() {
    _isDisp = false;
    putAway(*this);
    gotoAndStop(totalFrames());
    corvale::McUtil::stopAllClips(this);
}

void EffectMC::playLoop() {
    // The flag keeps a stopped ripple, which rests on its last frame, from being stopped again.
    if (_isDisp && isOnLastFrame()) stopAnim();
}

}  // namespace game
