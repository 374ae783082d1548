/*
 * Passes ad operations to the native plug-in or to an in-process stub, and sends the status events
 * of either to listeners as `MaxEvent`. `setup` picks the side by platform, and both sides report
 * through `onStatus`. Most ad commands go to the stub, if there is one, and then to `call`, which
 * does nothing while the plug-in link is closed. Queries and the two full-screen shows ask one
 * side only, because their answer is returned.
 */
#include "game/max/Max.h"

#include "corvale/core/Log.h"
#include "corvale/utility/Device.h"
#include "game/max/stub/MaxStub.h"
#include "runtime/Player.h"

namespace game {

namespace {

constexpr const char* LOG_NAME = "Max";

bool isPhone() {
    return corvale::Device::isIos() || corvale::Device::isAndroid();
}

}  // namespace

// Uses `new` because the constructor is private, out of reach of `std::make_shared`. A caller that
// keeps the pointer past `dispose` still holds the old bridge, not the one that the next call
// builds.
std::shared_ptr<Max> Max::service() {
    if (!instance) instance.reset(new Max);
    return instance;
}

bool Max::isSupported() {
    return isPhone() || corvale::Device::isWindows();
}

std::string Max::extensionVersion() {
    return PluginLink::versionOf(EXTENSION_ID,
                                 [](const auto& why) { corvale::Log::logError(LOG_NAME, why); });
}

Max::Max() {
    if (!isSupported()) corvale::Log::logInfo(LOG_NAME, "Unsupported platform. All calls will be ignored.");
}

void Max::setup(rt::Container& stage, double stubRVDelaySec, double stubAdScale) {
    // Both tests are needed: with the stub in use the link is never opened, so `context` alone
    // would let a second `setup` build another stub.
    if (context.isOpen() || stub) return;
    // The callback holds a bare `this`, so the subscription must end before the bridge does.
    // `status` is the last member, and so the first to be destroyed.
    const auto route = std::bind_front(&Max::onStatus, this);
    if (isPhone()) {
        context = PluginLink::require(EXTENSION_ID);
        status = context.listen({}, route);
    } else {
        stub = rt::make<MaxStub>(stage, stubRVDelaySec, stubAdScale);
        status = stub->status.subscribe(route);
    }
}

void Max::dispose() {
    // Dropped first, so that nothing raised during the teardown reaches listeners.
    status.reset();
    if (stub) stub->dispose();
    stub.reset();
    context = {};
    // The test keeps a late `dispose` of an old bridge from clearing a newer one. The reset may
    // release the last owner of this object, so it has to stay the final step.
    if (instance.get() == this) instance.reset();
}

bool Max::call(const std::string& name, const std::vector<rt::PluginValue>& arguments) const {
    // The function's name is the extension ID, a dot and `name`. The inner brackets are needed,
    // since two C strings cannot be added. An answer other than a boolean true becomes false, so
    // false does not tell a refusal from a closed link.
    return context.call(EXTENSION_ID + ("." + name), arguments) == rt::PluginValue(true);
}

void Max::onStatus(const PluginEvent& event) const {
    dispatchEvent(MaxEvent::fromStatus(event.type, event.data));
}

void Max::initializeSdk(bool enableVerboseLogging) {
    // The stub raises `DID_INITIALIZE_SDK` before this returns, so listeners have to be added
    // earlier to hear it.
    if (stub) stub->initialize();
    call("InitializeSdk", {enableVerboseLogging});
}

bool Max::isInitializedSdk() const {
    return stub ? stub->isInitialized() : call("IsInitializedSdk");
}

// The consent, mute and debugger calls from here on have no stub side: with the stub they change
// nothing, and `isMuted` answers false.
void Max::setHasUserConsent(bool hasUserConsent) {
    call("SetHasUserConsent", {hasUserConsent});
}

void Max::setIsAgeRestrictedUser(bool isAgeRestrictedUser) {
    call("SetIsAgeRestrictedUser", {isAgeRestrictedUser});
}

void Max::setDoNotSell(bool doNotSell) {
    call("SetDoNotSell", {doNotSell});
}

void Max::setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                 const std::string& termsOfServiceUrl) {
    call("SetConsentFlowSettings", {showFlow, privacyPolicyUrl, termsOfServiceUrl});
}

void Max::setDebugUserGeographyGDPR() {
    call("SetDebugUserGeographyGDPR");
}

bool Max::isMuted() const {
    return call("IsMuted");
}

void Max::setMute(bool enable) {
    call("SetMute", {enable});
}

void Max::showMediationDebugger() {
    call("ShowMediationDebugger");
}

void Max::setCreativeDebuggerEnabled(bool enable) {
    call("SetCreativeDebuggerEnabled", {enable});
}

void Max::initInterstitialAd(const std::string& adUnitID) {
    if (stub) stub->initInterstitialAd(adUnitID);
    call("InitInterstitialAd", {adUnitID});
}

bool Max::isReadyInterstitialAd() const {
    return stub ? stub->isReadyInterstitialAd() : call("IsReadyInterstitialAd");
}

void Max::loadInterstitialAd() {
    if (stub) stub->loadInterstitialAd();
    call("LoadInterstitialAd");
}

bool Max::showInterstitialAd() {
    if (!stub) return call("ShowInterstitialAd");
    stub->showInterstitialAd();
    // With the stub, true means that the request was passed on. How the ad ended comes later, as
    // events.
    return true;
}

void Max::initRewardedAd(const std::string& adUnitID) {
    if (stub) stub->initRewardedAd(adUnitID);
    call("InitRewardedAd", {adUnitID});
}

bool Max::isReadyRewardedAd() const {
    return stub ? stub->isReadyRewardedAd() : call("IsReadyRewardedAd");
}

void Max::loadRewardedAd() {
    if (stub) stub->loadRewarded();
    call("LoadRewardedAd");
}

bool Max::showRewardedAd() {
    if (!stub) return call("ShowRewardedAd");
    stub->showRewardedAd();
    return true;
}

void Max::createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition) {
    if (stub) stub->createBanner(adUnitId, bannerPosition);
    call("CreateBanner", {adUnitId, bannerPosition.getPosition()});
}

void Max::showBanner(const std::string& adUnitId) {
    // The stub has one banner and one MRec, so it needs no ID here; its events carry the ID last
    // given to the create call.
    if (stub) stub->showBanner();
    call("ShowBanner", {adUnitId});
}

void Max::hideBanner(const std::string& adUnitId) {
    if (stub) stub->hideBanner();
    call("HideBanner", {adUnitId});
}

void Max::destroyBanner(const std::string& adUnitId) {
    if (stub) stub->destroyBanner();
    call("DestroyBanner", {adUnitId});
}

void Max::createMRec(const std::string& adUnitId) {
    if (stub) stub->createMRec(adUnitId);
    call("CreateMRec", {adUnitId});
}

void Max::updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY) {
    if (stub) stub->updateMRecPosition(pctWidth, centerX, centerY);
    // The centre is converted so that all three numbers reach the plug-in as doubles.
    call("UpdateMRecPosition",
         {adUnitId, pctWidth, static_cast<double>(centerX), static_cast<double>(centerY)});
}

void Max::showMRec(const std::string& adUnitId) {
    if (stub) stub->showMRec();
    call("ShowMRec", {adUnitId});
}

void Max::hideMRec(const std::string& adUnitId) {
    if (stub) stub->hideMRec();
    call("HideMRec", {adUnitId});
}

void Max::destroyMRec(const std::string& adUnitId) {
    if (stub) stub->destroyMRec();
    call("DestroyMRec", {adUnitId});
}

}  // namespace game
