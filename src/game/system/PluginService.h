#pragma once

#include "game/system/SystemBaseClass.h"
#include "game/system/Utils/PluginLink.h"

namespace game {

/// A service that stands on one published plug-in, and is supported where the device has that plug-in.
class PluginService : public SystemBaseClass {
public:
    bool isSupported() const { return isSupportedPlatform; }

protected:
    /// Logs the plug-in's version.
    PluginService(std::string logName, const std::string& pluginId, bool enableDebugLog,
                  corvale::ILogger* mirror = nullptr)
        : SystemBaseClass(std::move(logName), enableDebugLog, mirror), plugin(pluginId) {
        isSupportedPlatform = plugin.isOpen();
        logInfo("Plug-in " + PluginLink::versionOf(pluginId));
    }

    const PluginLink plugin;
};

}  // namespace game
