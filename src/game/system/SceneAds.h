#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/system/SceneClass.h"

namespace rt {
class Container;
}

namespace game {

/// What a scene change asks of the ad manager. The answers here are those of a game without any ads, on a
/// network that never fails; `AdManager` overrides them.
class SceneAds {
public:
    using VideoCallback = std::function<void(const std::string& result)>;

    virtual ~SceneAds() = default;

    virtual bool isNoAdMode() const { return true; }
    virtual bool isSinsaMode() const { return false; }
    virtual void addSceneChangeCnt() {}
    virtual void closeAllAdsAndJisha() {}
    virtual void hideAllAds() {}
    virtual void unHideAllAds() {}

    virtual bool isReadyInterstitial() const { return false; }
    virtual bool isPlayingInterstitial() const { return false; }
    virtual void playInterstitial(const std::string& /*eventName*/, VideoCallback /*finished*/,
                                  const std::string& /*interAdType*/) {}
    virtual bool isReadyInterAdRectan() const { return false; }
    virtual bool isShownInterAdMC() const { return false; }
    virtual bool showInterAdMC(const std::string& /*interAdType*/) { return false; }
    virtual void keepTopInterAdMC() {}
    virtual void callInterAdEndCallback() {}
    virtual void resetInterAdCondition() {}

    virtual bool isNetworkReachable() const { return true; }
    virtual bool isRegularNetworkCheck() const { return false; }
    virtual std::optional<SceneClass> failedSceneClass() const { return std::nullopt; }
    virtual bool transitioningFailedScene() const { return false; }
    virtual bool isOpenNetworkErrorPop() const { return false; }
    virtual void openNetworkErrorPop(rt::Container& /*parent*/, int /*x*/, int /*y*/) {}
};

}  // namespace game
