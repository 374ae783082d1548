/*
 * Maps each stage's tag to the function that builds it, by including one generated list twice:
 * first to declare the factories that the stage files define, then to fill the table.
 */
#include "game/stage/StageRegistry.h"

#include <map>

namespace game {

// The build writes one line `STAGE_ENTRY(TAG)` for each stage's file.
#define STAGE_ENTRY(TAG) rt::Ref<STAGE_BASE> makeSTAGE_##TAG();
#include "StageList.inc"
#undef STAGE_ENTRY

namespace {

const std::map<std::string_view, rt::Ref<STAGE_BASE> (*)()> STAGES = {
#define STAGE_ENTRY(TAG) {#TAG, makeSTAGE_##TAG},
#include "StageList.inc"
#undef STAGE_ENTRY
};

}  // namespace

rt::Ref<STAGE_BASE> makeStage(std::string_view tag) {
    // Testing first keeps `at` from throwing on an unknown tag.
    return hasStage(tag) ? STAGES.at(tag)() : nullptr;
}

bool hasStage(std::string_view tag) {
    return STAGES.contains(tag);
}

std::vector<std::string_view> stageTags() {
    std::vector<std::string_view> tags;
    for (const auto& [tag, make] : STAGES) tags.push_back(tag);
    return tags;
}

}  // namespace game
