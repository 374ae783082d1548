#pragma once

#include "game/mc/result/StageResultBase.h"

namespace game {

/// The result screen's card for a clear ending.
class StageClear : public StageResultBase {
public:
    StageClear() : StageResultBase("StageClear") {}

    bool isTitleAtRest() const override { return titleMC->currentFrame() == titleMC->totalFrames() - 1; }
    void btnVisible() override { popIn({"_retryBtn", "_stageBtn", "_lineAtBtn", "_shareBtn"}); }
};

}  // namespace game
