#pragma once

#include <memory>
#include <string>

#include "game/max/MaxAdViewPosition.h"
#include "game/max/MaxEvent.h"
#include "game/system/Utils/EventDispatcher.h"
#include "game/system/Utils/PluginLink.h"
#include "runtime/Ref.h"

namespace rt {
class Container;
}

namespace game {

class MaxStub;

/// The app's side of the ad-mediation plug-in: one named call for each operation, and typed events. Off the
/// phones a stub answers. Before `setup` a call does nothing and a query answers false.
class Max : public EventDispatcher<MaxEvent> {
public:
    static constexpr const char* EXTENSION_ID = "jp.quillmarsh.Max";

    /// The one bridge, built on first use. Whoever sets it up disposes of it before the game ends.
    static std::shared_ptr<Max> service();
    static bool isSupported();
    /// "ERROR" when it cannot be read.
    static std::string extensionVersion();

    /// Acts once. Throws `std::runtime_error` when the plug-in cannot be opened.
    void setup(rt::Container& stage, double stubRVDelaySec = 5, double stubAdScale = 2);
    /// The next `service` is a fresh bridge.
    void dispose();
    void initializeSdk(bool enableVerboseLogging = false);
    bool isInitializedSdk() const;

    void setHasUserConsent(bool hasUserConsent);
    void setIsAgeRestrictedUser(bool isAgeRestrictedUser);
    void setDoNotSell(bool doNotSell);
    void setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                const std::string& termsOfServiceUrl = {});
    void setDebugUserGeographyGDPR();
    bool isMuted() const;
    void setMute(bool enable);
    void showMediationDebugger();
    void setCreativeDebuggerEnabled(bool enable);

    void initInterstitialAd(const std::string& adUnitID);
    bool isReadyInterstitialAd() const;
    void loadInterstitialAd();
    bool showInterstitialAd();

    void initRewardedAd(const std::string& adUnitID);
    bool isReadyRewardedAd() const;
    void loadRewardedAd();
    bool showRewardedAd();

    void createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    void destroyBanner(const std::string& adUnitId);

    void createMRec(const std::string& adUnitId);
    /// `pctWidth` is a share of the visible width; the centre is in screen pixels.
    void updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);
    void destroyMRec(const std::string& adUnitId);

private:
    Max();

    /// The plug-in's answer as a flag.
    bool call(const std::string& name, const std::vector<rt::PluginValue>& arguments = {}) const;
    void onStatus(const PluginEvent& event) const;

    static inline std::shared_ptr<Max> instance;

    PluginLink context;
    rt::Ref<MaxStub> stub;
    rt::Subscription status;
};

}  // namespace game
