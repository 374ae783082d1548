#pragma once

#include <string_view>
#include <vector>

#include "game/stage/STAGE_BASE.h"

namespace game {

/// Builds the stage of that tag; null when there is none.
rt::Ref<STAGE_BASE> makeStage(std::string_view tag);
bool hasStage(std::string_view tag);
/// The tags of all stages, one for each file `STAGE_<TAG>.cpp`.
std::vector<std::string_view> stageTags();

}  // namespace game

/// The last line of a stage's file, outside its unnamed namespace: the build lists every file
/// `STAGE_<TAG>.cpp` and finds the stage through this.
#define REGISTER_STAGE(CLASS)           \
    namespace game {                    \
    rt::Ref<STAGE_BASE> make##CLASS() { \
        return rt::make<CLASS>();       \
    }                                   \
    }
