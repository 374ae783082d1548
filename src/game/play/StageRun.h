#pragma once

#include <string>

namespace rt {
class Clip;
}

namespace game {

class Main;
class STAGE_BASE;
struct StageQuirks;

/// One run of one stage, as the parts of the game screen see it.
struct StageRun {
    Main& main;
    rt::Clip& screen;
    STAGE_BASE& stage;
    const StageQuirks& quirks;
    int stgNo;
    std::string stgTag;
    bool isRetry;
};

}  // namespace game
