#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/system/Utils/UrlVariables.h"

namespace rt {
class Picture;
}

namespace game {

/// Game code's one door to web pages, the share sheet, event reporting, notifications and user ids.
/// It keeps no state, and nothing in it waits for a server.
class SysUtil {
public:
    static constexpr int NO_NUMBER = -1;

    SysUtil() = delete;

    // Web pages, opened in the system browser

    static std::string appServerUrl(const std::string& path, const UrlQuery& query = {});
    /// How a query tells a server which app is asking.
    static UrlQuery::value_type appIdField();
    /// On the host of the legal pages.
    static std::string webHostUrl(const std::string& path);
    /// What the servers call this device's system: "ios", "android" or "other".
    static std::string osText();
    /// A failure to open is ignored.
    static void openUrl(const std::string& url);
    static void openPrivacyPolicy(const std::string& lang = "ja");
    static void openContact();
    static void openReview();
    static void openLineFriend();
    static void openOfficialTwitter();
    /// The landing page of an app of ours; of this one by default.
    static std::string storeRedirectUrl(const std::optional<std::string>& appPrefix = std::nullopt);

    // Share

    static void openShare(const std::string& message, std::shared_ptr<const rt::Picture> image = nullptr,
                          const std::optional<std::string>& url = std::nullopt);

    // Events. A number is appended to the name as "-007".

    static void sendEvent(const std::string& eventName, int eventNumber = NO_NUMBER,
                          int eventNumberDigit = 3);
    /// Sent at most once per install.
    static void sendEventUnique(const std::string& eventName, int eventNumber = NO_NUMBER,
                                int eventNumberDigit = 3);
    /// `isCleared`: the stage had been cleared before, so the attempt no longer counts towards the totals.
    static void sendStageStartEvent(int stageNo, bool isCleared);
    static void sendStageClearEvent(int stageNo, bool isCleared);
    static void sendStageHintEvent(int stageNo, int hintNo);
    static void sendAfterEvent(int stageNo);
    /// Throws std::logic_error if Main has no server-access manager.
    static void sendDebugData(const std::string& className, const std::string& eventName,
                              const std::string& data);
    /// An attribution event, sent at most once per install.
    static void sendTrackingEvent(const std::string& eventName);

    // Notifications

    static bool isSupportedPushNotification();
    static bool hasPushNotificationAuth();
    static bool canOpenPushNotificationDeviceSettings();
    static void openPushNotificationDeviceSettings();
    static bool isSupportedLocalNotification();
    static bool hasLocalNotificationAuth();
    static bool canOpenLocalNotificationDeviceSettings();
    static void openLocalNotificationDeviceSettings();
    static void initLocalNotification(bool withReservedCancel = true,
                                      bool enableNotificationsWhenActive = false);
    static void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                         const std::string& channelId = "app_channel");
    static void cancelReservedLocalNotifications();

    // Play data and ids

    static bool isFirstPlay();
    static int getPlayTimeSec();
    static int getISViewsCount();
    static int getRVViewsCount();
    /// Zeroes the play time and the two ad counters.
    static void resetPlayData();
    /// 16 random letters.
    static std::string makeUserId();
    /// The id made on this device, drawn and stored on first use.
    static std::string getUserId();
    /// The server's id for the user, else the one made on this device, else "none".
    static std::string getUserIdForContact();
    static std::string zeroPadding(int number, int digit = 3);
};

}  // namespace game
