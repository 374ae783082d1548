/*
 * Offers the scenes one object for advertising and promotion calls, and holds the switch that lets
 * videos be skipped.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/system/Ad/Common/AdCodes.h"
#include "game/system/SceneAds.h"
#include "game/system/SystemBaseClass.h"

namespace rt {
// A declaration is enough here, because showRectan takes a pointer and does not look inside the
// object.
class DisplayObject;
}

namespace game {

/// Decides whether and how advertising and our own promotion appear.
class AdManager : public SystemBaseClass, public SceneAds {
public:
    AdManager() : SystemBaseClass("AdManager") {}

    // The inverse of isSinsaMode(): true while that mode is off.
    bool sinsaCheck() const { return !isSinsaMode(); }
    bool isVideoAdSkipMode() const { return skipsVideos; }
    // Without an argument this turns skipping on; pass false to turn it off again.
    void enableVideoAdSkipMode(bool enable = true) { skipsVideos = enable; }

    // TODO(ads): the bodies.
    void showJishaZengamen(bool /*force*/ = false) {}
    void closeJishaZengamen() {}
    bool isShownJishaZengamen() const { return false; }
    void showJishaWall() {}
    void closeJishaWall() {}
    bool isShownJishaWall() const { return false; }
    void showFooter() {}
    void closeFooter() {}
    void showRectan(const rt::DisplayObject* /*targetObj*/ = nullptr) {}
    void closeRectan() {}
    void setHouchiOn(bool /*on*/, int /*sec*/ = -1) {}
    void setChudanFukkiOn(bool /*on*/) {}
    void playRewardedAd(const std::string& /*eventName*/, VideoCallback /*videoFinishedCallback*/) {}

private:
    // Off until enableVideoAdSkipMode is called.
    bool skipsVideos = false;
};

}  // namespace game
