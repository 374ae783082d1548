/*
 * Plays one round of the rally stage up to a smash that is left unanswered, then checks the ending
 * and the score. The explanation has to be closed before the shuttle can be returned, and the
 * score is looked at twice, during the finish and after it.
 */
#include "game/lib/Pro.h"
#include "game/scene/GameScene.h"
#include "game/stage/STAGE_BASE.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using RallyStage = GameFixture;

// A walkthrough cannot branch on the lady's draw.
TEST_F(RallyStage, AMissedSmashHasItsOwnSceneAndTheScoreIsHandedInAfterIt) {
    finishSceneChange();
    main().pro->setStageSelectNo(25);
    main().pro->setRetryFlg(1);
    goTo(SceneClass::GameScene);
    const STAGE_BASE& stage = *dynamic_cast<GameScene&>(*main().sceneController->getStartScene()).stage();

    tickUntil([&] { return stage.child("setumeiPop")->currentLabel() == "OPEN_END"; });
    tap(*stage.child("setumeiPop.mc.closeBtn"));
    int points = 0;
    // Counts the returned shuttles until the lady gets ready to smash. More than four returns
    // without a smash fail the test.
    for (; stage.child("game_ojo")->currentLabel() != "SMASH_TAIKI"; ++points) {
        ASSERT_LT(points, 4);
        tickUntil([&] { return stage.child("hane")->currentFrame() == 2; });
        tap(rt::Point{stage.child("hitButton")->x(), stage.child("hitButton")->y()});
    }

    tickUntil([&] { return stage.child("finishAnim")->visible(); });
    EXPECT_TRUE(stage.child("bad1Anim")->visible());
    EXPECT_FALSE(stage.child("bad2Anim")->visible());
    EXPECT_EQ(stage.badNo, 1);
    EXPECT_EQ(main().pro->currentMinigameScore, 0);
    tickUntil([&] { return !stage.child("finishAnim")->visible(); });
    EXPECT_EQ(main().pro->currentMinigameScore, points);
}

}  // namespace
}  // namespace game
