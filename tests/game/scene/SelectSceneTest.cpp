/*
 * Enters the stage select as if a given stage had just been played, then checks the page, cards
 * and footer. Pages are turned with real taps, and the checks wait until the turn is over, since
 * the helpers look for cards on the page that is visible. The last test builds a footer on its
 * own, without the scene.
 */
#include "game/scene/SelectScene.h"

#include "game/lib/Pro.h"
#include "game/mc/FooterMC.h"
#include "game/mc/select/PageBaseMC.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class SelectSceneTest : public GameFixture {
protected:
    SelectSceneTest() { finishSceneChange(); }

    /// Enters the select as after a play of that stage.
    void openAfter(int stageNo) {
        // The status and the selected stage are written before the change of scene, because the
        // select opens on that stage's page.
        main().pro->changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
        main().pro->setStageSelectNo(stageNo);
        goTo(SceneClass::SelectScene);
        settle();
    }
    void settle() {
        tickUntil([this] { return !scene().isBusy(); });
    }

    BaseScene& scene() { return *main().sceneController->getStartScene(); }
    rt::Ref<FooterMC> footer() { return scene().child<FooterMC>("footerMC"); }
    PageBaseMC& page(int number) {
        return dynamic_cast<PageBaseMC&>(*scene().childByName("page" + std::to_string(number)));
    }
    // Gives the first visible page, or 0 if there is none, so the answer is meaningful only when
    // no turn is running.
    int shownPage() {
        for (int number = 1; number <= SelectScene::PAGE_MAX; ++number) {
            if (page(number).visible()) return number;
        }
        return 0;
    }
    rt::Ref<rt::Clip> card(int wakuNo) {
        return page(shownPage()).child("_stageMC" + std::to_string(wakuNo));
    }
};

TEST_F(SelectSceneTest, OpensWithTheLastPlayedStageSelected) {
    struct Case {
        int stageNo, pageNo, wakuNo;
    };
    // Stages 1 to 30 lie five to a page, so 6 is the first card of page 2 and 30 the fifth of page
    // 6. Stages 31 and 32 each open a page of their own. The arrows vanish at the two ends, pages
    // 1 and 8.
    for (const Case c : {Case{1, 1, 1}, {5, 1, 5}, {6, 2, 1}, {30, 6, 5}, {31, 7, 1}, {32, 8, 1}}) {
        SCOPED_TRACE(c.stageNo);
        openAfter(c.stageNo);
        ASSERT_EQ(shownPage(), c.pageNo);
        EXPECT_TRUE(card(c.wakuNo)->child("_dialogMC.titleOn")->isShown());
        EXPECT_EQ(footer()->leftBtn->visible(), c.pageNo != 1);
        EXPECT_EQ(footer()->rightBtn->visible(), c.pageNo != 8);
    }
}

TEST_F(SelectSceneTest, DuringATurnOneMoreIsQueuedAndHeaderButtonsAreDropped) {
    openAfter(1);
    // The first press starts a turn, the second is queued and the third is lost, so page 1 leads
    // to page 3 and not to 4.
    for (int presses = 0; presses < 3; ++presses) tap(*footer()->rightBtn);
    tap(*scene().child("headerMC.titleButton"));
    settle();
    EXPECT_FALSE(main().sceneController->isChanging());
    EXPECT_EQ(shownPage(), 3);
}

TEST_F(SelectSceneTest, APressThatRollsOffThePageSelectsNothing) {
    openAfter(1);
    const rt::Point middle = card(2)->localToGlobal({});
    pointer().move(middle);
    pointer().press(middle);
    tick(2);
    // A card rests at a scale of 0.8 and shrinks to nine tenths of that while pressed, which is
    // 0.72.
    EXPECT_DOUBLE_EQ(card(2)->scaleX(), 0.8 * 0.9);

    pointer().move({320, 20});
    tick(2);
    // Coming back before letting go must not revive the press: leaving the page has already
    // cancelled it.
    pointer().move(middle);
    pointer().release(middle);
    tick(2);
    EXPECT_DOUBLE_EQ(card(2)->scaleX(), 0.8);
    EXPECT_FALSE(card(2)->child("_dialogMC.titleOn")->isShown());
}

TEST_F(SelectSceneTest, TheMiniGameShowsATrophyOnceClearedWithTenPoints) {
    const auto isTrophyShown = [this] {
        openAfter(25);
        return card(5)->child("_dialogMC.trophy")->isShown();
    };
    // Each step adds one condition: 9 points without a clear, a clear with 9, and then a clear
    // with 10. Only the last shows the trophy, so neither is enough alone.
    main().pro->updateMinigameBestScore(9);
    EXPECT_FALSE(isTrophyShown());
    main().pro->changeStageStat(25, Tables::STEP_CLEAR_TAIKI);
    EXPECT_FALSE(isTrophyShown());
    main().pro->updateMinigameBestScore(10);
    EXPECT_TRUE(isTrophyShown());
}

TEST_F(SelectSceneTest, FooterDotsStayCentredHoweverManyThereAre) {
    for (const int count : {1, 8, 14}) {
        const auto bar = rt::make<FooterMC>();
        bar->setPageDot(count, [](auto&) {});
        const auto xOf = [&](int dot) { return bar->childByName("_pageMC" + std::to_string(dot))->x(); };
        // Equal sums mean that the first and last dots are equally far from the middle between the
        // arrows. With one dot both terms are the same, so it must stand exactly in the middle.
        EXPECT_NEAR(xOf(1) + xOf(count), bar->leftBtn->x() + bar->rightBtn->x(), 0.01) << count;
        // Together with the symmetry above, this keeps even 14 dots between the two arrows.
        EXPECT_GT(xOf(1), bar->leftBtn->x()) << count;
    }
}

}  // namespace
}  // namespace game
