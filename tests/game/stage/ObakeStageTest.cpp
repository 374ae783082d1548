#include <string>

#include "game/lib/Pro.h"
#include "game/scene/GameScene.h"
#include "game/stage/STAGE_BASE.h"
#include "support/GameFixture.h"

namespace game {
namespace {

/// When and where the wisps of the haunted house are made, which a walkthrough cannot measure. The stage's
/// ticks are read off the first wisp, which is placed at x -190 at the start and drifts 4 units a tick.
class ObakeStage : public GameFixture {
protected:
    static constexpr int STAGE_NO = 10;

    STAGE_BASE& enter(bool isRetry) {
        finishSceneChange();
        main().pro->setStageSelectNo(STAGE_NO);
        main().pro->setRetryFlg(isRetry ? 1 : 0);
        goTo(SceneClass::GameScene);
        return *dynamic_cast<GameScene&>(*main().sceneController->getStartScene()).stage();
    }

    /// The wisp made as the n-th, counting from 0, or null when it is not about.
    static rt::Ref<rt::Clip> wisp(const STAGE_BASE& stage, int n) {
        return std::dynamic_pointer_cast<rt::Clip>(stage.childByName("hitodama_" + std::to_string(n)));
    }
    static bool isPink(const STAGE_BASE& stage, int n) {
        return wisp(stage, n)->child("hitodama.rare")->visible();
    }

    /// Ticks until the n-th wisp is made.
    void waitForWisp(const STAGE_BASE& stage, int n) {
        tickUntil([&] { return wisp(stage, n) != nullptr; }, 1000);
    }

    /// Where a wisp made at the start of the stage tick `made` is at the end of stage tick `now`.
    static double driftedX(int made, int now) { return -190 + 4 * (now - made + 1); }
};

TEST_F(ObakeStage, OnARetryThePinkWispComesAtOnceAndAgainAfterTheFirstHasGone) {
    const STAGE_BASE& stage = enter(true);
    waitForWisp(stage, 8);
    EXPECT_EQ(wisp(stage, 0)->x(), driftedX(1, 36));
    EXPECT_EQ(wisp(stage, 8)->x(), driftedX(36, 36));
    EXPECT_EQ(wisp(stage, 8)->y(), 200);
    EXPECT_TRUE(isPink(stage, 8));

    waitForWisp(stage, 16);
    EXPECT_EQ(wisp(stage, 9)->x(), driftedX(72, 324));
    EXPECT_EQ(wisp(stage, 8), nullptr);
    for (int n = 9; n < 16; ++n) EXPECT_FALSE(isPink(stage, n)) << n;
    EXPECT_TRUE(isPink(stage, 16));
}

TEST_F(ObakeStage, OnAFirstPlayTheNinthWispMadeIsTheFirstPinkOne) {
    const STAGE_BASE& stage = enter(false);
    waitForWisp(stage, 8);
    EXPECT_EQ(wisp(stage, 0)->x(), driftedX(1, 36));
    EXPECT_FALSE(isPink(stage, 8));

    waitForWisp(stage, 16);
    EXPECT_EQ(wisp(stage, 9)->x(), driftedX(72, 324));
    for (int n = 9; n < 16; ++n) EXPECT_FALSE(isPink(stage, n)) << n;
    EXPECT_TRUE(isPink(stage, 16));
    EXPECT_EQ(stage._step, STAGE_BASE::STEP_GAME);
}

TEST_F(ObakeStage, APauseHoldsTheWispsStill) {
    STAGE_BASE& stage = enter(true);
    stage.mcAllStop();
    tick();
    const rt::Ref<rt::Clip> still = wisp(stage, 3);
    const double x = still->x();
    const int frame = still->child("hitodama")->currentFrame();
    tick(24);
    EXPECT_EQ(still->x(), x);
    EXPECT_EQ(still->child("hitodama")->currentFrame(), frame);

    stage.mcMove();
    tick(2);
    EXPECT_GT(still->x(), x);
    EXPECT_NE(still->child("hitodama")->currentFrame(), frame);
}

}  // namespace
}  // namespace game
