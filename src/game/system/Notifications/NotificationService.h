#pragma once

#include "game/system/PluginService.h"

namespace game {

/// What push and local notifications share: the way to the system's notification settings for the app.
class NotificationService : public PluginService {
public:
    bool canOpenDeviceSettings() const { return plugin.askBool("canOpenDeviceSettings"); }
    void openDeviceSettings() const {
        if (!isSupportedPlatform) return logInfo("openDeviceSettings() @ この端末はサポートされていません。");
        if (!canOpenDeviceSettings()) return logInfo("openDeviceSettings() @ サポートされていない機能です。");
        plugin.call("openDeviceSettings");
    }

protected:
    using PluginService::PluginService;
};

}  // namespace game
