/*
 * Runs interstitial and rewarded videos, a banner and an MRec through the Max plug-in. The
 * constructor asks the app server for the ad units, and the SDK starts once these, the advertising
 * id and the permission to request ads are all there. From then on plug-in events drive the work:
 * load results schedule retries or report readiness, and hide or reward events end the video on
 * show. Both kinds of video share the same methods, which reach their differences through a table
 * of member pointers. `playing` marks the one video on show, and its end starts the next load.
 */
#include "game/system/Ad/AppLovinMax.h"

#include <algorithm>
#include <cmath>

#include "corvale/utility/Device.h"
#include "corvale/utility/DisplayUtil.h"
#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/Setting.h"
#include "game/max/Max.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Analytics/MyFirebase.h"
#include "game/system/Analytics/MyTenjin.h"
#include "game/system/MainShori.h"
#include "game/system/SysUtil.h"
#include "game/system/Utils/ApiHelper.h"
#include "game/system/Utils/UrlVariables.h"
#include "runtime/Player.h"

namespace game {

using corvale::Device;
using corvale::Str;

namespace {

constexpr int API_TIMEOUT_SEC = 10;
constexpr int API_RETRY_DELAY_SEC = 5;
constexpr const char* NO_ADS_REPLY = "&chd=0";
// Caps the retry delay at 1000 << 4, which is 16 seconds.
constexpr int MAX_BACKOFF_DOUBLINGS = 4;
/// Some networks announce the reward only after the video has closed.
constexpr int REWARD_WAIT_MS = 500;

}  // namespace

// Holds member pointers for both sides, the owner's callbacks and the plug-in's calls, so that
// load(), play() and endVideo() need no branch for the kind of video.
struct AppLovinMax::VideoKind {
    // Joined to a verb for the log, as in "load" + "RewardedAd".
    const char* name;  ///< As it stands in the log's method names.
    const char* retryWord;
    bool (AdManager::*isWanted)() const;
    void (AdManager::*willPlay)();
    void (AdManager::*finished)(const std::string&);
    void (Max::*init)(const std::string&);
    bool (Max::*isReady)() const;
    void (Max::*load)();
    bool (Max::*show)();
};

const AppLovinMax::VideoKind AppLovinMax::INTERSTITIAL{
    .name = "Interstitial",
    .retryWord = "インタースティシャルの読み込み再試行",
    .isWanted = &AdManager::shouldLoadInterstitial,
    .willPlay = &AdManager::willPlayInterstitialCallback,
    .finished = &AdManager::finishedInterstitialCallback,
    .init = &Max::initInterstitialAd,
    .isReady = &Max::isReadyInterstitialAd,
    .load = &Max::loadInterstitialAd,
    .show = &Max::showInterstitialAd,
};

const AppLovinMax::VideoKind AppLovinMax::REWARDED{
    .name = "RewardedAd",
    .retryWord = "リワードの読み込み再試行",
    .isWanted = &AdManager::shouldLoadRewardedAd,
    .willPlay = &AdManager::willPlayRewardedAdCallback,
    .finished = &AdManager::finishedRewardedAdCallback,
    .init = &Max::initRewardedAd,
    .isReady = &Max::isReadyRewardedAd,
    .load = &Max::loadRewardedAd,
    .show = &Max::showRewardedAd,
};

// Sends the request for the ad units right away. On an unsupported platform apiHelper stays null
// and reasonNotToStart() keeps the SDK from starting, so the public methods remain callable but do
// nothing much.
AppLovinMax::AppLovinMax(AdManager& owner, bool enableDebug, corvale::ILogger* mirror)
    : SystemBaseClass("AppLovinMax", enableDebug, mirror), adManager(owner) {
    logInfo(Str::format("Version: {0}, extension: {1}", VERSION, Max::extensionVersion()));
    isSupportedPlatform = Device::isIos() || Device::isAndroid() || Device::isWindows();
    if (!isSupportedPlatform) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    apiHelper = std::make_unique<ApiHelper>("AppLovinMax_API", enableDebug, mirror);
    apiHelper->successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    apiHelper->setUrl(SysUtil::appServerUrl("/api_v1/get_max.php", {SysUtil::appIdField()}), true,
                      API_TIMEOUT_SEC, API_RETRY_DELAY_SEC);
    apiHelper->sendRequest();
}

AppLovinMax::~AppLovinMax() {
    releaseBridge();
}

// Timers go first because their callbacks use this object. The banner and the MRec have to be
// destroyed while the bridge is still there, as checkReady() is false without it.
void AppLovinMax::dispose() {
    for (VideoUnit* unit : {&interstitial, &rewarded}) unit->retryTimer.reset();
    rewardWait.reset();
    apiHelper.reset();
    if (checkReady(adUnitIdBN)) extension->destroyBanner(adUnitIdBN);
    if (checkReady(adUnitIdMR)) extension->destroyMRec(adUnitIdMR);
    releaseBridge();
    SystemBaseClass::dispose();
}

// Can be called repeatedly, as dispose() and the destructor both do. Listeners are dropped before
// the plug-in is disposed, so that no event from its shutdown comes back here, and `extension` is
// already null by then.
void AppLovinMax::releaseBridge() {
    listeners.clear();
    if (extension) std::exchange(extension, nullptr)->dispose();
}

void AppLovinMax::onActivate() {
    SystemBaseClass::onActivate();
    if (apiHelper) apiHelper->onActivate();
    // Makes up for loads that loadUnlessSuspended() or onVideoLoaded() put off. Each flag is
    // cleared as it is read, so one suspension leads to one load per unit.
    for (VideoUnit* unit : {&rewarded, &interstitial}) {
        if (std::exchange(unit->isSuspendedLoad, false)) load(*unit);
    }
}

void AppLovinMax::onDeactivate() {
    SystemBaseClass::onDeactivate();
    if (apiHelper) apiHelper->onDeactivate();
}

// Starting the SDK

void AppLovinMax::apiSuccessHandler(const std::string& reply) {
    // Neither reply is an error, so there is no retry. isCompletedApi stays false and the SDK does
    // not start.
    if (reply.empty() || reply == NO_ADS_REPLY) {
        logMissingAds("apiSuccessHandler() @ 取得データが空のため終了。");
        return;
    }
    UrlVariables values;
    try {
        values = decodeUrlVariables(reply);
    } catch (const std::exception& error) {
        logError(std::string("apiSuccessHandler() @ 受信データが不正。リトライします。\n") + error.what());
        apiHelper->retryRequest();
        return;
    }

    // Windows takes the Android units: the rewarded one is read from "max_re_ios" on iOS and from
    // "max_re_and" elsewhere.
    const std::string os = Device::isIos() ? "ios" : "and";
    rewarded.adUnitId = values["max_re_" + os];
    interstitial.adUnitId = values["max_in_" + os];
    adUnitIdBN = values["max_ban_" + os];
    adUnitIdMR = values["max_rec_" + os];
    // The joined text is empty only if all four ids are. A single unit is enough to go on, and the
    // missing ones are skipped later by their empty id.
    if ((rewarded.adUnitId + interstitial.adUnitId + adUnitIdBN + adUnitIdMR).empty()) {
        logWarning("apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
        return;
    }
    // Has to be set before initSDK(), which would otherwise skip the start for want of the units.
    isCompletedApi = true;
    initSDK();
    apiHelper.reset();
}

// May be called as often as the values change. Each call tries to start, and one that comes too
// early or after the start only logs its reason.
void AppLovinMax::setup(std::optional<std::string> advertisingId, bool mayRequestAds) {
    idfa = std::move(advertisingId);
    canRequestAds = mayRequestAds;
    initSDK();
}

// Gives the first obstacle as text for the log, or nullopt when the start may go ahead. The check
// for a start under way also keeps listen() from registering its handlers twice.
std::optional<std::string> AppLovinMax::reasonNotToStart() const {
    if (isInitializedSDK || isInitializingSDK) {
        return Str::format("初期化中または初期化済み (isInitializedSDK: {0}, isInitializingSDK: {1})",
                           isInitializedSDK, isInitializingSDK);
    }
    if (!isSupportedPlatform) return "この端末はサポートされていません。";
    if (!idfa) return "IDFA を取得できていない。";
    if (!isCompletedApi) return "サーバーから AdUnitId を取得できていない。";
    if (!canRequestAds) return "広告リクエストが許可されていない。";
    return std::nullopt;
}

void AppLovinMax::initSDK() {
    if (const auto reason = reasonNotToStart()) {
        logInfo("initSDK() @ スキップ: " + *reason);
        return;
    }
    logInfo(Str::format("initSDK() @ SDK 初期化開始。IDFA: {0}, RV: {1}, IS: {2}, BN: {3}, MR: {4}", *idfa,
                        rewarded.adUnitId, interstitial.adUnitId, adUnitIdBN, adUnitIdMR));
    // Set before the plug-in is touched, so that another initSDK() during the start is skipped.
    // didInitializeSdk() clears it on success, the catch block on failure.
    isInitializingSDK = true;
    try {
        extension = Max::service();
        extension->setup(rt::player().root());
        // Listening comes before initializeSdk(), so that the event announcing the finished start
        // cannot be missed.
        listen();
        // The opt-in chain has asked for consent already, so the SDK's own flow stays off.
        extension->setConsentFlowSettings(false, SysUtil::webHostUrl("/app_p/privacy.html"));
        if (isEnabledDebugLog) extension->setCreativeDebuggerEnabled(true);
        extension->initializeSdk(isEnabledDebugLog);
        logInfo("initSDK() @ SDK 初期化開始...");
    } catch (const std::exception& error) {
        // With both flags cleared and the bridge released, a later initSDK() can begin again from
        // the start.
        isInitializingSDK = isInitializedSDK = false;
        releaseBridge();
        logError(std::string("initSDK() @ SDK 初期化失敗: ") + error.what());
    }
}

// Wraps each handler so that its event is logged first. Types registered without a handler, such
// as DID_DISPLAY, are logged and nothing more. The subscriptions live in `listeners` until
// releaseBridge().
void AppLovinMax::listen() {
    const auto on = [this](const char* type, std::function<void(const MaxEvent&)> handler = {}) {
        listeners.push_back(extension->addEventListener(type, [this, handler](const MaxEvent& event) {
            logEvent(event);
            if (handler) handler(event);
        }));
    };
    on(MaxEvent::DID_INITIALIZE_SDK, [this](auto&) { didInitializeSdk(); });
    on(MaxEvent::DID_LOAD, [this](auto& event) { onLoadEvent(event); });
    on(MaxEvent::DID_FAIL_TO_LOAD, [this](auto& event) { onLoadEvent(event); });
    on(MaxEvent::DID_CLICK, [this](auto&) {
        // Clicks arrive for banners and the MRec too; with no video on show they are not passed
        // on.
        if (playing) adManager.tapVideoAdCallback();
    });
    on(MaxEvent::DID_HIDE, [this](auto&) { didHide(); });
    on(MaxEvent::DID_FAIL_TO_DISPLAY, [this](auto&) { endVideo(VideoAdResult::FAILED); });
    on(MaxEvent::DID_REWARD_USER, [this](auto&) { didRewardUser(); });
    on(MaxEvent::DID_PAY_REVENUE, [this](auto& event) { didPayRevenue(event); });
    for (const char* type : {MaxEvent::DID_DISPLAY, MaxEvent::DID_AD_EXPANDED, MaxEvent::DID_AD_COLLAPSED})
        on(type);
}

void AppLovinMax::logEvent(const MaxEvent& event) const {
    const std::string error =
        event.errorCode.empty() ? "" : Str::format(", Error: {0} {1}", event.errorCode, event.errorMessage);
    logDebug(Str::format(
        "{0}() @ AdUnitId: {1}, AdNetwork: {2}, DspName: {3}, CreativeId: {4}, Placement: {5}{6}", event.type,
        event.adUnitID, event.adNetworkName, event.dspName, event.creativeId, event.placement, error));
}

void AppLovinMax::didInitializeSdk() {
    logInfo("didInitializeSdk() @ SDK 初期化完了");
    // The flags change before the loop, because load() goes through checkReady(), which demands an
    // initialized SDK.
    isInitializingSDK = false;
    isInitializedSDK = true;
    for (VideoUnit* unit : {&interstitial, &rewarded}) {
        if (unit->adUnitId.empty()) continue;
        std::invoke(unit->kind.init, extension, unit->adUnitId);
        load(*unit);
    }
    // A new view would show as soon as it has loaded.
    if (!adUnitIdBN.empty() && adManager.shouldLoadFooter()) {
        extension->createBanner(
            adUnitIdBN, useHeaderBanner ? MaxAdViewPosition::TOP_CENTER : MaxAdViewPosition::BOTTOM_CENTER);
        extension->hideBanner(adUnitIdBN);
    }
    if (!adUnitIdMR.empty() && adManager.shouldLoadRectan()) {
        extension->createMRec(adUnitIdMR);
        extension->hideMRec(adUnitIdMR);
    }
}

bool AppLovinMax::checkReady(const std::string& adUnitId) const {
    return extension && isInitializedSDK && !adUnitId.empty();
}

// Logs on failure, so it suits single operations. Checks that run repeatedly use checkReady() or
// isReady(), which stay silent.
bool AppLovinMax::isUsable(const std::string& adUnitId, const std::string& operation) const {
    if (checkReady(adUnitId)) return true;
    logMissingAds(operation + "() @ 利用不可");
    return false;
}

void AppLovinMax::logMissingAds(const std::string& line) const {
    setting::domain.isSet() ? logWarning(line) : logDebug(line);
}

// Keeping the videos loaded

bool AppLovinMax::isReady(const VideoUnit& unit) const {
    // Stays silent because AdManager polls it on each tick while it waits for a rewarded video.
    return checkReady(unit.adUnitId) && std::invoke(unit.kind.isReady, extension);
}

// Can be called at any time; it asks the plug-in only if a load is wanted and useful. The owner's
// wish is checked first, so that an unwanted kind causes no warning about a missing unit.
void AppLovinMax::load(VideoUnit& unit) {
    if (!std::invoke(unit.kind.isWanted, adManager)) return;
    if (!isUsable(unit.adUnitId, std::string("load") + unit.kind.name)) return;
    // A video that is ready or loading needs no second request, a pending retry keeps its delay,
    // and the unit on show is loaded again by endVideo().
    if (isReady(unit) || unit.isLoading || unit.retryTimer || playing == &unit) return;
    unit.isLoading = true;
    std::invoke(unit.kind.load, extension);
}

// While chudanFlg is 1 only a mark is left, and onActivate() does the load.
void AppLovinMax::loadUnlessSuspended(VideoUnit& unit) {
    if (main->chudanFlg == 1) {
        unit.isSuspendedLoad = true;
    } else {
        load(unit);
    }
}

void AppLovinMax::onLoadEvent(const MaxEvent& event) {
    const bool success = event.type == MaxEvent::DID_LOAD;
    const std::string& id = event.adUnitID;
    // Units the server did not give have an empty id, so an event with an empty id would match one
    // of them.
    if (id.empty()) return;
    if (id == interstitial.adUnitId) {
        onVideoLoaded(interstitial, success);
    } else if (id == rewarded.adUnitId) {
        const std::string network = "(AdNetwork: " + event.adNetworkName + ")";
        if (success) {
            logInfo("didLoad() @ リワード動画のロードが完了した。" + network);
        } else {
            logError("didFailToLoad() @ リワード動画のロードに失敗した。" + network);
        }
        onVideoLoaded(rewarded, success);
    } else if (id == adUnitIdBN) {
        isLoadedBanner = success;
    } else if (id == adUnitIdMR) {
        isLoadedMRec = success;
        // Shows an MRec that was asked for before it had loaded: showMRec() has kept its place,
        // and hideMRec() clears it.
        if (success && mrecPlace) showMRec(*mrecPlace);
    }
}

// Settles the unit's state before telling the listener, so the callback already sees the load as
// over and any retry as planned.
void AppLovinMax::onVideoLoaded(VideoUnit& unit, bool success) {
    unit.isLoading = false;
    if (success) {
        unit.retryAttempt = 0;
        unit.retryTimer.reset();
    } else if (main->chudanFlg == 1) {
        unit.isSuspendedLoad = true;
    } else {
        scheduleRetry(unit);
    }
    try {
        // Called through a copy, so that the callback may replace unit.onLoaded while it runs. An
        // exception is logged here and does not reach the plug-in's event dispatch.
        if (const auto callback = unit.onLoaded) callback(success);
    } catch (const std::exception& error) {
        logError(
            Str::format("on{0}Loaded() @ コールバック実行時に例外発生\n{1}", unit.kind.name, error.what()));
    }
}

// Doubles the delay with each failure in a row: 2, 4, 8 and then 16 seconds for the fourth and all
// later ones. retryAttempt itself goes on counting, and a successful load sets it back to 0.
void AppLovinMax::scheduleRetry(VideoUnit& unit) {
    const int delayMs = 1000 << std::min(++unit.retryAttempt, MAX_BACKOFF_DOUBLINGS);
    logInfo(Str::format("retryLoad{0}() @ {1}. (試行回数:{2}, 遅延:{3}ミリ秒)", unit.kind.name,
                        unit.kind.retryWord, unit.retryAttempt, delayMs));
    // Capturing the unit by reference works because it is a member of this object and holds the
    // timer itself. Suspension is checked again when the timer fires, since the app may have been
    // suspended in the meantime.
    unit.retryTimer = rt::player().after(delayMs, [this, &unit] {
        if (!isReady(unit)) loadUnlessSuspended(unit);
    });
}

// Showing ads

void AppLovinMax::play(VideoUnit& unit) {
    // A refusal is answered at once through the owner's callback and leaves a video already on
    // show alone.
    if (playing || !isReady(unit)) {
        std::invoke(unit.kind.finished, adManager, VideoAdResult::FAILED);
        return;
    }
    // Set before willPlay and show, because endVideo() and the event handlers ignore whatever
    // comes while nothing is playing.
    playing = &unit;
    _isFinishedVideoAd = false;
    std::invoke(unit.kind.willPlay, adManager);
    // If a failure event has already ended the video, endVideo() finds `playing` null and reports
    // nothing twice.
    if (!std::invoke(unit.kind.show, extension)) endVideo(VideoAdResult::FAILED);
}

// An interstitial counts as finished once it is hidden. A rewarded video without its reward gets
// 500 ms more: a reward after 300 ms makes it FINISHED, none by the end makes it CANCELED.
void AppLovinMax::didHide() {
    if (playing == &rewarded && !_isFinishedVideoAd) {
        rewardWait = rt::player().after(REWARD_WAIT_MS, [this] { endVideo(VideoAdResult::CANCELED); });
    } else {
        endVideo(VideoAdResult::FINISHED);
    }
}

void AppLovinMax::didRewardUser() {
    if (playing != &rewarded) return;
    _isFinishedVideoAd = true;
    // A reward that comes while the video is still on the screen is only noted, and didHide() ends
    // the video. After the closing there is no further hide event to wait for, so it ends here.
    if (rewardWait) endVideo(VideoAdResult::FINISHED);
}

// Each video ends once, since `playing` is taken away before anything else happens; later events
// for it find null and return.
void AppLovinMax::endVideo(const char* result) {
    if (!playing) return;
    VideoUnit& unit = *std::exchange(playing, nullptr);
    rewardWait.reset();
    // string_view compares the text, where two const char* would compare addresses.
    _isFinishedVideoAd = std::string_view(result) == VideoAdResult::FINISHED;
    // The owner hears of the end before the next load begins. If its callback asks for another
    // rewarded video that is not ready, that request waits, and the load started below can satisfy
    // it.
    std::invoke(unit.kind.finished, adManager, result);
    loadUnlessSuspended(unit);
}

void AppLovinMax::didPayRevenue(const MaxEvent& event) {
    const double revenue = event.revenue();
    // Keeps NaN and infinity out of the revenue totals; zero passes.
    if (!std::isfinite(revenue)) return;
    main->mainShori->firebase->logAdImpression(event.adUnitID, event.adFormat, event.adNetworkName, revenue);
    main->mainShori->tenjin->addAdRevenue(revenue, "USD");
}

// The wish is not kept, unlike with showMRec(): before the SDK has started the call only logs.
void AppLovinMax::showBanner() {
    if (isUsable(adUnitIdBN, "showBanner")) extension->showBanner(adUnitIdBN);
}

void AppLovinMax::hideBanner() {
    if (isUsable(adUnitIdBN, "hideBanner")) extension->hideBanner(adUnitIdBN);
}

void AppLovinMax::showMRec(const rt::Rect& place) {
    // Kept even if the unit is not usable yet, so that onLoadEvent() can show it once loaded.
    mrecPlace = place;
    if (!isUsable(adUnitIdMR, "showMRec")) return;
    // The desktop's dummy ads stand on the stage, not on the screen.
    const rt::Point center =
        Device::isWindows() ? place.center() : corvale::DisplayUtil::stageToDisplay(place.center());
    // The width goes over as a share of displayWidth, the centre as whole numbers with the
    // fraction cut off, so 160.7 becomes 160.
    extension->updateMRecPosition(adUnitIdMR, place.width / main->displayWidth, static_cast<int>(center.x),
                                  static_cast<int>(center.y));
    extension->showMRec(adUnitIdMR);
}

void AppLovinMax::hideMRec() {
    // Cleared even when the unit is not usable, or a load that finishes later would bring the MRec
    // up again.
    mrecPlace.reset();
    if (isUsable(adUnitIdMR, "hideMRec")) extension->hideMRec(adUnitIdMR);
}

void AppLovinMax::showDebugger() {
    if (extension) extension->showMediationDebugger();
}

void AppLovinMax::setCreativeDebuggerEnabled(bool enable) {
    if (extension) extension->setCreativeDebuggerEnabled(enable);
}

bool AppLovinMax::isMuted() const {
    return extension && extension->isMuted();
}

// Has no effect before initSDK() has fetched the plug-in, and the setting is not kept for later.
void AppLovinMax::setMute(bool enable) {
    if (extension) extension->setMute(enable);
}

}  // namespace game
