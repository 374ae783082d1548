#pragma once

#include <string>

namespace game::ump {

struct ConsentRequestParameters;

/// What the plug-in knows of the player's consent. It only forwards to the bridge, so any one is as good as
/// another, and there is nothing to dispose.
struct ConsentInformation {
    static ConsentInformation getInstance() { return {}; }
    static void dispose() {}

    std::string getConsentStatus() const;
    std::string getPrivacyOptionsRequirementStatus() const;
    bool canRequestAds() const;
    bool isConsentFormAvailable() const;
    void requestConsentInfoUpdate(const ConsentRequestParameters& params) const;
    void reset() const;
};

}  // namespace game::ump
