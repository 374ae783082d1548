#include <algorithm>
#include <array>
#include <vector>

#include "game/GameScene.h"
#include "game/lib/Pro.h"
#include "game/stage/STAGE_BASE.h"
#include "support/GameFixture.h"

namespace game {
namespace {

/// How the cursor of a command window nods, which a walkthrough cannot see.
class RpgStage : public GameFixture {
protected:
    static constexpr int STAGE_NO = 23;

    STAGE_BASE& enterOnRetry() {
        finishSceneChange();
        main().pro->setStageSelectNo(STAGE_NO);
        main().pro->setRetryFlg(1);
        goTo(SceneClass::GameScene);
        STAGE_BASE& stage = *dynamic_cast<GameScene&>(*main().sceneController->getStartScene()).stage();
        tickUntil([&] { return stage._step == STAGE_BASE::STEP_GAME; });
        return stage;
    }
};

TEST_F(RpgStage, TheCursorNodsTowardsItsCommandOnAnElevenFrameCycle) {
    STAGE_BASE& stage = enterOnRetry();
    const auto icon = stage.child("idle_cmd_action.idle_cmd_action_icon");
    ASSERT_TRUE(stage.child("idle_cmd_action")->visible());
    std::vector<double> offsets;
    double rest = icon->x();
    for (int n = 0; n < 33; ++n) {
        tick();
        offsets.push_back(icon->x());
        rest = std::max(rest, icon->x());
    }
    for (double& x : offsets) x -= rest;
    constexpr std::array<double, 11> nod{0, -2, -4, -5, -5, -5, -5, -5, -4, -2, 0};
    // The cycle may start anywhere, as the stage has ticked while it came in.
    bool isNod = false;
    for (std::size_t start = 0; start < nod.size() && !isNod; ++start) {
        isNod = true;
        for (std::size_t n = 0; n < offsets.size(); ++n) isNod = isNod && offsets[n] == nod[(start + n) % nod.size()];
    }
    EXPECT_TRUE(isNod) << ::testing::PrintToString(offsets);
}

}  // namespace
}  // namespace game
