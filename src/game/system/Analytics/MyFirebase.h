#pragma once

#include "game/system/PluginService.h"

namespace game {

/// Reports paid ad impressions to the analytics plug-in, once the opt-in chain has completed.
class MyFirebase : public PluginService {
public:
    explicit MyFirebase(bool enableDebugLog = false)
        : PluginService("MyFirebase", "analytics", enableDebugLog) {}

    /// After a failure the next call tries again.
    void initialize();
    /// Dropped before the initialisation.
    void logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                         const std::string& adNetworkName, double revenue,
                         const std::string& adPlatform = "AppLovin", const std::string& currency = "USD");

private:
    bool isInitialized = false;
};

}  // namespace game
