/*
 * Forwards each question and order to the bridge's one instance, which is made on first use.
 * Questions are answered by the return value, while the outcome of an update comes as an event.
 */
#include "game/ump/ConsentInformation/ConsentInformation.h"

#include "game/ump/ConsentRequestParameters/ConsentRequestParameters.h"
#include "game/ump/UMP.h"

namespace game::ump {

std::string ConsentInformation::getConsentStatus() const {
    return UMP::service()._getConsentStatus();
}

std::string ConsentInformation::getPrivacyOptionsRequirementStatus() const {
    return UMP::service()._getPrivacyOptionsRequirementStatus();
}

bool ConsentInformation::canRequestAds() const {
    return UMP::service()._canRequestAds();
}

bool ConsentInformation::isConsentFormAvailable() const {
    return UMP::service()._isConsentFormAvailable();
}

void ConsentInformation::requestConsentInfoUpdate(const ConsentRequestParameters& params) const {
    // The bridge takes text, so the parameters are turned into JSON here.
    UMP::service()._requestConsentInfoUpdate(params.toJSON());
}

// Runs the plug-in's own `Reset`, unlike `UMP::reset`, which destroys the bridge.
void ConsentInformation::reset() const {
    UMP::service()._reset();
}

}  // namespace game::ump
