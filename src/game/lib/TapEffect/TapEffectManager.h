#pragma once

#include <array>

#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"

namespace game {

class EffectMC;
class Main;

/// Shows a ripple, from a fixed pool, wherever the player taps.
class TapEffectManager {
public:
    static constexpr int TAP_EFFECT_MAX = 30;

    explicit TapEffectManager(bool enable = true);

    void effectEnable();
    void effectDisable();
    bool isEffectEnabled() const { return _isEffectEnabled; }
    void effectAllStop();

private:
    static constexpr int TAP_CLICK = 1;

    void playLoop();
    bool isScreenCovered() const;

    Main& main;
    std::array<rt::Ref<EffectMC>, TAP_EFFECT_MAX> ripples;
    int _tapFlg = 0;   ///< TAP_CLICK from a tap until the next tick.
    rt::Point tapPos;  ///< Of the latest tap.
    bool _isEffectEnabled = false;
    rt::Subscription ticked;
    rt::Subscription clicked;
};

}  // namespace game
