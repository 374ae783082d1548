// The watch on the network that ads need, and the dialog for when it is lost.

#include "corvale/pop/DefaultNetworkErrorPop.h"
#include "game/Main.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Ad/Common/NetworkWatcher.h"
#include "game/system/Scene/SceneController.h"
#include "runtime/Player.h"

namespace game {

using corvale::DefaultNetworkErrorPop;

namespace {

constexpr int NETWORK_RETRY_MS = 5000;

}  // namespace

void AdManager::setNetworkWatcher(bool isRegularNetworkCheck, SceneClass failedSceneClass,
                                  unsigned intervalSec) {
    // The dialog is built before the test for ads, so it can open in the no-ad mode too; only the
    // regular check and the failed scene are left unset there.
    networkErrorPop = rt::make<DefaultNetworkErrorPop>();
    networkErrorPop->addOnRetryFunction(
        DefaultNetworkErrorPop::makeFunction(lifetime.guard([this] { retryNetwork(); })));
    networkErrorPop->addOnCloseFunction(
        DefaultNetworkErrorPop::makeFunction(lifetime.guard([this] { onNetworkErrorPopClosed(); })));
    if (!showsAds()) {
        networkWatcher = std::make_unique<DummyNetworkWatcher>();
        return;
    }
    networkWatcher = std::make_unique<NetworkWatcher>(intervalSec);
    checksRegularly = isRegularNetworkCheck;
    failedScene = failedSceneClass;
}

bool AdManager::isNetworkReachable() const {
    // Under review, or in any language but "ja", the network counts as reachable whatever the
    // watcher says.
    return networkWatcher->isNetworkReachable() || sinsaMode || language != "ja";
}

bool AdManager::isOpenNetworkErrorPop() const {
    return networkErrorPop && networkErrorPop->isOpen();
}

void AdManager::openNetworkErrorPop(rt::Container& mc_scene, int x, int y) {
    if (!networkErrorPop || networkErrorPop->isOpen()) return;
    closeJishaZengamen();
    closeJishaWall();
    disableInterAdMC();
    // Hiding comes after the two closings, because the callbacks set on the promotion and the wall
    // call `unHideAllAds`. The wishes survive and take effect again when the dialog closes.
    hideAllAds();
    mc_scene.addChild(networkErrorPop);
    networkErrorPop->open(x, y);
}

void AdManager::retryNetwork() {
    networkWatcher->checkConnection();
    // The outcome is read five seconds after the check was asked for, from what the watcher says
    // by then.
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
    unHideAllAds();
    // Set after `unHideAllAds`, which clears this flag; the other way round, the move to the
    // failed scene would go unmarked.
    movesToFailedScene = failedScene && !isNetworkReachable();
    if (movesToFailedScene) main->sceneController->toScene(*failedScene);
}

}  // namespace game
