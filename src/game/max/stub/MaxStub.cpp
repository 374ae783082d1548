/*
 * Imitates the plug-in inside the game: calls change flags and views, and results go out through
 * `raise` in the plug-in's own text form. Views sit on a shared layer only while shown; hiding
 * detaches them, and destroying also lets them go. Interstitial and rewarded ads share one video
 * view, whose buttons lead to `closeVideo`. The tick subscription serves only to delay a rewarded
 * load.
 */
#include "game/max/stub/MaxStub.h"

#include <stdexcept>

#include "game/max/MaxEvent.h"
#include "runtime/Player.h"

namespace game {

namespace {

rt::Ref<rt::Container> adLayerOf(rt::Container& stage) {
    // Takes over the layer that an earlier stub left on the stage, so repeated setups do not pile
    // up layers.
    if (auto layer = std::dynamic_pointer_cast<rt::Container>(stage.childByName(MaxStub::AD_LAYER_NAME)))
        return layer;
    auto layer = stage.addNew<rt::Container>();
    layer->setName(MaxStub::AD_LAYER_NAME);
    layer->setPointerEnabled(false);
    return layer;
}

/// How far down the stage a banner goes, from 0 to 1.
double depthOf(const MaxAdViewPosition& position) {
    if (position == MaxAdViewPosition::TOP_CENTER) return 0;
    if (position == MaxAdViewPosition::CENTERED) return 0.5;
    if (position == MaxAdViewPosition::BOTTOM_CENTER) return 1;
    throw std::invalid_argument("Not supported ad position. adPosition: " + position.getPosition());
}

template <class View>
void discard(rt::Ref<View>& view) {
    // The reference is emptied before the view is detached, so a second call finds nothing to do.
    if (view) std::exchange(view, nullptr)->removeFromParent();
}

}  // namespace

// The delay is turned into ticks once, here: 5 seconds at 60 frames a second are 300 ticks.
// `ticked` is the last member, so the callback is not registered until the other fields are set.
MaxStub::MaxStub(rt::Container& stage, double stubRVDelaySec, double adScale)
    : _adLayer(adLayerOf(stage)),
      _adScale(adScale),
      _rewardedAdLoadDelayFrame(static_cast<int>(rt::player().frameRate() * stubRVDelaySec)),
      ticked(rt::player().ticked.subscribe([this] { enterFrameLoop(); })) {}

void MaxStub::dispose() {
    ticked.reset();
    destroyMRec();
    destroyBanner();
    discard(_videoView);
}

void MaxStub::raise(const char* code, const std::string& adUnitId) const {
    // An empty ID is sent as the word "null", so the key always has a value after it.
    status.notify({code, "AdUnitID:" + (adUnitId.empty() ? "null" : adUnitId)});
}

void MaxStub::initialize() {
    // Set before the event, so that a listener asking `isInitialized` gets true.
    _isInitialized = true;
    raise(MaxEvent::DID_INITIALIZE_SDK, {});
}

void MaxStub::initInterstitialAd(const std::string& adUnitID) {
    _adUnitIdIS = adUnitID;
    buildVideoView();
}

void MaxStub::loadInterstitialAd() {
    raise(MaxEvent::DID_LOAD, _adUnitIdIS);
}

void MaxStub::initRewardedAd(const std::string& adUnitID) {
    _adUnitIdRV = adUnitID;
    buildVideoView();
}

// An ad that was ready stops being so until the wait is over. Calling this again during the wait
// does not restart the count.
void MaxStub::loadRewarded() {
    _isLoadedRewardedAd = false;
    _needsLoadedRewardedAd = true;
}

void MaxStub::enterFrameLoop() {
    // The count advances only while a load is pending, because `||` stops early otherwise. With a
    // delay of 300, the 300th tick gets through; with 0, the first does.
    if (!_needsLoadedRewardedAd || ++_rewardedAdLoadWaitFrame < _rewardedAdLoadDelayFrame) return;
    _rewardedAdLoadWaitFrame = 0;
    _needsLoadedRewardedAd = false;
    _isLoadedRewardedAd = true;
    // Raised last, when the state is settled, so a listener may ask for the next load at once.
    raise(MaxEvent::DID_LOAD, _adUnitIdRV);
}

void MaxStub::buildVideoView() {
    if (!_videoView) _videoView = rt::make<MaxStubVideoAdView>();
}

void MaxStub::showVideo(bool rewarded) {
    if (!_videoView) return;
    const std::string& adUnitId = rewarded ? _adUnitIdRV : _adUnitIdIS;
    _videoView->present(rewarded, adUnitId, std::bind_front(&MaxStub::closeVideo, this, rewarded));
    _adLayer->addChild(_videoView);
    raise(MaxEvent::DID_DISPLAY, adUnitId);
    // Tells the game that it lost the foreground, as a full-screen ad would cause; `closeVideo`
    // sends the matching `activated`.
    rt::player().deactivated.notify();
}

void MaxStub::closeVideo(bool rewarded, MaxStubVideoAdView::Ending ending) {
    using enum MaxStubVideoAdView::Ending;
    // A copy, because a listener of the events below may initialise another ad unit and overwrite
    // the stored ID.
    const std::string adUnitId = rewarded ? _adUnitIdRV : _adUnitIdIS;
    _videoView->removeFromParent();
    // Whatever the ending, a rewarded ad is used up by one showing. This is cleared before the
    // events, so a handler sees that it must load again.
    if (rewarded) _isLoadedRewardedAd = false;
    rt::player().activated.notify();
    // Watched gives `DID_HIDE` and then `DID_REWARD_USER`, Closed gives `DID_HIDE` alone, and
    // Failed gives only `DID_FAIL_TO_DISPLAY`.
    raise(ending == Failed ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, adUnitId);
    if (ending == Watched) raise(MaxEvent::DID_REWARD_USER, adUnitId);
}

void MaxStub::createMRec(const std::string& adUnitId) {
    _adUnitIdMR = adUnitId;
    if (!_mrecView) _mrecView = rt::make<MaxStubAdView>(adUnitId, _adScale);
    raise(MaxEvent::DID_LOAD, adUnitId);
}

void MaxStub::updateMRecPosition(double pctWidth, int centerX, int centerY) {
    if (!_mrecView) return;
    // On a stage 1000 wide, a share of 0.3 makes a view of 600 appear 300 wide, at scale 0.5. With
    // the centre at 500, its left edge goes to 350.
    const double scale = pctWidth * rt::kStageWidth / _mrecView->adWidth();
    _mrecView->setScale(scale);
    _mrecView->setPosition(centerX - scale * _mrecView->adWidth() / 2,
                           centerY - scale * _mrecView->adHeight() / 2);
}

void MaxStub::showMRec() {
    if (!_mrecView) return;
    _adLayer->addChild(_mrecView);
    raise(MaxEvent::DID_AD_EXPANDED, _adUnitIdMR);
}

void MaxStub::hideMRec() {
    if (!_mrecView) return;
    _mrecView->removeFromParent();
    raise(MaxEvent::DID_AD_COLLAPSED, _adUnitIdMR);
}

void MaxStub::destroyMRec() {
    discard(_mrecView);
}

void MaxStub::createBanner(const std::string& adUnitId, const MaxAdViewPosition& adPosition) {
    _adUnitIdBN = adUnitId;
    if (!_bannerView) _bannerView = rt::make<MaxStubBannerAdView>(adUnitId, _adScale);
    // The depth is a share of the height left free by the banner: on a stage 1000 high, a banner
    // of 100 goes to 0, 450 or 900.
    _bannerView->setPosition(0, depthOf(adPosition) * (rt::kStageHeight - _bannerView->adHeight()));
    raise(MaxEvent::DID_LOAD, adUnitId);
}

void MaxStub::showBanner() {
    if (!_bannerView) return;
    _adLayer->addChild(_bannerView);
    _bannerView->startAutoRefresh();
    raise(MaxEvent::DID_AD_EXPANDED, _adUnitIdBN);
}

void MaxStub::hideBanner() {
    if (!_bannerView) return;
    _bannerView->removeFromParent();
    _bannerView->stopAutoRefresh();
    raise(MaxEvent::DID_AD_COLLAPSED, _adUnitIdBN);
}

void MaxStub::destroyBanner() {
    discard(_bannerView);
}

}  // namespace game
