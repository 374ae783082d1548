#include "game/stage/StageRegistry.h"

#include <map>

namespace game {

namespace {

const std::map<std::string_view, rt::Ref<STAGE_BASE> (*)()> STAGES = {
    {"TUTORIAL", makeTutorial},  // 1
    {"CHIKOKU", makeChikoku},    // 2
    {"KOKUBAN", makeKokuban},    // 3
    {"ROSE", makeRose},          // 4
    {"HAIRSET", makeHairset},    // 5
    {"MONEY", makeMoney},        // 6
    {"SANPO", makeSanpo},        // 7
    {"GACHA", makeGacha},        // 8
    {"RALLY", makeRally},        // 25
    {"LAST", makeLast},          // 31
};

}  // namespace

rt::Ref<STAGE_BASE> makeStage(std::string_view tag) {
    return hasStage(tag) ? STAGES.at(tag)() : nullptr;
}

bool hasStage(std::string_view tag) {
    return STAGES.contains(tag);
}

}  // namespace game
