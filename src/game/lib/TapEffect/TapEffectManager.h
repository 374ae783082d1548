#pragma once

#include <array>
#include <optional>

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
    bool isEffectEnabled() const { return static_cast<bool>(ticked); }
    void effectAllStop();

private:
    void playLoop();
    bool isScreenCovered() const;

    Main& main;
    std::array<rt::Ref<EffectMC>, TAP_EFFECT_MAX> ripples;
    std::optional<rt::Point> tapPos;  ///< The last tap since the last tick.
    rt::Subscription ticked;
    rt::Subscription clicked;
};

}  // namespace game
