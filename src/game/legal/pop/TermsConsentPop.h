#pragma once

#include "game/legal/pop/BasePop.h"

namespace game::legal {

/// Asks the player to agree to the terms of use, and offers them for reading.
class TermsConsentPop : public BasePop {
public:
    TermsConsentPop();

    void show(std::function<void(bool isAgreed)> onClosed);

private:
    void answer(bool agrees);

    bool isAgreed = false;
};

}  // namespace game::legal
