/*
 * Looks a setting up in the host's store by its key; an empty entry counts as not set, and value()
 * then gives the fallback.
 */
#include "game/Setting.h"

#include "runtime/Player.h"
#include "runtime/host/Settings.h"

namespace game {

// Lists the settings named here, in this order. A new setting has to be added by hand to be
// included.
std::vector<std::string> Setting::keys() {
    using namespace setting;
    std::vector<std::string> all;
    for (const Setting& one : {domain, webDomain, pushDomain, probeURL, adProbeURL, adHostFragment, appID,
                               IosURL, AndroidURL, officialAccountURL, tenjinApiKey, messagingAppScheme,
                               microblogAppScheme, messengerAppScheme, photoAppScheme}) {
        all.emplace_back(one.key);
    }
    return all;
}

bool Setting::isSet() const {
    return !rt::host().settings.get(key).empty();
}

std::string Setting::value() const {
    return isSet() ? rt::host().settings.get(key) : fallback;
}

}  // namespace game
