/*
 * Steers banners, the MRec, interstitials, videos and our own promotion through one mediation
 * object. Scenes leave wishes such as wishesRectan; hideAllAds clears the screen without touching
 * them, and unHideAllAds brings back what is still wished for. An interstitial's rectangle, held
 * in interRectanPlace, takes precedence over these wishes. A video runs from beginVideoRequest
 * through the mediation's callbacks to endVideoRequest, and the single slot videoRequest keeps two
 * from overlapping. Closing a promotion can bring ads back through its callback, so code that
 * wants a bare screen hides the ads last.
 */
#include "game/system/AdManager.h"

#include "corvale/pop/DefaultNetworkErrorPop.h"
#include "corvale/pop/DefaultVideoLoading.h"
#include "corvale/utility/Device.h"
#include "game/Appjisha.h"
#include "game/Main.h"
#include "game/Zengamen.h"
#include "game/lib/InterAdMC.h"
#include "game/system/Ad/AppLovinMax.h"
#include "game/system/Ad/Common/NetworkWatcher.h"
#include "game/system/MainShori.h"
#include "game/system/SceneController.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/host/Clock.h"

namespace game {

using corvale::DefaultNetworkErrorPop;

namespace {

constexpr const char* INTERSTITIAL_COUNT_KEY = "System.ISCount";
constexpr const char* REWARDED_COUNT_KEY = "System.RVCount";
constexpr std::string_view SINSA_REPLY_KEY = "sinsei_v_no=";
constexpr int SINSA_TIMEOUT_SEC = 30;
constexpr int SINSA_RETRY_DELAY_SEC = 30;
constexpr int VIDEO_LOADING_TIMEOUT_MS = 30'000;
constexpr int NETWORK_RETRY_MS = 5000;

std::int64_t nowMs() {
    return rt::host().clock.wallMs();
}

int secondsSince(std::int64_t ms) {
    // Both times are cut to whole seconds before the subtraction: from 1999 ms to 2000 ms gives 1,
    // although one millisecond has passed.
    return static_cast<int>(nowMs() / 1000 - ms / 1000);
}

rt::PicturePtr pictureNamed(const std::string& name) {
    // An empty name stands for "no picture" and gives null without asking the library.
    return name.empty() ? nullptr : rt::player().library().picture(name);
}

}  // namespace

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
    // getHouchiOn() is false without an interAdMC, so the pointer is set when it is used here.
    if (getHouchiOn()) interAdMC->setHouchi(false);
}

// Set-up and lifecycle

void AdManager::useJishaZengamen(std::string frameName, std::string closeButtonName, double bgAlpha) {
    // Setting zengamenArt is what enables the feature: showJishaZengamen returns early without it.
    // The pictures are looked up when a Zengamen is created, so an existing one keeps its look.
    zengamenArt = PromotionArt{std::move(frameName), std::move(closeButtonName), {}};
    zengamenBgAlpha = bgAlpha;
}

void AdManager::useJishaWall(std::string frameName, std::string closeButtonName, std::string titleName) {
    wallArt = PromotionArt{std::move(frameName), std::move(closeButtonName), std::move(titleName)};
}

// A null interAdMC means that interstitials are off; the methods below test for it, and this call
// switches them on.
void AdManager::useInterAdMC(InterAdHook interAdStartCallback, InterAdHook interAdEndCallback) {
    startHook = std::move(interAdStartCallback);
    endHook = std::move(interAdEndCallback);
    interAdMC = rt::make<InterAdMC>(*this);
    main->addChildAt(interAdMC, 0);
}

void AdManager::setVideoLoading(rt::Ref<corvale::BaseVideoLoading> videoLoading) {
    // The old popup has to leave the display list before the pointer is overwritten, since it
    // could not be reached from here afterwards.
    if (videoLoadingPop) videoLoadingPop->removeFromParent();
    videoLoadingPop = std::move(videoLoading);
    main->addChild(videoLoadingPop);
}

void AdManager::setup(std::optional<std::string> idfa, bool canRequestAds) {
    // idfa is moved from here, so the next line has to pass the member.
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
    // At zero, showJishaZengamen may appear once more without force.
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
    // The helper stays in a member because the reply comes later; sinsaApiSuccessHandler releases
    // it.
    sinsaApi = std::make_unique<ApiHelper>("SinsaCheckApi", true);
    sinsaApi->successHandler = [this](const std::string& reply) { sinsaApiSuccessHandler(reply); };
    sinsaApi->setUrl(SysUtil::appServerUrl("/api_v1/get_shinsei.php?app_id=" + std::to_string(main->appID)), true,
                     SINSA_TIMEOUT_SEC, SINSA_RETRY_DELAY_SEC);
    sinsaApi->sendRequest();
}

void AdManager::sinsaApiSuccessHandler(const std::string& reply) {
    if (const std::size_t at = reply.find(SINSA_REPLY_KEY); at != reply.npos) {
        // Cuts out the key and compares all the text that is left: "sinsei_v_no=1.2.0" becomes
        // "1.2.0", and the mode is on if MainShori::vNo is exactly that.
        sinsaMode = std::string(reply).erase(at, SINSA_REPLY_KEY.size()) == MainShori::vNo;
    } else {
        logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
        sinsaMode = true;
    }
    logInfo(std::string("sinsaApiSuccessHandler() @ 審査モードは ") + (sinsaMode ? "ON" : "OFF") + " です。");
    // The reply may have changed what showsAds() answers, so a houchi that was turned on earlier
    // is turned off again here.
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

// The network

void AdManager::setNetworkWatcher(bool isRegularNetworkCheck, SceneClass failedSceneClass, unsigned intervalSec) {
    networkErrorPop = rt::make<DefaultNetworkErrorPop>();
    networkErrorPop->addOnRetryFunction(
        DefaultNetworkErrorPop::makeFunction(lifetime.guard([this] { retryNetwork(); })));
    networkErrorPop->addOnCloseFunction(
        DefaultNetworkErrorPop::makeFunction(lifetime.guard([this] { onNetworkErrorPopClosed(); })));
    // The popup above is made even without ads. The dummy then replaces any earlier watcher, while
    // checksRegularly and failedScene keep their values.
    if (!showsAds()) {
        networkWatcher = std::make_unique<DummyNetworkWatcher>();
        return;
    }
    networkWatcher = std::make_unique<NetworkWatcher>(intervalSec);
    checksRegularly = isRegularNetworkCheck;
    failedScene = failedSceneClass;
}

bool AdManager::isNetworkReachable() const {
    // In sinsa mode, and in any language but "ja", the network counts as reachable whatever the
    // watcher says.
    return networkWatcher->isNetworkReachable() || sinsaMode || language != "ja";
}

bool AdManager::isOpenNetworkErrorPop() const {
    return networkErrorPop && networkErrorPop->isOpen();
}

void AdManager::openNetworkErrorPop(rt::Container& mc_scene, int x, int y) {
    if (!networkErrorPop || networkErrorPop->isOpen()) return;
    // Closing the promotions may run unHideAllAds through their callbacks, so hideAllAds has to
    // follow them. Once the popup is open, unHideAllAds does nothing.
    closeJishaZengamen();
    closeJishaWall();
    disableInterAdMC();
    hideAllAds();
    mc_scene.addChild(networkErrorPop);
    networkErrorPop->open(x, y);
}

void AdManager::retryNetwork() {
    networkWatcher->checkConnection();
    // checkConnection() returns no result, so the state is read 5000 ms later; a reply that takes
    // longer comes too late for this retry.
    networkRetry = rt::player().after(NETWORK_RETRY_MS, [this] {
        if (isNetworkReachable()) {
            networkErrorPop->close();
        } else {
            networkErrorPop->showRetryFailed();
        }
    });
}

void AdManager::onNetworkErrorPopClosed() {
    enableInterAdMC();
    // This has an effect only if the popup already reports itself closed, because unHideAllAds
    // returns while it is open.
    unHideAllAds();
    // After a successful retry the player stays in the scene; the move needs both a given scene
    // and a network that is still unreachable.
    movesToFailedScene = failedScene && !isNetworkReachable();
    if (movesToFailedScene) main->sceneController->toScene(*failedScene);
}

// Our own promotion

void AdManager::showJishaZengamen(bool force) {
    if (!zengamenArt) return logDebug("showJishaZengamen() @ 自社全画面は有効化されていません。");
    if (SysUtil::isFirstPlay()) return logDebug("showJishaZengamen() @ 初回プレイなのでスキップ。");
    // Between two calls of reset() it appears once. force overrides this count but not the
    // first-play check above.
    if (zengamenCnt > 0 && !force)
        return logDebug("showJishaZengamen() @ すでに表示したのでスキップ。cnt=" + std::to_string(zengamenCnt));

    // The stop callback of the wall calls unHideAllAds, so the wall is closed before the ads are
    // hidden.
    closeInterAdMC();
    closeJishaWall();
    hideAllAds();
    // The same object serves later shows until closeJishaZengamen drops it, so style and callback
    // are set once for each object.
    if (!zengamen) {
        zengamen = rt::make<Zengamen>(rt::player().root(), language);
        zengamen->setStyle(pictureNamed(zengamenArt->frame), pictureNamed(zengamenArt->closeButton), zengamenBgAlpha);
        zengamen->setClosedCallback([this] { unHideAllAds(); });
    }
    zengamen->show();
    ++zengamenCnt;
}

void AdManager::closeJishaZengamen() {
    if (!zengamen) return logDebug("closeJishaZengamen() @ 自社全画面は作成されていません。");
    if (zengamen->isShown()) zengamen->close();
    // The member is emptied before dispose() runs, so code called from there finds no zengamen and
    // cannot dispose of it a second time.
    std::exchange(zengamen, nullptr)->dispose();
}

bool AdManager::isShownJishaZengamen() const {
    return zengamen && zengamen->isShown();
}

void AdManager::showJishaWall() {
    if (!wallArt) return logDebug("showJishaWall() @ 自社ウォールは有効化されていません。");
    if (!wall) {
        wall = Appjisha::addTo(
            *main, {pictureNamed(wallArt->frame), pictureNamed(wallArt->closeButton), pictureNamed(wallArt->title)});
        // Runs however the wall stops; closeJishaWall passes 0 as flg.
        wall->setStopCallback([this](int flg) {
            logDebug("jishaWallClosedCallback() @ flg: " + std::to_string(flg));
            unHideAllAds();
        });
    }
    // As in showJishaZengamen, the closes come first, because the callback of the zengamen may
    // bring the ads back.
    closeInterAdMC();
    closeJishaZengamen();
    hideAllAds();
    wall->_start();
}

void AdManager::closeJishaWall() {
    if (!wall) return logDebug("closeJishaWall() @ 自社ウォールは作成されていません。");
    // A running wall is stopped before it is removed. Its callback may show ads again, which the
    // caller has to hide if they are unwanted.
    if (wall->isStart()) wall->call_stop(0);
    std::exchange(wall, nullptr)->_remove();
}

bool AdManager::isShownJishaWall() const {
    return wall && wall->isStart();
}

void AdManager::closeAllAdsAndJisha() {
    // The promotion goes first because closing it may run unHideAllAds; the footer, header and
    // rectan calls then have the last word.
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeHeader();
    closeRectan();
}

// Banner and MRec

void AdManager::showBanner(bool& wish) {
    if (!showsAds()) return;
    // The wish is noted even while an interstitial's rectangle is up; the banner then waits for
    // the next unHideAllAds.
    wish = true;
    // wish may refer to wishesHeader itself, so it has to be set before this line reads that flag.
    mediation->setUseHeaderBanner(wishesHeader);
    if (!interRectanPlace) mediation->showBanner();
}

void AdManager::closeBanner(bool& wish) {
    wish = false;
    mediation->hideBanner();
}

bool AdManager::isReadyFooter() const {
    return mediation->isReadyBanner() && !failsAds;
}

void AdManager::showRectan(const rt::DisplayObject* targetObj) {
    if (!showsAds()) return;
    wishesRectan = true;
    // Without a target the last place is used again. While interRectanPlace is set, the MRec stays
    // there and the new place is just remembered.
    if (targetObj) rectanPlace = targetObj->globalBounds();
    mediation->showMRec(interRectanPlace.value_or(rectanPlace));
}

void AdManager::closeRectan() {
    wishesRectan = false;
    // With interRectanPlace set, the visible MRec belongs to the interstitial and has to stay.
    if (!interRectanPlace) mediation->hideMRec();
}

bool AdManager::isReadyRectan() const {
    return mediation->isReadyMRec() && !failsAds;
}

void AdManager::hideAllAds() {
    mediation->hideBanner();
    mediation->hideMRec();
}

void AdManager::unHideAllAds() {
    if (isOpenNetworkErrorPop()) return;
    // During an interstitial with a rectangle the MRec comes back alone, at that rectangle; banner
    // and scene wishes wait.
    if (interRectanPlace) return mediation->showMRec(*interRectanPlace);
    if (wishesFooter || wishesHeader) mediation->showBanner();
    if (wishesRectan) mediation->showMRec(rectanPlace);
}

// Interstitials

void AdManager::setHouchiOn(bool on, int sec) {
    if (interAdMC) interAdMC->setHouchi(on, sec);
}

bool AdManager::getHouchiOn() const {
    return interAdMC && interAdMC->isEnabledHouchi();
}

void AdManager::setChudanFukkiOn(bool on) {
    if (interAdMC) interAdMC->setChudanFukki(on);
}

bool AdManager::getChudanFukkiOn() const {
    return interAdMC && interAdMC->isEnabledChudanFukki();
}

bool AdManager::showInterAdMC(const std::string& interAdType) {
    // True means that show() was called, not that an ad is visible. False tells the caller to
    // expect no interstitial.
    if (!interAdsEnabled || !interAdMC || !showsAds()) return false;
    interAdMC->show(interAdType);
    return true;
}

void AdManager::closeInterAdMC() {
    if (isShownInterAdMC()) interAdMC->close();
}

bool AdManager::isShownInterAdMC() const {
    return interAdMC && interAdMC->isShown();
}

void AdManager::keepTopInterAdMC() {
    if (isShownInterAdMC()) interAdMC->keepTop();
}

void AdManager::showInterAdRectan(const rt::DisplayObject& targetObj) {
    interRectanPlace = targetObj.globalBounds();
    mediation->showMRec(*interRectanPlace);
}

// Hides the MRec even if a scene still wishes for it; the next unHideAllAds puts it back at
// rectanPlace.
void AdManager::closeInterAdRectan() {
    interRectanPlace.reset();
    mediation->hideMRec();
}

void AdManager::callInterAdStartCallback(bool isVideoAd, const std::string& interAdType) {
    if (startHook) startHook(isVideoAd, interAdType);
    // Binds the arguments now, so the end hook gets the same type and video flag as the start
    // hook, even if another endHook is set meanwhile.
    if (endHook) endHookOfRunningAd = std::bind_front(endHook, isVideoAd, interAdType);
}

void AdManager::callInterAdEndCallback() {
    // Taking the hook out before calling it makes it run at most once for each start, and lets the
    // hook itself begin another ad without losing the new one.
    if (const auto hook = std::exchange(endHookOfRunningAd, nullptr)) hook();
}

int AdManager::getLastInterSec() const {
    return secondsSince(lastInterMs);
}

int AdManager::getLastInterVideoSec() const {
    return secondsSince(lastInterVideoMs);
}

int AdManager::getLastRewardVideoSec() const {
    return secondsSince(lastRewardVideoMs);
}

void AdManager::resetInterAdCondition() {
    sceneChangeCnt = 0;
    lastInterMs = nowMs();
    if (interAdMC) interAdMC->resetHouchiTime();
    logInfo("resetInterAdCondition() @ インステの表示条件をリセットしました。");
}

// Videos

bool AdManager::beginVideoRequest(VideoRequest request) {
    // A refused request gets its answer at once, before this returns. A second video during a
    // running one gets FAILED and leaves the first untouched. skipsVideos is looked at first, so
    // in that mode the answer is FINISHED, even with failsAds set.
    if (skipsVideos || failsAds || videoRequest) {
        if (request.onFinished) request.onFinished(skipsVideos ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
        return false;
    }
    videoRequest = std::move(request);
    return true;
}

void AdManager::playRewardedAd(const std::string& eventName, VideoCallback videoFinishedCallback) {
    if (!beginVideoRequest({"RV-" + eventName, std::move(videoFinishedCallback)})) return;
    if (isReadyRewardedAd()) {
        mediation->playRewardedAd();
    } else {
        waitForRewardedAd();
    }
}

void AdManager::waitForRewardedAd() {
    videoLoadingPop->show();
    // Whichever comes first ends the wait: this timer after 30 seconds, a cancel, or an ad that is
    // ready.
    videoTimeout = rt::player().after(VIDEO_LOADING_TIMEOUT_MS, [this] { endVideoRequest(VideoAdResult::TIMEOUT); });
    videoPoll = rt::player().ticked.subscribe([this] {
        // The cancel is tested first, so it wins if the ad becomes ready in the same tick.
        if (videoLoadingPop->isCancel()) {
            endVideoRequest(VideoAdResult::CANCELED);
        } else if (isReadyRewardedAd()) {
            // Waiting has to end before the video starts; otherwise the timeout could end the
            // request in the middle of playback.
            stopWaiting();
            mediation->playRewardedAd();
        }
    });
}

void AdManager::stopWaiting() {
    videoPoll.reset();
    videoTimeout.reset();
    videoLoadingPop->close();
}

void AdManager::playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                                 const std::string& interAdType) {
    if (!beginVideoRequest({"IS-" + eventName, std::move(videoFinishedCallback)})) return;
    // The start hook runs after the request has been accepted, so a refused video does not trigger
    // it. Unlike a rewarded ad, an interstitial is not waited for.
    callInterAdStartCallback(true, interAdType);
    mediation->playInterstitial();
}

void AdManager::willPlayInterstitialCallback() {
    suspendForVideo();
}

void AdManager::willPlayRewardedAdCallback() {
    suspendForVideo();
}

void AdManager::suspendForVideo() {
    // Remembered so that endVideoRequest reactivates the app only if a video has deactivated it; a
    // cancel while loading has nothing to undo.
    if (videoRequest) videoRequest->hasSuspendedApp = true;
    main->mainShori->deactivate(true);
}

void AdManager::finishedInterstitialCallback(const std::string& result) {
    // Only a finished video counts. This comes before endVideoRequest, which empties the
    // videoRequest that countView reads for its event name.
    if (result == VideoAdResult::FINISHED) countView(INTERSTITIAL_COUNT_KEY, lastInterVideoMs);
    endVideoRequest(result);
}

void AdManager::finishedRewardedAdCallback(const std::string& result) {
    if (result == VideoAdResult::FINISHED) countView(REWARDED_COUNT_KEY, lastRewardVideoMs);
    endVideoRequest(result);
}

void AdManager::countView(const char* key, std::int64_t& lastViewMs) {
    lastViewMs = nowMs();
    setForDB(key, getFromDB(key).asInt() + 1, true);
    if (videoRequest) SysUtil::sendEvent(videoRequest->eventName);
}

void AdManager::endVideoRequest(const std::string& result) {
    stopWaiting();
    // The slot is emptied before the callback runs, so the callback may ask for the next video. A
    // second end for the same video finds nothing and returns.
    const auto request = std::exchange(videoRequest, std::nullopt);
    if (!request) return;
    // The app is active again before the caller's code runs.
    if (request->hasSuspendedApp) main->mainShori->activate(true);
    if (request->onFinished) request->onFinished(result);
}

bool AdManager::isReadyRewardedAd() const {
    // failsAds makes a loaded ad look unready, so each readiness query here agrees with
    // beginVideoRequest, which refuses videos in that mode.
    return mediation->isReadyRewardedAd() && !failsAds;
}

bool AdManager::isReadyInterstitial() const {
    return mediation->isReadyInterstitial() && !failsAds;
}

bool AdManager::isPlayingVideoAd() const {
    return mediation->isPlayingVideoAd();
}

void AdManager::setRewardedAdLoadCallback(LoadCallback callback) {
    mediation->setRewardedAdLoadedCallback(std::move(callback));
}

void AdManager::setInterstitialLoadCallback(LoadCallback callback) {
    mediation->setInterstitialLoadedCallback(std::move(callback));
}

int AdManager::getInterstitialViewsCount() const {
    return getFromDB(INTERSTITIAL_COUNT_KEY).asInt();
}

int AdManager::getRewardedAdViewsCount() const {
    return getFromDB(REWARDED_COUNT_KEY).asInt();
}

void AdManager::resetInterstitialViewsCount() {
    setForDB(INTERSTITIAL_COUNT_KEY, 0);
}

void AdManager::resetRewardedAdViewsCount() {
    setForDB(REWARDED_COUNT_KEY, 0);
}

// Older entry points

void AdManager::warnDeprecated(const std::string& operation) const {
    logWarning(operation + "() @ 非推奨のメソッドです。");
}

// This also withdraws the rectan wish, so _adActiveAll does not bring the rectan back after it.
// After _adChudanAll, which merely hides, it does.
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
