// The ads that stand still on the screen.

#include "game/Main.h"
#include "game/lib/InterAdMC.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Ad/AppLovinMax.h"
#include "game/system/Utils/PendingCallback.h"

namespace game {

// Banner and MRec

void AdManager::showBanner(bool& wish) {
    if (!showsAds()) return;
    // `wish` is the footer's or the header's own flag. It is set before the next line reads
    // `wishesHeader`, which stays true there even when the call came from `showFooter`.
    wish = true;
    mediation->setUseHeaderBanner(wishesHeader);
    // While the interstitial holds the MRec the wish is only noted; `unHideAllAds` shows the
    // banner once that place is cleared.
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
    if (targetObj) rectanPlace = targetObj->globalBounds();
    // The interstitial's place goes first; the screen's own is kept in `rectanPlace` for a later
    // `unHideAllAds`.
    mediation->showMRec(interRectanPlace.value_or(rectanPlace));
}

void AdManager::closeRectan() {
    wishesRectan = false;
    // Otherwise the MRec is in use by the interstitial, which hides it through
    // `closeInterAdRectan`.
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
    movesToFailedScene = false;  // Every scene change ends with this call.
    if (isOpenNetworkErrorPop()) return;
    // While the interstitial holds the MRec, no banner is brought back and the screen's own MRec
    // waits.
    if (interRectanPlace) return mediation->showMRec(*interRectanPlace);
    if (wishesFooter || wishesHeader) mediation->showBanner();
    if (wishesRectan) mediation->showMRec(rectanPlace);
}

// The in-house interstitial

void AdManager::useInterAdMC(InterAdHook interAdStartCallback, InterAdHook interAdEndCallback) {
    startHook = std::move(interAdStartCallback);
    endHook = std::move(interAdEndCallback);
    interAdMC = rt::make<InterAdMC>(*this);
    main->addChildAt(interAdMC, 0);
}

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
    // In the no-ad mode this returns false before the clip is touched. True means only that the
    // clip was told to show.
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

void AdManager::closeInterAdRectan() {
    // Clears only the interstitial's place; `wishesRectan` and `rectanPlace` are untouched, so the
    // next `unHideAllAds` can restore the screen's MRec.
    interRectanPlace.reset();
    mediation->hideMRec();
}

void AdManager::callInterAdStartCallback(bool isVideoAd, const std::string& interAdType) {
    if (startHook) startHook(isVideoAd, interAdType);
    // Stores a copy of the end hook with these arguments, so the end is reported like the start:
    // after a start with true and `ANY`, the end hook also gets true and `ANY`.
    if (endHook) endHookOfRunningAd = std::bind_front(endHook, isVideoAd, interAdType);
}

void AdManager::callInterAdEndCallback() {
    callOnce(endHookOfRunningAd);
}

}  // namespace game
