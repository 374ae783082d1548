/*
 * Asks for consent only when the loaded record does not cover the latest terms, and answers
 * through the callback either way. A refusal writes nothing, so the next check asks again.
 */
#include "game/legal/TermsGate.h"

#include "game/legal/pop/TermsConsentPop.h"

namespace game {

TermsGate::TermsGate() {
    consentStatus.load();
}

void TermsGate::checkTermsAgreement(Callback onFinished) {
    if (isAgreedTerms()) {
        onFinished(true);
    } else {
        showTermsConsentPop(std::move(onFinished));
    }
}

void TermsGate::showTermsConsentPop(Callback onClosed) {
    rt::make<legal::TermsConsentPop>()->show(lifetime.guard([this, onClosed](bool isAgreed) {
        if (isAgreed) {
            consentStatus.agreeToLatestTerms();
            consentStatus.save();
        }
        onClosed(isAgreed);
    }));
}

}  // namespace game
