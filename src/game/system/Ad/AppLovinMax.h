#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/system/SystemBaseClass.h"
#include "runtime/Geometry.h"
#include "runtime/Signal.h"

namespace game {

class AdManager;
class ApiHelper;
class Max;
struct MaxEvent;

/// Drives the mediation plug-in: fetches the ad units, starts the SDK once the player has consented, keeps
/// the videos loaded, and reports what the ads earn.
class AppLovinMax : public SystemBaseClass {
public:
    static constexpr const char* VERSION = "2.0.0.0";
    using LoadedCallback = std::function<void(bool success)>;

    explicit AppLovinMax(AdManager& owner, bool enableDebug = false, corvale::ILogger* mirror = nullptr);
    ~AppLovinMax() override;
    void dispose() override;
    void onActivate() override;
    void onDeactivate() override;

    // The SDK starts with whichever comes last: an advertising id, the consent, or the server's units.
    void setup(std::optional<std::string> advertisingId, bool mayRequestAds);
    void setIDFA(std::optional<std::string> advertisingId) { setup(std::move(advertisingId), canRequestAds); }
    void setCanRequestAds(bool mayRequestAds) { setup(idfa, mayRequestAds); }
    void initSDK();
    /// The SDK has started and there is such a unit.
    bool checkReady(const std::string& adUnitId) const;

    bool isReadyInterstitial() const { return isReady(interstitial); }
    bool isReadyRewardedAd() const { return isReady(rewarded); }
    // The owner's `finished…Callback` follows each of these two once.
    void playInterstitial() { play(interstitial); }
    void playRewardedAd() { play(rewarded); }
    bool isPlayingVideoAd() const { return playing != nullptr; }
    /// The last video was watched to its end.
    bool isFinishedVideoAd() const { return _isFinishedVideoAd; }
    void setInterstitialLoadedCallback(LoadedCallback callback) {
        interstitial.onLoaded = std::move(callback);
    }
    void setRewardedAdLoadedCallback(LoadedCallback callback) { rewarded.onLoaded = std::move(callback); }

    bool isReadyBanner() const { return checkReady(adUnitIdBN) && isLoadedBanner; }
    /// Takes effect when the banner is created.
    void setUseHeaderBanner(bool use) { useHeaderBanner = use; }
    void showBanner();
    void hideBanner();
    bool isReadyMRec() const { return checkReady(adUnitIdMR) && isLoadedMRec; }
    /// Centred on that part of the stage, and as wide.
    void showMRec(const rt::Rect& place);
    void hideMRec();

    void showDebugger();
    void setCreativeDebuggerEnabled(bool enable);
    bool isMuted() const;
    void setMute(bool enable);

private:
    /// What tells the rewarded video from the interstitial one.
    struct VideoKind;
    struct VideoUnit {
        const VideoKind& kind;
        std::string adUnitId = {};  ///< Empty: the server gave none.
        bool isLoading = false;
        bool isSuspendedLoad = false;  ///< A retry waits for the app's resume.
        int retryAttempt = 0;          ///< Failed loads since the last success.
        rt::Subscription retryTimer = {};
        LoadedCallback onLoaded = {};
    };
    static const VideoKind INTERSTITIAL, REWARDED;

    void apiSuccessHandler(const std::string& reply);
    std::optional<std::string> reasonNotToStart() const;
    void listen();
    void releaseBridge();
    void didInitializeSdk();
    /// Warns when the unit is not ready.
    bool isUsable(const std::string& adUnitId, const std::string& operation) const;
    /// A warning, except without an app server: the stand-in never has ads.
    void logMissingAds(const std::string& line) const;

    bool isReady(const VideoUnit& unit) const;
    void load(VideoUnit& unit);
    void loadUnlessSuspended(VideoUnit& unit);
    void onLoadEvent(const MaxEvent& event);
    void onVideoLoaded(VideoUnit& unit, bool success);
    void scheduleRetry(VideoUnit& unit);

    void play(VideoUnit& unit);
    void didHide();
    void didRewardUser();
    void endVideo(const char* result);
    void didPayRevenue(const MaxEvent& event);
    void logEvent(const MaxEvent& event) const;

    AdManager& adManager;
    std::unique_ptr<ApiHelper> apiHelper;  ///< Fetches the units.
    std::shared_ptr<Max> extension;        ///< Null until the SDK start begins.
    std::vector<rt::Subscription> listeners;

    bool isCompletedApi = false;
    std::optional<std::string> idfa;
    bool canRequestAds = false;
    bool isInitializingSDK = false;
    bool isInitializedSDK = false;

    VideoUnit interstitial{INTERSTITIAL};
    VideoUnit rewarded{REWARDED};
    VideoUnit* playing = nullptr;
    bool _isFinishedVideoAd = false;
    rt::Subscription rewardWait;  ///< Runs from the closing of a rewarded video that has had no reward yet.

    std::string adUnitIdBN;
    std::string adUnitIdMR;
    bool isLoadedBanner = false;
    bool isLoadedMRec = false;
    bool useHeaderBanner = false;
    std::optional<rt::Rect> mrecPlace;  ///< While the MRec is wanted on the screen.
};

}  // namespace game
