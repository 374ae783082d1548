#pragma once

#include "game/mc/select/SelectWakuBaseMC.h"

namespace game {

/// The final stage's card.
class SelectWakuLstMC : public SelectWakuBaseMC {
public:
    SelectWakuLstMC() : SelectWakuBaseMC("SelectWakuLstMC") {}
};

}  // namespace game
