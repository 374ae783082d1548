#pragma once

#include "game/system/Ad/BaseInterAdMC.h"

namespace game {

/// This game's still interstitial: one of the four butlers presents the ad.
class InterAdMC final : public BaseInterAdMC {
public:
    explicit InterAdMC(AdManager& owner);

private:
    void changeDispType(const std::string& interAdType) override;

    const rt::Ref<rt::Clip> sp = child("sp");  ///< Each frame is another decoration.
};

}  // namespace game
