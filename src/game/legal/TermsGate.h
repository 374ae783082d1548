#pragma once

#include <functional>

#include "game/legal/ConsentStatus.h"
#include "runtime/Signal.h"

namespace game {

/// Lets the player past the title only once the latest terms of use are agreed to.
class TermsGate {
public:
    using Callback = std::function<void(bool isAgreed)>;

    /// Loads the record of the agreement.
    TermsGate();

    /// Calls back exactly once: inside this call when the terms are agreed to already, else after the popup.
    void checkTermsAgreement(Callback onFinished);
    bool isAgreedTerms() const { return consentStatus.isAgreedToLatestTerms(); }
    /// An agreement is saved before the callback runs.
    void showTermsConsentPop(Callback onClosed);
    void DEBUG_deleteConsentList() { consentStatus.DEBUG_deleteAll(); }

private:
    legal::ConsentStatus consentStatus;
    rt::Lifetime lifetime;
};

}  // namespace game
