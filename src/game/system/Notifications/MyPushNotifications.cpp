#include "game/system/Notifications/MyPushNotifications.h"

#include <nlohmann/json.hpp>

#include "corvale/utility/FileUtil.h"
#include "corvale/utility/TimeUtil.h"
#include "game/Setting.h"
#include "game/system/SysUtil.h"
#include "game/system/Utils/DateText.h"
#include "game/system/Utils/PendingCallback.h"
#include "game/system/Utils/UrlVariables.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

namespace game {

using corvale::Str;
using corvale::TimeUtil;

namespace {

constexpr const char* TOKEN_KEY = "System.FCMToken";
constexpr const char* SENT_AT_KEY = "System.FCMTokenSentAt";
constexpr int REPORT_RETRIES = 2;

bool isDevelopmentBuild() {
    return rt::host().files.exists(corvale::FileUtil::applicationDirectoryPath() + "/dev.env");
}

std::string serviceConfiguration(bool notificationsWhenActive, bool sandboxMode) {
    auto service = R"({
        "service": "fcm",
        "categories": [{"id": "NEWS", "actions": [{"id": "OPEN", "title": "開く"}]}],
        "channels": [{"id": "news_channel", "name": "新作のお知らせ"}, {"id": "default_channel", "name": "その他"}]
    })"_json;
    service["sandboxMode"] = sandboxMode;
    service["notificationsWhenActive"] = notificationsWhenActive;
    return service.dump();
}

}  // namespace

MyPushNotifications::MyPushNotifications(bool enableDebugLog, corvale::ILogger* mirror)
    : NotificationService("MyPushNotifications", "push-notifications", enableDebugLog, mirror),
      apiHelper("MyPushNotifications_API", enableDebugLog),
      env(isDevelopmentBuild() ? "development" : "production") {}

void MyPushNotifications::initialize(bool notificationsWhenActive, bool sandboxMode) {
    if (!isSupportedPlatform) return logInfo("init() @ この端末はサポートされていません。");
    apiHelper.successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    apiHelper.errorHandler = [this](const auto&, int, int retries) {
        if (retries >= REPORT_RETRIES) apiHelper.abortRequest();
    };
    plugin.call("initialiseCore");
    notifications = plugin.listen({"notification", "notification_selected", "action", "group_selected"},
                                  [this](const PluginEvent& event) { logNotification(event); });
    plugin.call("setup", {serviceConfiguration(notificationsWhenActive, sandboxMode)});
    initialized = true;
}

std::string MyPushNotifications::authorisationStatus() const {
    return initialized ? plugin.askText("authorisationStatus") : "unsupported";
}

std::optional<std::string> MyPushNotifications::fcmToken() const {
    return Str::emptyToNull(getFromDB(TOKEN_KEY).asString());
}

void MyPushNotifications::requestAuthorisation(std::function<void()> callback) {
    if (!isAuthorisationRequired()) {
        logDebug("requestAuthorisation() @ スキップ: " +
                 (initialized ? "既に承認可否を選択済み => " + authorisationStatus() : "初期化が未完了"));
        return callback();
    }
    _authCompletionCallback = std::move(callback);
    authorisationChange = plugin.listen({"authorisation_changed"}, [this](const PluginEvent& event) {
        logInfo("authorisationChangedHandler() @ ステータス: " + event.data);
        authorisationChange.reset();
        callOnce(_authCompletionCallback);
    });
    plugin.call("requestAuthorisation");
}

void MyPushNotifications::register_(std::function<void()> callback) {
    if (!initialized) {
        logWarning("register() @ スキップ: 初期化されていない");
        return callOnce(callback);
    }
    if (serviceRegistering || serviceRegistered) {
        logDebug("register() @ スキップ: 既にサービス登録済み");
        return callOnce(callback);
    }
    serviceRegistering = true;
    _registerCompletionCallback = std::move(callback);
    registrationEvents = plugin.listen({}, [this](const PluginEvent& event) { onRegistrationEvent(event); });
    plugin.call("register");
}

void MyPushNotifications::onRegistrationEvent(const PluginEvent& event) {
    const auto fault = [&] { return "code: " + event.field("code") + ", data: " + event.field("data"); };
    if (event.type == "token_changed") {
        checkToken(event.data);
    } else if (event.type == "registering") {
        logInfo("registeringHandler() @ サービス登録中...");
    } else if (event.type == "register_success") {
        finishRegistration(event.data);
    } else if (event.type == "register_failed") {
        logError("registerFailedHandler() @ サービス登録失敗。" + fault());
        finishRegistration(std::nullopt);
    } else if (event.type == "error") {
        logError("errorHandler() @ エラー発生。" + fault());
    } else if (event.type == "unregistered") {
        logError("unregisteredHandler() @ 登録解除。" + fault());
    }
}

void MyPushNotifications::finishRegistration(const std::optional<std::string>& token) {
    registrationEvents.reset();
    serviceRegistering = false;
    serviceRegistered = token.has_value();
    if (token) checkToken(*token);
    callOnce(_registerCompletionCallback);
}

void MyPushNotifications::checkAuthStatusUpdate() {
    if (!initialized) return logDebug("checkAuthStatusUpdate() @ スキップ: 初期化されていない");
    if (serviceRegistered) return logDebug("checkAuthStatusUpdate() @ スキップ: 既にサービス登録済み");
    if (authorisationStatus() == "authorised") register_();
}

void MyPushNotifications::checkToken(const std::string& token) {
    const auto oldToken = fcmToken();
    const auto sentAt = parseDateText(getFromDB(SENT_AT_KEY).asString());
    const bool isStale = !sentAt || TimeUtil::now() - *sentAt >= std::chrono::days(TOKEN_RESEND_DAYS);
    const bool isNew = token != oldToken;
    if (isNew) setForDB(TOKEN_KEY, token, true);
    if (isNew || isStale) reportToken(token, isNew ? oldToken : std::nullopt);
}

void MyPushNotifications::reportToken(const std::string& token, const std::optional<std::string>& oldToken) {
    UrlQuery query{SysUtil::appIdField(), {"os", SysUtil::osText()}, {"env", env}, {"token", token}};
    if (oldToken) query.emplace_back("old_token", *oldToken);
    apiHelper.setUrl(httpsUrl(setting::pushDomain.value(), "/api/v1/firebase_token", query));
    apiHelper.setMethod("POST");
    apiHelper.sendRequest();
}

void MyPushNotifications::apiSuccessHandler(const std::string& reply) {
    logDebug("apiSuccessHandler() @ " + excerptOf(reply));
    try {
        setForDB(SENT_AT_KEY, toDateText(TimeUtil::now()), true);
    } catch (const std::exception& error) {
        logError(Str::format("apiSuccessHandler() @ 例外発生。\n{0}", error.what()));
    }
}

void MyPushNotifications::logNotification(const PluginEvent& event) const {
    const std::string type = "[" + event.type + "]";
    const std::string app = " state=" + event.field("state") + " startup=" + event.field("startup");
    if (event.type == "group_selected") {
        logInfo("groupSelectedHandler() @ Group Selected: " + type + " groupKey=" + event.field("groupKey") +
                app);
        for (const auto& payload : event.list("payloads"))
            logDebug("groupSelectedHandler() @ PAYLOAD: " + payload);
        return;
    }
    logInfo(event.type == "action"
                ? "actionHandler() @ Action: " + type + " identifier=" + event.field("identifier") + app
                : "notificationHandler() @ Notification: " + type + app);
    logDebug(event.field("payload"));
}

void MyPushNotifications::dispose() {
    notifications.reset();
    authorisationChange.reset();
    registrationEvents.reset();
    apiHelper.dispose();
    _authCompletionCallback = nullptr;
    _registerCompletionCallback = nullptr;
    SystemBaseClass::dispose();
}

}  // namespace game
