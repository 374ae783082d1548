#include "game/system/Notifications/MyNotifications.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "corvale/utility/Device.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/Str.h"
#include "game/system/SysUtil.h"

namespace game {

using corvale::Str;

void MyNotifications::initialize(bool withReservedCancel, bool showWhenActive) {
    if (!isSupportedPlatform) return logInfo("initialize() @ この端末はサポートされていません。");
    logInfo(Str::format("initialize() @ 機能を有効化します。notificationsWhenActive: {0}", showWhenActive));
    _useNotification = true;
    _notificationsWhenActive = showWhenActive;

    const nlohmann::json service{{"notificationsWhenActive", showWhenActive},
                                 {"channels", {{{"id", APP_CHANNEL}, {"name", "アプリからのお知らせ"}}}}};
    plugin.call("initialiseCore");
    plugin.call("setup", {service.dump()});
    events = plugin.listen({}, [this](const PluginEvent& event) { onEvent(event); });
    plugin.call("register");
    if (!withReservedCancel) return;
    logDebug("initialize() @ 予約済みの通知をすべてキャンセルします。");
    cancelAll();
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message, int delaySec,
                                          const std::string& channelId) const {
    if (!_useNotification) return logWarning("reserveNotification() @ 通知機能が有効化されていません。");
    if (!hasAuthorisation()) return logWarning("reserveNotification() @ 通知が許可されていません。");
    logInfo("reserveNotification() @ 通知を予約。title: " + title + ", message: " + message +
            ", delaySec: " + std::to_string(delaySec));
    if (title.empty() || message.empty() || delaySec <= 0)
        return logWarning("reserveNotification() @ パラメータに不備があります。");

    const auto id = corvale::Random::rangeUint(1, std::numeric_limits<std::uint32_t>::max());
    const nlohmann::json notification{{"id", static_cast<std::int32_t>(id)},
                                      {"channel", channelId},
                                      {"icon", "ic_stat_qm_default"},
                                      {"alert", title},
                                      {"title", title},
                                      {"body", message},
                                      {"delay", delaySec}};
    plugin.call("notify", {notification.dump()});
}

void MyNotifications::cancelReservedNotifications() const {
    if (!_useNotification)
        return logDebug("cancelReservedNotifications() @ 通知機能が有効化されていません。");
    logDebug("cancelReservedNotifications() @ 通知をすべてキャンセルします。");
    cancelAll();
}

void MyNotifications::cancelAll() const {
    plugin.call("cancelAll");
    if (corvale::Device::isAndroid()) plugin.call("setBadgeNumber", {0.0});
}

void MyNotifications::onEvent(const PluginEvent& event) const {
    if (event.type == "notification" || event.type == "notification_selected") {
        logInfo("notificationHandler() @ applicationState: " + event.field("state") +
                ", startup: " + event.field("startup") + ", id: " + event.field("id"));
        if (event.field("startup") != "true") return;
        logInfo("notificationHandler() @ 通知からアプリを起動した。");
        SysUtil::sendEvent("SYS_StartupFromNotification");
    } else if (event.type == "action") {
        logInfo("actionHandler() @ identifier: " + event.field("identifier"));
    } else if (event.type == "group_selected") {
        logInfo("groupSelectedHandler() @ groupKey: " + event.field("groupKey"));
        for (const auto& payload : event.list("payloads")) logInfo("groupSelectedHandler() @ " + payload);
    } else if (event.type == "authorisation_changed") {
        logInfo("authorisationChangedHandler() @ ステータス: " + event.data);
    }
}

void MyNotifications::dispose() {
    if (isDisposed) return;
    events.reset();
    if (_useNotification) plugin.call("dispose");
    SystemBaseClass::dispose();
}

}  // namespace game
