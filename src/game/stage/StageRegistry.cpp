#include "game/stage/StageRegistry.h"

#include <map>

namespace game {

namespace {

const std::map<std::string_view, rt::Ref<STAGE_BASE> (*)()> STAGES = {
    {"TUTORIAL", makeTutorial}, {"CHIKOKU", makeChikoku}, {"KOKUBAN", makeKokuban},
    {"MONEY", makeMoney},       {"RALLY", makeRally},     {"TUTORIAL", makeTutorial},
    {"CHIKOKU", makeChikoku},   {"KOKUBAN", makeKokuban}, {"ROSE", makeRose},
    {"RALLY", makeRally},
};

}  // namespace

rt::Ref<STAGE_BASE> makeStage(std::string_view tag) {
    return hasStage(tag) ? STAGES.at(tag)() : nullptr;
}

bool hasStage(std::string_view tag) {
    return STAGES.contains(tag);
}

}  // namespace game
