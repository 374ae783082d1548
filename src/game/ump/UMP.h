#pragma once

#include <optional>
#include <string>

#include "game/system/Utils/EventDispatcher.h"
#include "game/ump/ConsentInformation/ConsentInformation.h"
#include "game/ump/stub/UMPStub.h"

namespace game::ump {

/// The bridge to the consent-form plug-in. Off the phones a stub answers inside each call, so listen before
/// calling. On a phone whose plug-in cannot be opened, forms fail at once and an update is never answered.
class UMP : public EventDispatcher<UmpEvent> {
public:
    static constexpr const char* EXTENSION_ID = "jp.quillmarsh.UMP";
    static constexpr const char* CLASS_NAME = "UMP";

    /// Made and set up on first use.
    static UMP& service();
    /// Destroys the instance, if there is one.
    static void reset();
    static std::string VERSION();
    static bool isSupported();

    void setup();
    /// The next use of `service` builds a new bridge.
    void dispose() { reset(); }

    std::string getDebugGeography() const;
    bool isTestDevice() const;
    ConsentInformation getConsentInformation() const { return ConsentInformation::getInstance(); }
    void loadConsentForm() const;
    void loadAndShowConsentFormIfRequired() const;
    void showPrivacyOptionsForm() const;

    // For `ConsentInformation` and `ConsentForm`.
    void _show() const;
    bool _canRequestAds() const;
    std::string _getConsentStatus() const;
    std::string _getPrivacyOptionsRequirementStatus() const;
    bool _isConsentFormAvailable() const;
    void _requestConsentInfoUpdate(const std::string& paramJson) const;
    void _reset() const;

private:
    UMP();

    /// Without a context, sends `failure` in the place of the plug-in's answer.
    void callForForm(const char* call, UmpEvent (*failure)(std::string)) const;
    void onStatusEventHandler(const PluginEvent& status) const;

    PluginLink context;
    std::optional<UMPStub> stub;
    rt::Subscription statusEvents;
};

}  // namespace game::ump
