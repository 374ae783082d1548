/*
 * Starts the Tenjin plug-in and passes events and ad revenue to it. The start needs two answers
 * that may come in either order: the send level from the server and the player's opt-in. Both
 * handlers call initialize(), which returns without effect until the other answer is there.
 * Revenue is summed in dollars in the saved data, and on iOS the sum is turned into conversion
 * values that are sent when they change.
 */
#include "game/system/Analytics/MyTenjin.h"

#include <cmath>
#include <cstdlib>

#include "corvale/utility/Device.h"
#include "game/Setting.h"
#include "game/system/Analytics/MyTenjinConversionMap.h"
#include "game/system/SysUtil.h"
#include "game/tenjin/TenjinExtension.h"

namespace game {

using corvale::Device;
using corvale::Str;

namespace {

constexpr const char* SENT_EVENTS_KEY = "System.TenjinTrackingEvents";
constexpr const char* REVENUE_KEY = "System.Tenjin.AdRevenue";
constexpr const char* FINE_VALUE_KEY = "System.Tenjin.ConversionValue";
constexpr const char* COARSE_VALUE_KEY = "System.Tenjin.CoarseValue";
constexpr int TRACKING_EVENT_LEVEL = 2;
constexpr double YEN_PER_DOLLAR = 150;

// Allows one leading sign: "2" and "-1" pass, while an empty text, a lone "-" and "2 " fail.
bool isInteger(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MyTenjin::MyTenjin(bool enableDebugLog)
    : SystemBaseClass("MyTenjin", enableDebugLog),
      apiHelper("Tenjin_API", enableDebugLog),
      sentEvents(SavedList::fromText(getFromDB(SENT_EVENTS_KEY).asString())) {
    logInfo(Str::format("Version {0}, plug-in {1}", VERSION, TenjinExtension::extensionVersion()));
    isSupportedPlatform = TenjinExtension::isSupported();

    // The handler has to be in place before the request goes out.
    apiHelper.successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    apiHelper.setUrl(SysUtil::appServerUrl("/tenjin/get_tenjin_stat.php",
                                           {SysUtil::appIdField(), {"os", SysUtil::osText()}}));
    apiHelper.sendRequest();
}

MyTenjin::~MyTenjin() {
    TenjinExtension::reset();
}

void MyTenjin::apiSuccessHandler(const std::string& reply) {
    isCompletedServerCheck = true;
    // An unusable reply leaves the level at 0, yet the server check still counts as completed.
    eventSendLevel = 0;
    if (!isInteger(reply)) return logWarning("apiSuccessHandler() @ 取得データが不正のため終了");
    eventSendLevel = std::strtol(reply.c_str(), nullptr, 10);
    if (!isEnabled()) return logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
    try {
        initialize();
        // Reached only if initialize() did not throw; the helper is needed for the retry
        // otherwise.
        apiHelper.dispose();
    } catch (const std::exception& error) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        logError(error.what());
        apiHelper.retryRequest();
    }
}

void MyTenjin::setOptInOut(bool optIn) {
    isOptIn = optIn;
    try {
        initialize();
    } catch (const std::exception& error) {
        // The game and the services after this one do not need the plug-in.
        logError(Str::format("setOptInOut() @ {0}", error.what()));
    }
}

void MyTenjin::initialize() {
    if (isInitialized) return;
    if (!isSupportedPlatform) return logInfo("initialize() @ この端末はサポートされていません。");
    if (!isCompletedServerCheck) return logInfo("initialize() @ スキップ: サーバーチェックが未完了。");
    if (!isEnabled()) return logInfo("initialize() @ スキップ: サーバー側で無効化されている。");
    // Asks whether an answer has come, not what it was. A refusal also goes on, and leads to
    // optOut() below.
    if (!isOptIn) return logInfo("initialize() @ スキップ: CMP 同意チェックが未完了。");

    logInfo(Str::format("initialize() @ 初期化開始... (送信レベル: {0})", eventSendLevel));
    TenjinExtension& plugin = TenjinExtension::service();
    plugin.setup(setting::tenjinApiKey.value());
    if (isEnabledDebugLog && Device::isIos()) plugin.debugLogs();
    // The refusal has to reach the plug-in before connect().
    if (!*isOptIn) plugin.optOut();
    isInitialized = true;
    logInfo("connect() @ Tenjin 接続。");
    plugin.connect();
    // Forced, so the current values are sent at each start even if they have not changed.
    updatePostbackConversionValue(true);
}

void MyTenjin::sendTrackingEvent(const std::string& eventName, bool sendOnce) {
    // Events sent without sendOnce are recorded too, so a later call with sendOnce for the same
    // name is skipped.
    if (eventSendLevel < TRACKING_EVENT_LEVEL || (sendOnce && sentEvents.contains(eventName))) return;
    TenjinExtension::service().eventWithName(eventName);
    sentEvents.names.push_back(eventName);
    setForDB(SENT_EVENTS_KEY, sentEvents.toText(), true);
}

void MyTenjin::sendEvent(const std::string& eventName) const {
    if (!isInitialized) return logInfo("sendEvent() @ スキップ: 初期化が未完了。");
    TenjinExtension::service().eventWithName(eventName);
}

void MyTenjin::sendEventWithValue(const std::string& eventName, int value) const {
    if (!isInitialized) return logInfo("sendEventWithValue() @ スキップ: 初期化が未完了。");
    TenjinExtension::service().eventWithNameAndValue(eventName, value);
}

void MyTenjin::addAdRevenue(double value, const std::string& currencyCode) {
    const double total = getAdRevenue() + convertToUSD(value, currencyCode);
    // An infinite or NaN total would spoil every later sum, so it is not saved. Normally a saved
    // 0.5 and 30 JPY give 0.5 + 30 / 150 = 0.7.
    if (!std::isfinite(total)) return;
    setForDB(REVENUE_KEY, total);
    updatePostbackConversionValue();
}

double MyTenjin::convertToUSD(double value, const std::string& currencyCode) const {
    if (currencyCode == "USD") return value;
    if (currencyCode == "JPY") return value / YEN_PER_DOLLAR;
    logDebug("convertToUSD() @ 未対応の通貨コード: " + currencyCode);
    // An unknown currency adds nothing, so the total stays as it was.
    return 0;
}

double MyTenjin::getAdRevenue() const {
    return getFromDB(REVENUE_KEY).asNumber();
}

void MyTenjin::updatePostbackConversionValue(bool force) {
    if (!Device::isIos()) return;
    const double ltv = getAdRevenue();
    const int fine = MyTenjinConversionMap::ConvertLtvToConversionValue(ltv);
    const std::string coarse = MyTenjinConversionMap::ConvertLtvToCoarseValue(ltv);
    // A change in either value is enough. With no coarse value saved, "low" is assumed, so a first
    // result of "low" is not a change in itself.
    const bool changed =
        fine != getFromDB(FINE_VALUE_KEY).asInt() || coarse != getFromDB(COARSE_VALUE_KEY, "low").asString();
    logInfo(
        Str::format("updatePostbackConversionValue() @ ltv: {0} conversionValue: {1} coarseValue: {2} "
                    "isNeedsUpdatePostback: {3}",
                    ltv, fine, coarse, changed));
    if (!changed && !force) return;

    TenjinExtension::service().updatePostbackConversionValue(fine, coarse, false);
    // Saved after the plug-in call: if that throws, the old values remain and the next update
    // still sees a change.
    setForDB(FINE_VALUE_KEY, fine);
    setForDB(COARSE_VALUE_KEY, coarse, force);
}

void MyTenjin::dispose() {
    // A second call returns here, so the plug-in is not disposed of twice.
    if (isDisposed) return;
    apiHelper.dispose();
    TenjinExtension::service().dispose();
    SystemBaseClass::dispose();
}

}  // namespace game
