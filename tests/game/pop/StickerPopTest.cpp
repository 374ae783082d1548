/*
 * Opens the sticker popup on a chosen sticker and checks what its centre card, arrows and buttons
 * show and do. The list of stickers is set before opening, since the arrows walk through that
 * list. Most steps then wait for the popup to come to rest, but the slide test also counts ticks
 * to look inside a running slide.
 */
#include "game/pop/StickerPop.h"

#include "game/mc/sticker/StickerCard.h"
#include "support/PopFixture.h"

namespace game {
namespace {

// Stage 2 has the stickers 2 to 4, of which 3 is rare. Only sticker 1 is held at first.
class StickerPopTest : public PopFixture<StickerPop> {
protected:
    StickerPopTest() { build(); }

    void winStickersOfStage2() {
        pro().setStageSelectNo(2);
        for (const char* ending : {"BAD1", "BAD2"}) pro().setEndFlg(ending);
    }
    void open(int stickerNo) {
        pop->_open(stickerNo);
        waitForRest();
    }
    void finishSlide() {
        tickUntil([this] { return !pop->isBusy(); });
    }
    // Reads the number from the card on show, so a slide counts only once the centre card itself
    // has changed.
    int centreNo() { return pop->child<StickerCard>("_dialogMC.dialogCenter._wakuCenterMC")->getStickerNo(); }
};

TEST_F(StickerPopTest, SlidesThroughTheWonStickersWithTheirMarks) {
    winStickersOfStage2();
    // The first list gives the order of the slides, which need not be numeric: right of 3 comes 1,
    // then 2. The second names the stickers with the new mark, so 1 has none.
    pop->setStickerArr(std::vector{3, 1, 2}, {3, 2});
    open(3);
    EXPECT_TRUE(part("dialogCenter._wakuCenterMC._newMark")->isShown());
    EXPECT_TRUE(part("dialogCenter._wakuCenterMC._hikariMC")->isShown());
    EXPECT_FALSE(part("_leftBtn")->isShown());

    tapOn("_rightBtn");
    EXPECT_EQ(pop->moveNo, 1);
    EXPECT_EQ(part("dialogNext")->x(), 690);
    tapOn("_rightBtn");  // Two ticks into the slide, and dropped.
    tick(4);
    // The next dialog starts 690 to the right. With a seventh of that way left, one more tick ends
    // the slide.
    EXPECT_NEAR(part("dialogNext")->x(), 690.0 / 7, 1e-6);
    tick();
    EXPECT_FALSE(pop->isBusy());
    // Had the dropped tap been queued instead, these ticks would let a second slide begin and the
    // centre would move on from 1.
    tick(10);
    EXPECT_EQ(centreNo(), 1);
    EXPECT_FALSE(part("dialogCenter._wakuCenterMC._newMark")->isShown());
    EXPECT_FALSE(part("dialogCenter._wakuCenterMC._hikariMC")->isShown());

    tapOn("_rightBtn");
    finishSlide();
    EXPECT_TRUE(part("dialogCenter._wakuCenterMC._newMark")->isShown());
    EXPECT_FALSE(part("_rightBtn")->isShown());
    // Sticker 2 is the last of the list, so this tap must change nothing, and sharing then reports
    // 2.
    tapOn("_rightBtn");  // Where the arrow was.
    tapOn("_shareBtn");
    EXPECT_EQ(pop->openShareFlg, 2);
}

TEST_F(StickerPopTest, KeepsTheSecretsOfALockedStage) {
    pop->setStickerArr();
    open(pro().getStickerMAX());
    EXPECT_EQ(textOf("dialogCenter._wakuCenterHintMC._stageNo"), "< ステージ31 >");
    EXPECT_EQ(textOf("dialogCenter._wakuCenterHintMC._stageTxt"), "？？？");
    EXPECT_EQ(textOf("dialogCenter._wakuCenterHintMC._hintTxt"), "まだこのステージは開放されていません。");
    EXPECT_FALSE(part("_shareBtn")->isShown());
    tapOn("_gotoStickerBtn");
    EXPECT_FALSE(main().sceneController->isChanging());
    EXPECT_EQ(pop->getIsStat(), 1);
}

TEST_F(StickerPopTest, EntersAStageAsNewOnlyTheFirstTime) {
    pop->setStickerArr();
    open(4);
    for (const int newStageFlg : {1, 0}) {
        // The flag is cleared before each tap, so the 1 of the first pass cannot linger and make
        // the second look new.
        pro().setNewStageFlg(0);
        tapOn("_gotoStickerBtn");
        EXPECT_EQ(pro().getNewStageFlg(), newStageFlg);
        EXPECT_EQ(pro().getStageSelectNo(), 2);
        EXPECT_TRUE(main().sceneController->isChanging());
    }
}

}  // namespace
}  // namespace game
