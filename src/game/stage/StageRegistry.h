#pragma once

#include <string_view>

#include "game/stage/STAGE_BASE.h"

namespace game {

/// Builds the stage of that tag; null when there is none.
rt::Ref<STAGE_BASE> makeStage(std::string_view tag);
bool hasStage(std::string_view tag);

// Each stage's file defines its own.
rt::Ref<STAGE_BASE> makeTutorial();
rt::Ref<STAGE_BASE> makeChikoku();
rt::Ref<STAGE_BASE> makeHairset();
rt::Ref<STAGE_BASE> makeKokuban();
rt::Ref<STAGE_BASE> makeMoney();
rt::Ref<STAGE_BASE> makeRose();
rt::Ref<STAGE_BASE> makeSanpo();
rt::Ref<STAGE_BASE> makeGacha();
rt::Ref<STAGE_BASE> makeRally();
rt::Ref<STAGE_BASE> makeLast();

}  // namespace game
