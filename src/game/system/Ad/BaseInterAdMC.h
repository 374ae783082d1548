#pragma once

#include "corvale/core/BaseClipClass.h"

namespace game {

class AdManager;
class Main;

/// The behaviour of our own still interstitial: a frame around an MRec that mutes the game while it is up.
/// It can also show itself when the player has been idle.
class BaseInterAdMC : public corvale::BaseClipClass {
public:
    void show(const std::string& interAdType);
    void close();
    bool isShown() const { return shown; }
    bool isReadyAd() const;
    void keepTop();

    /// Switches the idle check. Without ads it never runs, whatever `isEnabledHouchi` says.
    void setHouchi(bool on, int sec = -1);
    bool isEnabledHouchi() const { return houchiOn; }
    void resetHouchiTime() { idleFrames = 0; }
    void setChudanFukki(bool on) { chudanFukkiOn = on; }
    bool isEnabledChudanFukki() const { return chudanFukkiOn; }

protected:
    BaseInterAdMC(Symbol symbol, AdManager& owner);

    void setup(rt::Ref<rt::DisplayObject> adDummy, rt::Clip& closeButton, int defaultHouchiSec = 60);
    /// Dresses the clip for one showing.
    virtual void changeDispType(const std::string& interAdType) = 0;

private:
    void countIdleFrame();

    Main& main;
    AdManager& adManager;
    rt::Ref<rt::DisplayObject> placeholder;  ///< The MRec is centred on it.
    bool shown = false;
    bool houchiOn = false;
    bool chudanFukkiOn = false;
    int idleFrames = 0;
    int idleFrameLimit = 0;
    rt::Point lastPointer;
    rt::Subscription closeReleased;
    std::vector<rt::Subscription> idleListeners;
};

}  // namespace game
