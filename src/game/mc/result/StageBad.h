#pragma once

#include "game/mc/result/StageResultBase.h"

namespace game {

/// The result screen's card for a bad ending.
class StageBad : public StageResultBase {
public:
    StageBad() : StageResultBase("StageBad") {}

    bool isTitleAtRest() const override { return titleMC->isOnLastFrame(); }
    void btnVisible() override { popIn({"_retryBtn", "_stageBtn", "_hintBtn"}); }
};

}  // namespace game
