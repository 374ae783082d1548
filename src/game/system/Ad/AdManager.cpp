/*
 * Starts and ends the ad manager, carries the app's activation on to its parts and, on iOS, asks a
 * server whether the running version is under review. Until a reply comes the review mode is off,
 * and on other platforms it stays off. Ads need both that mode and the no-ad mode to be off, so
 * the reply can also switch off the in-house interstitial's `setHouchi`. The wall-clock times
 * start at construction and answer how many seconds ago each kind of ad was last counted.
 */
#include "game/system/Ad/AdManager.h"

#include "corvale/pop/DefaultNetworkErrorPop.h"
#include "corvale/pop/DefaultVideoLoading.h"
#include "corvale/utility/Device.h"
#include "game/lib/InterAdMC.h"
#include "game/promotion/Appjisha.h"
#include "game/promotion/Zengamen.h"
#include "game/system/Ad/AppLovinMax.h"
#include "game/system/Ad/Common/INetworkWatcher.h"
#include "game/system/MainShori.h"
#include "game/system/SysUtil.h"
#include "game/system/Utils/ApiHelper.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace game {

namespace {

constexpr std::string_view SINSA_REPLY_KEY = "sinsei_v_no=";
constexpr int SINSA_TIMEOUT_SEC = 30;
constexpr int SINSA_RETRY_DELAY_SEC = 30;

std::int64_t nowMs() {
    return rt::host().clock.wallMs();
}

// Both times are cut to whole seconds before subtracting, so the result can be off by nearly a
// second: from 1999 ms to 2000 ms counts as 1, from 1000 ms to 1999 ms as 0.
int secondsSince(std::int64_t ms) {
    return static_cast<int>(nowMs() / 1000 - ms / 1000);
}

}  // namespace

// The two video times copy `lastInterMs`, which works because the class declares that member
// before them; keep that order.
AdManager::AdManager(std::string lang, bool enableDebugLog, corvale::ILogger* mirror)
    : SystemBaseClass("AdManager", enableDebugLog, mirror),
      language(std::move(lang)),
      mediation(std::make_unique<AppLovinMax>(*this, enableDebugLog, mirror)),
      networkWatcher(std::make_unique<DummyNetworkWatcher>()),
      lastInterMs(nowMs()),
      lastInterVideoMs(lastInterMs),
      lastRewardVideoMs(lastInterMs) {
    checkSinsaMode();
    setVideoLoading(rt::make<corvale::DefaultVideoLoading>(language));
}

AdManager::~AdManager() {
    // Clips outlive their owner until the end of the tick, and these three would call back.
    if (zengamen) zengamen->dispose();
    if (wall) wall->_remove();
    if (getHouchiOn()) interAdMC->setHouchi(false);
}

// Set-up and lifecycle

void AdManager::setup(std::optional<std::string> idfa, bool canRequestAds) {
    advertisingId = std::move(idfa);
    mediation->setup(advertisingId, canRequestAds);
}

void AdManager::onActivate() {
    SystemBaseClass::onActivate();
    mediation->onActivate();
    if (zengamen) zengamen->onActivate();
    networkWatcher->executeCommand(NetworkWatcherTimerCommand::START);
    unHideAllAds();
}

void AdManager::onDeactivate() {
    SystemBaseClass::onDeactivate();
    if (zengamen) zengamen->onDeactivate();
    networkWatcher->executeCommand(NetworkWatcherTimerCommand::STOP);
}

void AdManager::reset() {
    // Lets the promotion show again without `force`. The wishes for banner and MRec are kept.
    zengamenCnt = 0;
    resetInterAdCondition();
    if (networkErrorPop) networkErrorPop->close();
    networkWatcher->executeCommand(NetworkWatcherTimerCommand::RESET);
}

// Modes

void AdManager::checkSinsaMode() {
    if (!corvale::Device::isIos()) {
        logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
        return;
    }
    sinsaApi = std::make_unique<ApiHelper>("SinsaCheckApi", true);
    sinsaApi->successHandler = [this](const std::string& reply) { sinsaApiSuccessHandler(reply); };
    sinsaApi->setUrl(SysUtil::appServerUrl("/api_v1/get_shinsei.php", {SysUtil::appIdField()}), true,
                     SINSA_TIMEOUT_SEC, SINSA_RETRY_DELAY_SEC);
    sinsaApi->sendRequest();
}

void AdManager::sinsaApiSuccessHandler(const std::string& reply) {
    if (const std::size_t at = reply.find(SINSA_REPLY_KEY); at != reply.npos) {
        // Only the key is cut out, and all that remains must equal the running version:
        // "sinsei_v_no=1.2.3" turns the mode on when `vNo` is 1.2.3 and off when it is 1.2.4.
        sinsaMode = std::string(reply).erase(at, SINSA_REPLY_KEY.size()) == MainShori::vNo;
    } else {
        logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
        // A reply without the key counts as under review, which keeps ads off.
        sinsaMode = true;
    }
    logInfo(std::string("sinsaApiSuccessHandler() @ 審査モードは ") + (sinsaMode ? "ON" : "OFF") + " です。");
    // While `isNoAdMode` returns true, `showsAds` is false whatever the reply was, so this runs
    // each time.
    if (!showsAds()) setHouchiOn(false);
    sinsaApi.reset();
}

void AdManager::enableDebugMode() {
    setDebugLogEnabled();
    mediation->setDebugLogEnabled();
    mediation->setCreativeDebuggerEnabled(true);
}

void AdManager::showVideoAdDebugger() {
    mediation->showDebugger();
}

// What decides whether an interstitial is due

int AdManager::getLastInterSec() const {
    return secondsSince(lastInterMs);
}

int AdManager::getLastInterVideoSec() const {
    return secondsSince(lastInterVideoMs);
}

int AdManager::getLastRewardVideoSec() const {
    return secondsSince(lastRewardVideoMs);
}

// Clears the scene count and the time of the last interstitial; the two video times run on.
void AdManager::resetInterAdCondition() {
    sceneChangeCnt = 0;
    lastInterMs = nowMs();
    if (interAdMC) interAdMC->resetHouchiTime();
    logInfo("resetInterAdCondition() @ インステの表示条件をリセットしました。");
}

// Older entry points

void AdManager::warnDeprecated(const std::string& operation) const {
    logWarning(operation + "() @ 非推奨のメソッドです。");
}

// Drops the wishes for banner and MRec, so `_adActiveAll` can't bring them back as it can after
// `_adChudanAll`.
void AdManager::_adStopAll() {
    warnDeprecated("_adStopAll");
    closeAllAdsAndJisha();
}

void AdManager::_adActiveAll() {
    warnDeprecated("_adActiveAll");
    unHideAllAds();
}

void AdManager::_adChudanAll() {
    warnDeprecated("_adChudanAll");
    hideAllAds();
}

}  // namespace game
