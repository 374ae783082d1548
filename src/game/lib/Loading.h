#pragma once

#include "game/system/Scene/BaseLoading.h"

namespace game {

/// The game's loading curtain, drawn around the middle of the stage.
class Loading : public BaseLoading {
public:
    Loading();
};

}  // namespace game
