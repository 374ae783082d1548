/*
 * Gives the base the hidden dummy and the close button, then stops the decoration clip on a random
 * frame, whatever ad type is passed.
 */
#include "game/lib/InterAdMC.h"

#include "corvale/utility/McUtil.h"
#include "corvale/utility/Random.h"

namespace game {

InterAdMC::InterAdMC(AdManager& owner) : BaseInterAdMC(Symbol{"InterAdMC"}, owner) {
    const auto adDummy = child("adDummy");
    adDummy->hide();
    setup(adDummy, *child("closeButton"));
    sp->stop();
    corvale::McUtil::disableTap(sp);
}

void InterAdMC::changeDispType(const std::string&) {
    sp->gotoAndStop(corvale::Random::range(1, sp->totalFrames()));
}

}  // namespace game
