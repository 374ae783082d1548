/*
 * Runs the result, hint and mini-game popups tick by tick and looks at what they show. For the
 * result popup, end() first plays a stage in Pro and then opens the popup, which takes its
 * stickers and scores from that run. Waits are counted in ticks, because the moment at which
 * buttons appear or begin to react is part of what is checked.
 */
#include "game/pop/ResultPop.h"

#include <gmock/gmock.h>

#include "game/lib/Pro.h"
#include "game/mc/Trophy.h"
#include "game/mc/sticker/StickerBox.h"
#include "game/pop/HintPop.h"
#include "game/pop/MiniGameAdPop.h"
#include "runtime/display/TextField.h"
#include "support/PopFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

// Stage numbers.
constexpr int CHIKOKU = 2, RALLY = 25, SECRET = 32;

// The result card is built anew for each run, and its parts are reached by their paths on the
// card.
class ResultPopTest : public PopFixture<ResultPop> {
protected:
    /// A run that earns a sticker on the way, if one is given, and reaches that ending.
    void end(int stageNo, const char* endTag, int stickerOnTheWay = 0) {
        pro().setStageSelectNo(stageNo);
        pro().stickerArrReset();
        pro().resetNewflg();
        // The sticker must come after the reset, which would drop it, and before the ending, which
        // awards what was earned.
        if (stickerOnTheWay > 0) pro().setStickerStatGameScene(stickerOnTheWay);
        pro().setEndFlg(endTag);
        build();
        pop->_set(endTag, 0);
        pop->_open();
    }

    // The card is the child added last to the dialog.
    rt::Clip& card() { return dynamic_cast<rt::Clip&>(*pop->child("_dialogMC")->children().back()); }
    bool shows(const char* path) { return card().child(path)->visible(); }
    std::string text(const char* path) { return card().child<rt::TextField>(path)->text(); }
    int frame(const char* path) { return card().child(path)->currentFrame(); }
    int ticksToButtons() {
        return tickUntil([this] { return shows("_retryBtn"); });
    }
};

TEST(ResultNames, AnEndingNamesItsPicture) {
    // The last number is a variant and is left out when it is 0. A clear ignores it, as the third
    // name shows.
    EXPECT_EQ(ResultPop::illustrationName("GACHA", "BAD2", 2), "BadMC_GACHA_2_2");
    EXPECT_EQ(ResultPop::illustrationName("GACHA", "BAD1", 0), "BadMC_GACHA_1");
    EXPECT_EQ(ResultPop::illustrationName("GACHA", "CLEAR1", 2), "ClearMC_GACHA_1");
}

TEST(ResultNames, ALongStickerNameIsCutByCharacters) {
    // Seven characters fit. From eight on, six are kept and an ellipsis follows. Counting bytes
    // would cut the Japanese letters apart.
    EXPECT_EQ(StickerAward::shortName("あいうえおかき"), "あいうえおかき");
    EXPECT_EQ(StickerAward::shortName("あいうえおかきく"), "あいうえおか…");
}

TEST_F(ResultPopTest, TheButtonsComeAFixedTimeAfterTheTitleRests) {
    // titleRest is the title frame on which it stops, and wait the number of ticks from there to
    // the buttons.
    const struct {
        int stageNo;
        const char* endTag;
        int titleRest;
        int wait;
    } cases[] = {{CHIKOKU, "CLEAR1", 32, 36}, {CHIKOKU, "BAD1", 25, 24}, {SECRET, "CLEAR1", 32, 72}};
    for (const auto& [stageNo, endTag, titleRest, wait] : cases) {
        SCOPED_TRACE(std::to_string(stageNo) + endTag);
        end(stageNo, endTag);
        const double startX = card().child("_stickerWakuMC")->x();
        tickUntil([&, last = titleRest] {
            // The sticker frame must stay hidden until the title has come to rest.
            EXPECT_FALSE(shows("_stickerWakuMC") && frame("_titleMC") < last);
            return frame("_titleMC") == last;
        });
        EXPECT_EQ(ticksToButtons(), wait);

        tick(3);
        const bool hasStickers = stageNo != SECRET;
        EXPECT_EQ(shows("stickerBox"), hasStickers);
        EXPECT_EQ(shows("_stickerWakuMC"), hasStickers);
        // Within these ticks the frame slides 356 to the left. The secret stage has no stickers,
        // so its frame stays where it was.
        EXPECT_EQ(startX - card().child("_stickerWakuMC")->x(), hasStickers ? 356 : 0);
    }
}

TEST_F(ResultPopTest, ANewStickerComesFirstAndIsMarked) {
    // This run earns sticker 2, so in the next one the sticker on the way is an old one and just
    // sticker 3 is new.
    end(CHIKOKU, "BAD1");
    end(CHIKOKU, "BAD2", 1);
    ticksToButtons();
    EXPECT_THAT(StickerAward().resultStickerArr, ElementsAre(3, 2));
    EXPECT_EQ(text("_stickerWakuMC._stickerName._stickerNameText"),
              StickerAward::shortName(main().tables->getStickerName(3)));
    EXPECT_EQ(text("_stickerWakuMC._noTxt"), "No.003");
    EXPECT_EQ(frame("_stickerWakuMC._wakuOpneMC"), main().tables->getStickerRarity(3));
    EXPECT_TRUE(shows("_stickerWakuMC._newMarkMC"));
    EXPECT_TRUE(shows("_stickerWakuMC._stickerNumMC"));
    EXPECT_EQ(text("_stickerWakuMC._stickerNumMC._numTxt"), "2");
    // Slots 1 to 3 stand for stickers 2 to 4 of this stage. One is still missing, which the
    // counter below repeats.
    EXPECT_EQ(frame("stickerBox.sticker_boxon.sticker1"), StickerBox::FRAME_HELD);
    EXPECT_EQ(frame("stickerBox.sticker_boxon.sticker2"), StickerBox::FRAME_NEW);
    EXPECT_EQ(frame("stickerBox.sticker_boxon.sticker3"), StickerBox::FRAME_EMPTY);
    EXPECT_EQ(frame("stickerBox.stickerNokori.num"), 1);

    pro().isStickerFlg = Pro::SETTING_OFF;
    // The same run again brings nothing new: the stickers return to number order and the mark is
    // gone.
    end(CHIKOKU, "BAD2", 1);
    ticksToButtons();
    EXPECT_THAT(StickerAward().resultStickerArr, ElementsAre(2, 3));
    EXPECT_FALSE(shows("_stickerWakuMC._newMarkMC"));
    EXPECT_FALSE(shows("_stickerWakuMC._stickerName"));
}

TEST_F(ResultPopTest, TheMiniGameShowsItsScoreAndTrophy) {
    const struct {
        int score;
        const char* endTag;
        const char* scoreText;
        const char* bestText;
        int trophyNo;
    } cases[] = {
        {15, "CLEAR1", "15", "BEST 15", 1},
        {4, "BAD1", "4", "BEST 15", -1},
        {12345, "CLEAR1", "9999", "BEST 9999", 3},
    };
    for (const auto& [score, endTag, scoreText, bestText, trophyNo] : cases) {
        // The score of the run is set and offered as a best score. The 4 leaves the best at 15,
        // and 12345 is shown as 9999 in both texts.
        pro().updateMinigameBestScore(pro().currentMinigameScore = score);
        end(RALLY, endTag);
        ticksToButtons();
        EXPECT_TRUE(shows("_score"));
        EXPECT_EQ(text("_score.scoreText"), scoreText);
        EXPECT_EQ(text("_score.bestText"), bestText);
        const auto trophy = card().findChild<Trophy>("_trophy.mc");
        // The trophy may be absent, hidden or without a picture; each of these counts as -1.
        EXPECT_EQ(trophy && trophy->isShown() && trophy->width() > 0 ? trophy->dispNo : -1, trophyNo);
    }

    // The last mini-game score is still set, yet another stage must show neither score nor trophy.
    end(CHIKOKU, "CLEAR1");
    ticksToButtons();
    EXPECT_FALSE(shows("_score") || shows("_trophy"));
}

TEST_F(ResultPopTest, AMissingPictureLeavesAnEmptyHolder) {
    // This ending has no picture, which must leave the card usable and its holder empty.
    end(CHIKOKU, "BAD9");
    ticksToButtons();
    EXPECT_EQ(card().child("_shMC")->numChildren(), 0);
}

using HintPopTest = PopFixture<HintPop>;

TEST_F(HintPopTest, EveryStageShowsAllItsHintsWhole) {
    build();
    for (int stageNo = 1; stageNo <= SECRET; ++stageNo) {
        // The popup is built once and reopened, so each opening has to replace the hints of the
        // stage before.
        pro().setStageSelectNo(stageNo);
        pop->_open();
        const std::string tag = main().tables->getStageTag(stageNo);
        for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) {
            SCOPED_TRACE(tag + std::to_string(hintNo));
            const auto slot = pop->child("_dialogMC._hint" + std::to_string(hintNo) + "Btn");
            // Slots beyond the stage's number of hints must be hidden, not left empty.
            ASSERT_EQ(slot->visible(), hintNo <= main().tables->getHintNum(tag));
            if (!slot->visible()) continue;
            const auto hint = slot->child<rt::TextField>("_hintTxt");
            EXPECT_EQ(hint->text(), main().tables->getHintContent(tag, hintNo));
            EXPECT_FALSE(hint->overflows());
        }
    }
}

class MiniGameAdPopTest : public PopFixture<MiniGameAdPop> {
protected:
    MiniGameAdPopTest() {
        build();
        // Counts how often the popup reports that the game is over; a continue must not add to it.
        pop->setCallBackFunction([this] { ++endings; });
    }
    void press(const std::string& button) { tap(*pop->child("_dialogMC." + button)); }

    int endings = 0;
};

TEST_F(MiniGameAdPopTest, AContinueClosesWithoutAnEndingAndIsOfferedAgain) {
    for (int run = 0; run < 2; ++run) {
        pop->_open();
        tick(6);
        press("_adBtn");
        EXPECT_EQ(pop->adFlg, 0) << "the press waits for the end of the opening";
        // The early press is kept and takes effect without a second one once the popup has
        // finished opening.
        tickUntil([this] { return pop->adFlg > 0; }, 20);

        pop->changeAdBtnEnabled(false);
        // The second run proves that this way of closing leaves the popup ready to offer and
        // accept a continue again.
        pop->dogaCloseCommon();
        waitForRest();
        EXPECT_FALSE(pop->visible());
    }
    EXPECT_EQ(endings, 0);
}

TEST_F(MiniGameAdPopTest, NoContinueFollowsTheStop) {
    pop->_open();
    waitForRest();
    press("_closeBtn");
    // The stop was chosen first, so this press must be ignored, both now and after the popup is
    // opened again.
    press("_adBtn");
    tick(30);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(pop->adFlg, 0);

    pop->_open();
    tick(30);
    EXPECT_EQ(pop->adFlg, 0);
}

}  // namespace
}  // namespace game
