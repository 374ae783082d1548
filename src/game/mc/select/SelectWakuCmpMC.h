#pragma once

#include "game/mc/select/SelectWakuBaseMC.h"

namespace game {

/// The secret stage's card.
class SelectWakuCmpMC : public SelectWakuBaseMC {
public:
    SelectWakuCmpMC() : SelectWakuBaseMC("SelectWakuCmpMC") {}
};

}  // namespace game
