#pragma once

#include "game/ump/ConsentDebugSettings/ConsentDebugSettings.h"

namespace game::ump {

/// What goes with an update of the consent information.
struct ConsentRequestParameters {
    /// The text that the plug-in takes. What is not set is left out.
    std::string toJSON() const;

    bool tagForUnderAgeOfConsent = false;
    std::optional<std::string> adMobAppId;
    std::optional<ConsentDebugSettings> consentDebugSettings;
};

class ConsentRequestParametersBuilder {
public:
    ConsentRequestParametersBuilder& setAdMobAppId(std::string id) {
        parameters.adMobAppId = std::move(id);
        return *this;
    }
    ConsentRequestParametersBuilder& setConsentDebugSettings(ConsentDebugSettings settings) {
        parameters.consentDebugSettings = std::move(settings);
        return *this;
    }
    ConsentRequestParametersBuilder& setTagForUnderAgeOfConsent(bool isUnderAge) {
        parameters.tagForUnderAgeOfConsent = isUnderAge;
        return *this;
    }
    const ConsentRequestParameters& build() const { return parameters; }

private:
    ConsentRequestParameters parameters;
};

}  // namespace game::ump
