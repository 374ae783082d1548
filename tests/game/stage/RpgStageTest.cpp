#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "game/lib/Pro.h"
#include "game/scene/GameScene.h"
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
    // Towards the command, on the left, and back to where it rests, in every cycle alike.
    constexpr std::size_t CYCLE = 11;
    const auto [nearest, furthest] = std::ranges::minmax(offsets);
    EXPECT_EQ(furthest, 0);
    EXPECT_LT(nearest, 0);
    for (std::size_t n = CYCLE; n < offsets.size(); ++n) EXPECT_EQ(offsets[n], offsets[n - CYCLE]) << n;
    const auto firstCycle = std::span(offsets).first(CYCLE);
    EXPECT_TRUE(std::ranges::count(firstCycle, 0.0) > 0) << "it rests once a cycle";
    for (std::size_t period = 1; period < CYCLE; ++period) {
        bool repeats = true;
        for (std::size_t n = period; n < offsets.size(); ++n) repeats = repeats && offsets[n] == offsets[n - period];
        EXPECT_FALSE(repeats) << "a shorter cycle of " << period << ": " << ::testing::PrintToString(offsets);
    }
}

/// The endings type their "MSG…" labels and wait for each to be typed: a label that repeats the text before
/// it is never typed and leaves its clip frozen, and a label where the clip rests or on the frame that it
/// waits on is lost.
TEST_F(RpgStage, EveryMessageOfTheEndingsIsTypedAndLetsItsClipGoOn) {
    STAGE_BASE& stage = enterOnRetry();
    const std::string nothing = "しかし なにも おこらなかった";
    for (const char* name : {"bad1Anim", "bad2Anim", "bad2Anim_no_tsue", "bad3Anim", "bad4Anim", "clearAnim"}) {
        const auto clip = stage.child(name);
        const int last = clip->totalFrames();
        // The attack types its first message in code; any ending may come after the potion's messages.
        std::string before = std::string(name) == "bad1Anim" ? "ブルーの　こうげき！" : nothing;
        bool isWaiting = false, hasClosed = false;
        for (int frame = 1; frame <= last; ++frame) {
            clip->gotoAndStop(frame);
            const std::string label = clip->currentLabel();
            EXPECT_FALSE(isWaiting && !label.empty()) << name << ": a label on frame " << frame;
            isWaiting = false;
            if (label == "END_MSG") {
                EXPECT_LT(frame, last) << name;
                hasClosed = true;
            } else if (label.find("MSG") != std::string::npos) {
                EXPECT_LT(frame, last - 1) << name;
                const std::string text = std::string(label).erase(label.find("MSG"), 3);
                EXPECT_NE(text, before) << name << " on frame " << frame;
                EXPECT_NE(text, nothing) << name << " on frame " << frame;
                before = text;
                isWaiting = true;
            }
        }
        EXPECT_TRUE(hasClosed) << name;
    }
    const auto goblins = stage.child("anim_gobrin");
    EXPECT_LT(goblins->frameOf("GOBRIN_REMOVE"), goblins->totalFrames() - 1);
    EXPECT_GT(stage.child("anim_blue_item_use")->frameOf("NEXT_MSG"), 1);
}

}  // namespace
}  // namespace game
