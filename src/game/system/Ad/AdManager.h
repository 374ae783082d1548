#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/system/Ad/Common/AdCodes.h"
#include "game/system/Scene/SceneAds.h"
#include "game/system/SystemBaseClass.h"
#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"

namespace rt {
class DisplayObject;
}

namespace corvale {
class BaseVideoLoading;
class DefaultNetworkErrorPop;
}  // namespace corvale

namespace game {

class ApiHelper;
class AppLovinMax;
class Appjisha;
class INetworkWatcher;
class InterAdMC;
class Zengamen;

/// Decides whether and how advertising and our own promotion appear. The game ships in the no-ad mode: the
/// promotion and the app wall show, no banner or interstitial does, and the screens grant their rewards
/// without asking for a video. Its source is in one file for each concern, AdManager*.cpp.
class AdManager : public SystemBaseClass, public SceneAds {
public:
    using InterAdHook = std::function<void(bool isVideoAd, const std::string& interAdType)>;
    using LoadCallback = std::function<void(bool success)>;

    explicit AdManager(std::string lang = "ja", bool enableDebugLog = false,
                       corvale::ILogger* mirror = nullptr);
    ~AdManager() override;

    // Set-up. Start-up calls all but the last two before anything else is asked of the manager.

    /// The names are those of library pictures; without one the popup keeps its own art.
    void useJishaZengamen(std::string frameName = {}, std::string closeButtonName = {}, double bgAlpha = 0.6);
    void useJishaWall(std::string frameName, std::string closeButtonName, std::string titleName);
    void useInterAdMC(InterAdHook interAdStartCallback = {}, InterAdHook interAdEndCallback = {});
    /// Without ads the network does not matter, and the arguments are ignored.
    void setNetworkWatcher(bool isRegularNetworkCheck, SceneClass failedSceneClass,
                           unsigned intervalSec = 180);
    void setVideoLoading(rt::Ref<corvale::BaseVideoLoading> videoLoading);
    /// The outcome of the opt-in chain. May come more than once.
    void setup(std::optional<std::string> idfa, bool canRequestAds);
    const std::optional<std::string>& IDFA() const { return advertisingId; }

    void onActivate() override;
    void onDeactivate() override;
    /// For the restart after a long absence.
    void reset();

    // Modes

    bool isNoAdMode() const override { return true; }
    /// The running version is under store review.
    bool isSinsaMode() const override { return sinsaMode; }
    /// Whether the game may ask for a store rating.
    bool sinsaCheck() const { return !sinsaMode; }
    /// For debugging: every video counts as watched without being played.
    bool isVideoAdSkipMode() const { return skipsVideos; }
    void enableVideoAdSkipMode(bool enable = true) { skipsVideos = enable; }
    /// For debugging: every ad fails.
    bool isAdFailureMode() const { return failsAds; }
    void enableAdFailureMode(bool enable = true) { failsAds = enable; }
    void enableDebugMode();
    void showVideoAdDebugger();

    // The network

    bool isNetworkReachable() const override;
    bool isRegularNetworkCheck() const override { return checksRegularly; }
    std::optional<SceneClass> failedSceneClass() const override { return failedScene; }
    bool transitioningFailedScene() const override { return movesToFailedScene; }
    bool isOpenNetworkErrorPop() const override;
    void openNetworkErrorPop(rt::Container& mc_scene, int x = 0, int y = 0) override;

    // Our own promotion. Opening either closes the other.

    /// Once a run, and not to a player who has never left the title.
    void showJishaZengamen(bool force = false);
    void closeJishaZengamen();
    bool isShownJishaZengamen() const;
    void showJishaWall();
    /// Paints the wall's art ahead, for it is about to open.
    void paintJishaWallAhead();
    void closeJishaWall();
    bool isShownJishaWall() const;
    void closeAllAdsAndJisha() override;

    // Banner and MRec. "Shown" means wished for: hiding keeps the wishes, closing drops them.

    void showFooter() { showBanner(wishesFooter); }
    void closeFooter() { closeBanner(wishesFooter); }
    bool isShownFooter() const { return wishesFooter; }
    bool isReadyFooter() const;
    void showHeader() { showBanner(wishesHeader); }
    void closeHeader() { closeBanner(wishesHeader); }
    bool isShownHeader() const { return wishesHeader; }
    bool isReadyHeader() const { return isReadyFooter(); }
    /// `targetObj` marks the MRec's place; without it the last one holds.
    void showRectan(const rt::DisplayObject* targetObj = nullptr);
    void closeRectan();
    bool isShownRectan() const { return wishesRectan || interRectanPlace; }
    bool isReadyRectan() const;
    void hideAllAds() override;
    void unHideAllAds() override;

    bool shouldLoadFooter() const { return showsAds(); }
    bool shouldLoadRectan() const { return showsAds(); }
    bool shouldLoadInterstitial() const { return showsAds(); }
    bool shouldLoadRewardedAd() const { return true; }

    // Interstitials

    void setHouchiOn(bool on, int sec = -1);
    bool getHouchiOn() const;
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    bool isEnableInterAd() const { return interAdsEnabled; }
    void enableInterAdMC() { interAdsEnabled = true; }
    void disableInterAdMC() { interAdsEnabled = false; }
    bool showInterAdMC(const std::string& interAdType = InterAdType::ANY) override;
    void closeInterAdMC();
    bool isShownInterAdMC() const override;
    void keepTopInterAdMC() override;

    // For the in-house interstitial's clip.
    bool isReadyInterAdRectan() const override { return isReadyRectan(); }
    void showInterAdRectan(const rt::DisplayObject& targetObj);
    void closeInterAdRectan();
    void callInterAdStartCallback(bool isVideoAd, const std::string& interAdType);
    void callInterAdEndCallback() override;

    void addSceneChangeCnt() override { ++sceneChangeCnt; }
    int getLastInterChangeCnt() const { return sceneChangeCnt; }
    // These three are whole seconds since.
    int getLastInterSec() const;
    int getLastInterVideoSec() const;
    int getLastRewardVideoSec() const;
    void resetInterAdCondition() override;

    // Videos. A request's callback runs once, with a `VideoAdResult`. Callers test `isNoAdMode` themselves.

    /// Waits behind the loading overlay for a video that is not ready.
    void playRewardedAd(const std::string& eventName, VideoCallback videoFinishedCallback);
    void playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                          const std::string& interAdType = InterAdType::ANY) override;
    bool isReadyRewardedAd() const;
    bool isReadyInterstitial() const override;
    bool isPlayingVideoAd() const;
    bool isPlayingRewardedAd() const { return isPlayingVideoAd(); }
    bool isPlayingInterstitial() const override { return isPlayingVideoAd(); }
    void setRewardedAdLoadCallback(LoadCallback callback);
    void setInterstitialLoadCallback(LoadCallback callback);

    int getInterstitialViewsCount() const;
    int getRewardedAdViewsCount() const;
    // Neither flushes.
    void resetInterstitialViewsCount();
    void resetRewardedAdViewsCount();

    // For the mediation controller.
    void willPlayInterstitialCallback();
    void finishedInterstitialCallback(const std::string& result);
    void willPlayRewardedAdCallback();
    void finishedRewardedAdCallback(const std::string& result);
    void tapVideoAdCallback() { logDebug("tapVideoAdCallback()"); }

    // Older entry points.
    bool _is_disp_interAdMC() const { return isShownInterAdMC(); }
    bool _start_interAdMC(const std::string& type = InterAdType::ANY) { return showInterAdMC(type); }
    void _stop_interAdMC() { closeInterAdMC(); }
    void _adStopAll();
    void _adActiveAll();
    void _adChudanAll();
    void _adReloadAll() { warnDeprecated("_adReloadAll"); }
    void setHouchiDispSec(int /*sec*/) {}
    void interAdClosedCallback() {}

    rt::Ref<corvale::BaseVideoLoading> videoLoadingPop;

private:
    /// Names of library pictures.
    struct PromotionArt {
        std::string frame, closeButton, title;
    };
    struct VideoRequest {
        std::string eventName;  ///< With the prefix of its kind.
        VideoCallback onFinished;
        bool hasSuspendedApp = false;
    };

    bool showsAds() const { return !isNoAdMode() && !isSinsaMode(); }
    void buildJishaWall();
    void checkSinsaMode();
    void sinsaApiSuccessHandler(const std::string& reply);
    void retryNetwork();
    void onNetworkErrorPopClosed();
    void showBanner(bool& wish);
    void closeBanner(bool& wish);
    /// False when the request has been answered already.
    bool beginVideoRequest(VideoRequest request);
    void waitForRewardedAd();
    void stopWaiting();
    void suspendForVideo();
    void countView(const char* key, std::int64_t& lastViewMs);
    void reportVideo() const;
    void endVideoRequest(const std::string& result);
    void warnDeprecated(const std::string& operation) const;

    std::string language;
    std::optional<std::string> advertisingId;
    bool sinsaMode = false;
    bool skipsVideos = false;
    bool failsAds = false;
    std::unique_ptr<ApiHelper> sinsaApi;
    std::unique_ptr<AppLovinMax> mediation;

    std::unique_ptr<INetworkWatcher> networkWatcher;
    rt::Ref<corvale::DefaultNetworkErrorPop> networkErrorPop;
    rt::Subscription networkRetry;
    bool checksRegularly = false;
    std::optional<SceneClass> failedScene;
    bool movesToFailedScene = false;

    std::optional<PromotionArt> zengamenArt;  ///< Empty while the promotion is not in use.
    double zengamenBgAlpha = 0;
    rt::Ref<Zengamen> zengamen;
    int zengamenCnt = 0;                  ///< Shows since the last `reset`.
    std::optional<PromotionArt> wallArt;  ///< Empty while the wall is not in use.
    rt::Ref<Appjisha> wall;

    bool wishesFooter = false;
    bool wishesHeader = false;
    bool wishesRectan = false;
    rt::Rect rectanPlace;
    std::optional<rt::Rect> interRectanPlace;  ///< While the in-house interstitial wishes for the MRec.

    rt::Ref<InterAdMC> interAdMC;
    bool interAdsEnabled = true;
    InterAdHook startHook;
    InterAdHook endHook;
    std::function<void()> endHookOfRunningAd;  ///< Bound to what the start hook was told.
    int sceneChangeCnt = 0;
    // On the wall clock.
    std::int64_t lastInterMs;
    std::int64_t lastInterVideoMs;
    std::int64_t lastRewardVideoMs;

    std::optional<VideoRequest> videoRequest;
    rt::Subscription videoPoll;
    rt::Subscription videoTimeout;
    rt::Lifetime lifetime;
};

}  // namespace game
