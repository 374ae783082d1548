/*
 * Turns two buttons into one bool: answer stores it before closing, and the wrapper that show
 * gives the base reads it once the fade has ended. Opening the terms leaves this popup up.
 */
#include "game/legal/pop/TermsConsentPop.h"

#include "game/legal/pop/LegalPop.h"

namespace game::legal {

TermsConsentPop::TermsConsentPop() : BasePop("TermsConsentPop") {
    setup(child("pop"), child("bg"), true);
    onRelease("pop.termsBtn", [] { rt::make<LegalPop>(DocType::TERMS)->show(); });
    onRelease("pop.agreeBtn", [this] { answer(true); });
    onRelease("pop.cancelBtn", [this] { answer(false); });
}

void TermsConsentPop::show(std::function<void(bool)> onClosed) {
    BasePop::show([this, onClosed = std::move(onClosed)] { onClosed(isAgreed); });
}

void TermsConsentPop::answer(bool agrees) {
    isAgreed = agrees;
    close();
}

}  // namespace game::legal
