/*
 * Writes the request's parameters as JSON text for the plug-in.
 */
#include "game/ump/ConsentRequestParameters/ConsentRequestParameters.h"

#include <nlohmann/json.hpp>

namespace game::ump {

std::string ConsentRequestParameters::toJSON() const {
    nlohmann::json object{{"tagForUnderAgeOfConsent", tagForUnderAgeOfConsent}};
    if (adMobAppId) object["adMobAppId"] = *adMobAppId;
    if (const auto& settings = consentDebugSettings) {
        // Settings with nothing set still give an empty object. With only a geography of 1, the
        // text is {"consentDebugSettings":{"debugGeography":1},"tagForUnderAgeOfConsent":false}.
        auto& debug = object["consentDebugSettings"] = nlohmann::json::object();
        if (!settings->testDeviceHashedIds.empty())
            debug["testDeviceHashedIds"] = settings->testDeviceHashedIds;
        if (settings->debugGeography) debug["debugGeography"] = *settings->debugGeography;
    }
    return object.dump();
}

}  // namespace game::ump
