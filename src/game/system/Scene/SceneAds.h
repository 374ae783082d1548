/*
 * Gives `SceneController` an abstract view of ads and network state, which it polls from tick to
 * tick to decide whether the curtain must stay closed.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/system/Scene/SceneClass.h"

namespace rt {
class Container;
}

namespace game {

/// What a scene change asks of the ad manager. `AdManager` documents the calls.
class SceneAds {
public:
    using VideoCallback = std::function<void(const std::string& result)>;

    virtual ~SceneAds() = default;

    virtual bool isNoAdMode() const = 0;
    virtual bool isSinsaMode() const = 0;
    virtual void addSceneChangeCnt() = 0;
    virtual void closeAllAdsAndJisha() = 0;
    virtual void hideAllAds() = 0;
    virtual void unHideAllAds() = 0;

    virtual bool isReadyInterstitial() const = 0;
    virtual bool isPlayingInterstitial() const = 0;
    // `finished` receives a result text; the controller compares it with the failed and timeout
    // codes to choose between a substitute ad and the end callback.
    virtual void playInterstitial(const std::string& eventName, VideoCallback finished,
                                  const std::string& interAdType) = 0;
    virtual bool isReadyInterAdRectan() const = 0;
    virtual bool isShownInterAdMC() const = 0;
    // The controller takes true as a reason to keep waiting, and false as leave to go on.
    virtual bool showInterAdMC(const std::string& interAdType) = 0;
    virtual void keepTopInterAdMC() = 0;
    virtual void callInterAdEndCallback() = 0;
    virtual void resetInterAdCondition() = 0;

    virtual bool isNetworkReachable() const = 0;
    virtual bool isRegularNetworkCheck() const = 0;
    // While this class is the target, the controller does not count the network as lost.
    virtual std::optional<SceneClass> failedSceneClass() const = 0;
    virtual bool transitioningFailedScene() const = 0;
    virtual bool isOpenNetworkErrorPop() const = 0;
    virtual void openNetworkErrorPop(rt::Container& parent, int x, int y) = 0;
};

}  // namespace game
