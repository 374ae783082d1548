// Rewarded and interstitial videos.

#include "corvale/pop/BaseVideoLoading.h"
#include "game/Main.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Ad/AppLovinMax.h"
#include "game/system/MainShori.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace game {

namespace {

constexpr const char* INTERSTITIAL_COUNT_KEY = "System.ISCount";
constexpr const char* REWARDED_COUNT_KEY = "System.RVCount";
constexpr int VIDEO_LOADING_TIMEOUT_MS = 30'000;

}  // namespace

// Must run before the first video, since stopWaiting() closes the popup whenever a request ends,
// interstitials included. A popup set earlier is taken off the stage first.
void AdManager::setVideoLoading(rt::Ref<corvale::BaseVideoLoading> videoLoading) {
    if (videoLoadingPop) videoLoadingPop->removeFromParent();
    videoLoadingPop = std::move(videoLoading);
    main->addChild(videoLoadingPop);
}

// Admits one request at a time. A refused request gets its callback before this returns false, and
// the pending request stays as it was. With skipsVideos the answer is FINISHED, so the caller
// grants the reward without a video; this wins over failsAds.
bool AdManager::beginVideoRequest(VideoRequest request) {
    if (skipsVideos || failsAds || videoRequest) {
        if (request.onFinished)
            request.onFinished(skipsVideos ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
        return false;
    }
    videoRequest = std::move(request);
    return true;
}

void AdManager::playRewardedAd(const std::string& eventName, VideoCallback videoFinishedCallback) {
    // The prefix goes into the reported event, so "Shop" is sent as "RV-Shop".
    if (!beginVideoRequest({"RV-" + eventName, std::move(videoFinishedCallback)})) return;
    if (isReadyRewardedAd()) {
        mediation->playRewardedAd();
    } else {
        waitForRewardedAd();
    }
}

// Polls on each tick for up to 30 seconds. A cancel is looked at before readiness, so it wins when
// both come in the same tick.
void AdManager::waitForRewardedAd() {
    videoLoadingPop->show();
    videoTimeout =
        rt::player().after(VIDEO_LOADING_TIMEOUT_MS, [this] { endVideoRequest(VideoAdResult::TIMEOUT); });
    videoPoll = rt::player().ticked.subscribe([this] {
        if (videoLoadingPop->isCancel()) {
            endVideoRequest(VideoAdResult::CANCELED);
        } else if (isReadyRewardedAd()) {
            // The timeout has to go before the video starts, or it would end the request while the
            // video is still playing.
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

// Unlike a rewarded video, this one is not waited for: if none is ready, the mediation answers at
// once with FAILED through finishedInterstitialCallback().
void AdManager::playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                                 const std::string& interAdType) {
    if (!beginVideoRequest({"IS-" + eventName, std::move(videoFinishedCallback)})) return;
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
    // Remembered so that endVideoRequest() reactivates the app only if a video deactivated it. A
    // request that timed out or was canceled while waiting never did.
    if (videoRequest) videoRequest->hasSuspendedApp = true;
    main->mainShori->deactivate(true);
}

void AdManager::finishedInterstitialCallback(const std::string& result) {
    if (result == VideoAdResult::FINISHED) countView(INTERSTITIAL_COUNT_KEY, lastInterVideoMs);
    // The event needs videoRequest, so it is sent before endVideoRequest() empties it.
    if (result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED) reportVideo();
    endVideoRequest(result);
}

void AdManager::finishedRewardedAdCallback(const std::string& result) {
    if (result == VideoAdResult::FINISHED) {
        countView(REWARDED_COUNT_KEY, lastRewardVideoMs);
        reportVideo();
    }
    endVideoRequest(result);
}

// The reference lets one method stamp either kind's time of last view; the stored count goes up by
// one.
void AdManager::countView(const char* key, std::int64_t& lastViewMs) {
    lastViewMs = rt::host().clock.wallMs();
    setForDB(key, getFromDB(key).asInt() + 1, true);
}

void AdManager::reportVideo() const {
    if (videoRequest) SysUtil::sendEvent(videoRequest->eventName);
}

// Ends a request in whatever state it is, waiting or played. Without a pending request it only
// clears the wait.
void AdManager::endVideoRequest(const std::string& result) {
    stopWaiting();
    // Emptied before the callback runs, so that the callback can begin another video without being
    // refused by beginVideoRequest().
    const auto request = std::exchange(videoRequest, std::nullopt);
    if (!request) return;
    if (request->hasSuspendedApp) main->mainShori->activate(true);
    if (request->onFinished) request->onFinished(result);
}

bool AdManager::isReadyRewardedAd() const {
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

// Only the stored count returns to 0; lastInterVideoMs keeps its value.
void AdManager::resetInterstitialViewsCount() {
    setForDB(INTERSTITIAL_COUNT_KEY, 0);
}

void AdManager::resetRewardedAdViewsCount() {
    setForDB(REWARDED_COUNT_KEY, 0);
}

}  // namespace game
