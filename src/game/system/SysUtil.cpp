/*
 * Gives the game one set of static calls for links, analytics, notifications, play statistics and
 * the user id. It keeps no state: app() and services() fetch the Main instance anew on each call,
 * and the work goes to the objects it holds or to its save data. Main, its mainShori and the
 * service concerned must therefore exist before a call that uses them. Addresses are put together
 * by appServerUrl() and webHostUrl() and opened through openUrl(), while numbered event names come
 * from numbered().
 */
#include "game/system/SysUtil.h"

#include "corvale/utility/Device.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/Setting.h"
#include "game/lib/ServerAccess/MyServerAccessManager.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Analytics/MyAnalytics.h"
#include "game/system/Analytics/MyTenjin.h"
#include "game/system/MainShori.h"
#include "game/system/Notifications/MyNotifications.h"
#include "game/system/Notifications/MyPushNotifications.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/Share/MyShare.h"
#include "runtime/Player.h"
#include "runtime/host/System.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

using corvale::Str;

namespace {

// Letters only, 52 of them, so an id of 16 has 52^16 possible values, about 2.9e27.
constexpr std::string_view USER_ID_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t USER_ID_LENGTH = 16;

// The instance is dereferenced without a test, so nothing here may be called before Main has been
// created.
Main& app() {
    return *Main::getInstance();
}

MainShori& services() {
    return *app().mainShori;
}

// "hint" with number 12 gives "hint-012"; with NO_NUMBER the name stays bare, without a dash.
std::string numbered(const std::string& name, int number, int digits = 3) {
    return number == SysUtil::NO_NUMBER ? name : name + "-" + SysUtil::zeroPadding(number, digits);
}

}  // namespace

std::string SysUtil::appServerUrl(const std::string& path, const UrlQuery& query) {
    return httpsUrl(app().domain, path, query);
}

UrlQuery::value_type SysUtil::appIdField() {
    return {"app_id", std::to_string(app().appID)};
}

std::string SysUtil::webHostUrl(const std::string& path) {
    return httpsUrl(setting::webDomain.value(), path);
}

std::string SysUtil::osText() {
    return corvale::Device::isIos() ? "ios" : corvale::Device::isAndroid() ? "android" : "other";
}

void SysUtil::openUrl(const std::string& url) {
    rt::host().system.openUrl(url);
}

void SysUtil::openPrivacyPolicy(const std::string& lang) {
    // Only the exact code "ja" selects the Japanese page; other values, the empty one included,
    // get the English page.
    openUrl(webHostUrl(lang == "ja" ? "/app_p/privacy.html" : "/app_p/privacy_en.html"));
}

void SysUtil::openContact() {
    // The query carries the app's name and version and the user id, so that a message can be
    // matched to its sender. Opening the form does not create an id.
    openUrl(appServerUrl(
        "/api_v1/toiawase.php",
        {{"app_name", app().appName}, {"app_ver", MainShori::vNo}, {"qm_user_id", getUserIdForContact()}}));
}

void SysUtil::openReview() {
    openUrl(appServerUrl("/api_v1/review.php", {appIdField()}));
}

void SysUtil::openLineFriend() {
    // The app id is part of a bare token and not a key with a value, so the query is written into
    // the path by hand.
    openUrl(appServerUrl("/qm-friend?" + std::to_string(app().appID) + "-banner"));
}

void SysUtil::openOfficialTwitter() {
    // A configured account address takes precedence; the page on the web host is the fallback.
    openUrl(setting::officialAccountURL.isSet() ? setting::officialAccountURL.value()
                                                : webHostUrl("/social"));
}

std::string SysUtil::storeRedirectUrl(const std::optional<std::string>& appPrefix) {
    // Without a prefix for another app, the link leads to this app's own store page.
    return appServerUrl("/qm-" + appPrefix.value_or(app().appPrefix));
}

void SysUtil::openShare(const std::string& message, std::shared_ptr<const rt::Picture> image,
                        const std::optional<std::string>& url) {
    services().share->shareStrImage(message, image, url);
}

void SysUtil::sendEvent(const std::string& eventName, int eventNumber, int eventNumberDigit) {
    services().analytics->sendEvent(numbered(eventName, eventNumber, eventNumberDigit));
}

void SysUtil::sendEventUnique(const std::string& eventName, int eventNumber, int eventNumberDigit) {
    services().analytics->sendEventUnique(numbered(eventName, eventNumber, eventNumberDigit));
}

void SysUtil::sendStageStartEvent(int stageNo, bool isCleared) {
    // The second argument tells a start (false) from a clear (true). The third is isCleared turned
    // round, so a stage that was already cleared sends false.
    services().analytics->sendStageEvent(stageNo, false, !isCleared);
}

void SysUtil::sendStageClearEvent(int stageNo, bool isCleared) {
    services().analytics->sendStageEvent(stageNo, true, !isCleared);
}

void SysUtil::sendStageHintEvent(int stageNo, int hintNo) {
    // The number is added twice: stage 12 first gives "hint-012", and sendEventUnique() then
    // appends the hint number. Each hint of each stage is thus an event of its own.
    sendEventUnique(numbered("hint", stageNo), hintNo);
}

void SysUtil::sendAfterEvent(int stageNo) {
    sendEvent("AfterPart", stageNo);
}

void SysUtil::sendDebugData(const std::string& className, const std::string& eventName,
                            const std::string& data) {
    // serverAccess may be absent, unlike the services used elsewhere here, so calling this without
    // it is reported as a programming error.
    if (!app().serverAccess)
        throw std::logic_error("デバッグデータ送信を使うには ServerAccessManager が必要。");
    app().serverAccess->sendDebugData(className + "-" + eventName, data);
}

void SysUtil::sendTrackingEvent(const std::string& eventName) {
    services().tenjin->sendTrackingEvent(eventName, true);
}

bool SysUtil::isSupportedPushNotification() {
    // Push and local notifications belong to separate services, so support, permission and device
    // settings have to be asked of each one.
    return services().pushNotification->isSupported();
}

bool SysUtil::hasPushNotificationAuth() {
    return services().pushNotification->hasAuthorisation();
}

bool SysUtil::canOpenPushNotificationDeviceSettings() {
    return services().pushNotification->canOpenDeviceSettings();
}

void SysUtil::openPushNotificationDeviceSettings() {
    services().pushNotification->openDeviceSettings();
}

bool SysUtil::isSupportedLocalNotification() {
    return services().notification->isSupported();
}

bool SysUtil::hasLocalNotificationAuth() {
    return services().notification->hasAuthorisation();
}

bool SysUtil::canOpenLocalNotificationDeviceSettings() {
    return services().notification->canOpenDeviceSettings();
}

void SysUtil::openLocalNotificationDeviceSettings() {
    services().notification->openDeviceSettings();
}

void SysUtil::initLocalNotification(bool withReservedCancel, bool enableNotificationsWhenActive) {
    services().notification->initialize(withReservedCancel, enableNotificationsWhenActive);
}

void SysUtil::reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                       const std::string& channelId) {
    services().notification->reserveNotification(title, message, delaySec, channelId);
}

void SysUtil::cancelReservedLocalNotifications() {
    services().notification->cancelReservedNotifications();
}

bool SysUtil::isFirstPlay() {
    // Only the presence of the key counts, not its value, so the answer turns false as soon as
    // something stores FIRST_PLAY_AT.
    return !app().so->data.has(SaveKeys::FIRST_PLAY_AT);
}

int SysUtil::getPlayTimeSec() {
    return app().so->data.get(SaveKeys::PLAY_TIME_SEC).asInt();
}

int SysUtil::getISViewsCount() {
    return app().adManager->getInterstitialViewsCount();
}

int SysUtil::getRVViewsCount() {
    return app().adManager->getRewardedAdViewsCount();
}

void SysUtil::resetPlayData() {
    // FIRST_PLAY_AT and the user ids are left alone, so isFirstPlay() and getUserId() answer as
    // before the reset.
    app().so->data[SaveKeys::PLAY_TIME_SEC] = 0;
    app().adManager->resetInterstitialViewsCount();
    app().adManager->resetRewardedAdViewsCount();
    app().so->flush();
}

std::string SysUtil::makeUserId() {
    std::string id;
    while (id.size() < USER_ID_LENGTH) {
        // The upper bound is the last index, 51, which keeps the pick inside the letters.
        id += USER_ID_LETTERS[corvale::Random::rangeUint(0, USER_ID_LETTERS.size() - 1)];
    }
    return id;
}

std::string SysUtil::getUserId() {
    BaseSharedObject& so = *app().so;
    // The id is made on the first call and flushed at once, so that later calls, and later runs of
    // the app, return the same one.
    if (so.data.get(SaveKeys::LOCAL_USER_ID).isNull()) {
        so.data[SaveKeys::LOCAL_USER_ID] = makeUserId();
        so.flush();
    }
    return so.data.get(SaveKeys::LOCAL_USER_ID).asString();
}

std::string SysUtil::getUserIdForContact() {
    const SaveData& data = app().so->data;
    // The order sets the priority: the server's id if there is one, then the local id. Unlike
    // getUserId(), this writes nothing and returns "none" when neither has been saved.
    for (const char* key : {SaveKeys::SERVER_USER_ID, SaveKeys::LOCAL_USER_ID}) {
        if (data.has(key)) return data.get(key).asString();
    }
    return "none";
}

std::string SysUtil::zeroPadding(int number, int digit) {
    return Str::zeroPadding(number, digit);
}

}  // namespace game
