#pragma once

#include "game/mc/SelectWakuBaseMC.h"

namespace game {

/// The secret stage's card.
class SelectWakuCmpMC : public SelectWakuBaseMC {
public:
    SelectWakuCmpMC() : SelectWakuBaseMC("SelectWakuCmpMC") {}
};

}  // namespace game
