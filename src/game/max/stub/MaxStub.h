#pragma once

#include <string>

#include "game/max/MaxAdViewPosition.h"
#include "game/max/stub/MaxStubBannerAdView.h"
#include "game/max/stub/MaxStubVideoAdView.h"
#include "game/system/Utils/PluginLink.h"

namespace game {

/// Plays the mediation plug-in on a desktop, with grey dummy ads. Its events are raised inside the call or
/// the tick that causes them. There is one view of each kind; without it a show or a hide does nothing.
class MaxStub {
public:
    static constexpr const char* AD_LAYER_NAME = "Max_AdLayer";

    explicit MaxStub(rt::Container& stage, double stubRVDelaySec = 5, double adScale = 2);
    /// The ad layer stays on the stage.
    void dispose();

    void initialize();
    bool isInitialized() const { return _isInitialized; }

    void initInterstitialAd(const std::string& adUnitID);
    bool isReadyInterstitialAd() const { return _isInitialized; }
    void loadInterstitialAd();
    void showInterstitialAd() { showVideo(false); }

    void initRewardedAd(const std::string& adUnitID);
    bool isReadyRewardedAd() const { return _isInitialized && _isLoadedRewardedAd; }
    void loadRewarded();
    void showRewardedAd() { showVideo(true); }

    void createMRec(const std::string& adUnitId);
    void updateMRecPosition(double pctWidth, int centerX, int centerY);
    void showMRec();
    void hideMRec();
    void destroyMRec();

    /// Throws `std::invalid_argument` for a position off the stage's centre line.
    void createBanner(const std::string& adUnitId, const MaxAdViewPosition& adPosition);
    void showBanner();
    void hideBanner();
    void destroyBanner();

    rt::Signal<const PluginEvent&> status;

private:
    void raise(const char* code, const std::string& adUnitId) const;
    void enterFrameLoop();
    void buildVideoView();
    void showVideo(bool rewarded);
    void closeVideo(bool rewarded, MaxStubVideoAdView::Ending ending);

    rt::Ref<rt::Container> _adLayer;
    double _adScale;
    bool _isInitialized = false;
    rt::Ref<MaxStubVideoAdView> _videoView;
    rt::Ref<MaxStubAdView> _mrecView;
    rt::Ref<MaxStubBannerAdView> _bannerView;
    std::string _adUnitIdIS, _adUnitIdRV, _adUnitIdMR, _adUnitIdBN;
    bool _isLoadedRewardedAd = false;
    bool _needsLoadedRewardedAd = false;  ///< A load is pending.
    int _rewardedAdLoadDelayFrame;
    int _rewardedAdLoadWaitFrame = 0;
    rt::Subscription ticked;
};

}  // namespace game
