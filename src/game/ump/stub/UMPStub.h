/*
 * Gives fixed answers under which ads may be requested and consent is not required. Calls about
 * forms and updates notify one signal with the same codes that the converters check, so `UMP`
 * handles them along the same path as the plug-in's statuses.
 */
#pragma once

#include "game/ump/ConsentForm/ConsentFormEvent.h"
#include "game/ump/ConsentForm/ConsentFormLoadEvent.h"
#include "game/ump/ConsentInformation/ConsentInformationEvent.h"

namespace game::ump {

/// Answers in the plug-in's place off the phones: everything is allowed, and every event is sent before its
/// call returns.
class UMPStub {
public:
    std::string getDebugGeography() const { return DebugGeography::DEBUG_GEOGRAPHY_DISABLED; }
    bool isTestDevice() const { return false; }
    bool canRequestAds() const { return true; }
    std::string getConsentStatus() const { return ConsentStatus::NOT_REQUIRED; }
    std::string getPrivacyOptionsRequirementStatus() const { return Requirement::NOT_REQUIRED; }
    bool isConsentFormAvailable() const { return true; }

    void requestConsentInfoUpdate(const std::string& /*paramJson*/) const {
        // The parameters are ignored, so debug settings have no effect here.
        status.notify({ConsentInformationEvent::CONSENT_INFO_UPDATE_SUCCESS});
    }
    void loadConsentForm() const { status.notify({ConsentFormLoadEvent::CONSENT_FORM_LOAD_SUCCESS}); }
    void show() const { status.notify({ConsentFormEvent::CONSENT_FORM_DISMISSED}); }
    // No form appears, and the caller gets the same dismissal as from `show`.
    void loadAndShowConsentFormIfRequired() const { show(); }
    void showPrivacyOptionsForm() const { show(); }
    void reset() const {}
    void dispose() const {}

    // `UMP::setup` subscribes to this right after building the stub, before a call can notify it.
    rt::Signal<const PluginEvent&> status;
};

}  // namespace game::ump
