#pragma once

#include "game/system/Notifications/NotificationService.h"

namespace game {

/// Notifications that the app schedules on the device itself. It is off until `initialize`.
class MyNotifications : public NotificationService {
public:
    static constexpr const char* APP_CHANNEL = "app_channel";

    explicit MyNotifications(bool enableDebugLog = false)
        : NotificationService("MyNotifications", "local-notifications", enableDebugLog) {}

    void initialize(bool withReservedCancel = true, bool showWhenActive = false);
    void reserveNotification(const std::string& title, const std::string& message, int delaySec,
                             const std::string& channelId = APP_CHANNEL) const;
    void cancelReservedNotifications() const;
    void dispose() override;

    bool useNotification() const { return _useNotification; }
    bool notificationsWhenActive() const { return _notificationsWhenActive; }
    bool hasAuthorisation() const { return _useNotification && plugin.askBool("hasAuthorisation"); }

private:
    void cancelAll() const;
    void onEvent(const PluginEvent& event) const;

    bool _useNotification = false;  ///< Never true on an unsupported device.
    bool _notificationsWhenActive = false;
    rt::Subscription events;
};

}  // namespace game
