/*
 * Passes on the host's version texts, replacing an empty runtime version with "0" but leaving an
 * empty app version empty.
 */
#include "corvale/utility/AppUtil.h"

#include "runtime/Player.h"
#include "runtime/host/System.h"

namespace corvale {

std::string AppUtil::getAppVerFromManifest() {
    return rt::host().system.appVersion();
}

std::string AppUtil::getAirVerFromManifest() {
    const std::string version = rt::host().system.runtimeVersion();
    return version.empty() ? "0" : version;
}

}  // namespace corvale
