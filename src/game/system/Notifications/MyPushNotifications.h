#pragma once

#include <optional>

#include "game/system/Notifications/NotificationService.h"
#include "game/system/Utils/ApiHelper.h"

namespace game {

/// Push notifications: the permission, the registration, and reporting the device's token to the push
/// server. Notifications that arrive are only logged.
class MyPushNotifications : public NotificationService {
public:
    /// An unchanged token is reported again after this long.
    static constexpr int TOKEN_RESEND_DAYS = 7;

    explicit MyPushNotifications(bool enableDebugLog = false, corvale::ILogger* mirror = nullptr);

    void initialize(bool notificationsWhenActive = false, bool sandboxMode = false);
    void dispose() override;

    std::string authorisationStatus() const;
    bool isAuthorisationRequired() const { return authorisationStatus() == "not_determined"; }
    bool hasAuthorisation() const { return initialized && plugin.askBool("hasAuthorisation"); }
    std::optional<std::string> fcmToken() const;

    // These two call back exactly once, at once when there is nothing to do.
    void requestAuthorisation(std::function<void()> callback);
    void register_(std::function<void()> callback = {});
    /// Registers if the player has allowed notifications in the system's settings meanwhile.
    void checkAuthStatusUpdate();

private:
    void onRegistrationEvent(const PluginEvent& event);
    void finishRegistration(const std::optional<std::string>& token);
    void checkToken(const std::string& token);
    void reportToken(const std::string& token, const std::optional<std::string>& oldToken);
    void apiSuccessHandler(const std::string& reply);
    void logNotification(const PluginEvent& event) const;

    ApiHelper apiHelper;
    const std::string env;
    bool initialized = false;
    bool serviceRegistering = false;
    bool serviceRegistered = false;  ///< In this run.
    std::function<void()> _authCompletionCallback;
    std::function<void()> _registerCompletionCallback;
    rt::Subscription notifications;
    rt::Subscription authorisationChange;
    rt::Subscription registrationEvents;
};

}  // namespace game
