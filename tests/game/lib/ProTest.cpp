/*
 * Plays through the game's progress without any scenes: stages, stickers, prompts, scores and
 * saving. A run is made of enter(), which selects a stage and clears the results of the last run,
 * and an ending, which changes the stage and awards stickers. Progress lives in Pro and reaches
 * the save data through save() or _loop(), while hints and settings are written at once. restart()
 * then shows what was really stored.
 */
#include "game/lib/Pro.h"

#include <gmock/gmock.h>

#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FINAL_STAGE = 31;
constexpr int SECRET_STAGE = 32;

class ProTest : public GameFixture {
protected:
    Pro& pro() { return *main().pro; }
    SaveData& data() { return main().so->data; }

    /// One digit for each stage.
    std::string states() {
        // In these strings 0 is a closed stage, 1 one waiting to be opened, 2 an open one, 3 one
        // that was played without a clear and 4 a cleared one. 5 can be reached just from 4. The
        // tutorial stage starts at 3.
        std::string digits;
        for (int stageNo = 1; stageNo <= SECRET_STAGE; ++stageNo) {
            digits += std::to_string(pro().checkStageStat(stageNo));
        }
        return digits;
    }

    void enter(int stageNo) {
        // Without the two resets, stickers and the new mark of the previous run would leak into
        // this one.
        pro().setStageSelectNo(stageNo);
        pro().stickerArrReset();
        pro().resetNewflg();
    }

    void play(int stageNo, const std::string& ending) {
        enter(stageNo);
        pro().setEndFlg(ending);
    }

    void clearUpTo(int lastStage) {
        for (int stageNo = 1; stageNo <= lastStage; ++stageNo) play(stageNo, "CLEAR1");
    }

    void finishFinalStage() {
        enter(FINAL_STAGE);
        // The final stage ends through its own call and takes no ending tag.
        pro().setLastEndFlg();
    }

    /// Plays bad endings in sticker order. Every clear sticker must be held already.
    void collectUpTo(int count) {
        // Sticker 3 is the second of stage 2, so it is earned there with BAD2. A sticker already
        // held leaves the count as it is and the loop goes on to the next.
        for (int stickerNo = 1; pro().getStickerGetMAX() < count; ++stickerNo) {
            play(main().tables->getStickerStageNo(stickerNo),
                 "BAD" + std::to_string(pro().getStickerLocal(stickerNo)));
        }
    }
};

TEST_F(ProTest, TheFirstStartOpensFiveStagesAndTheTutorialASixth) {
    EXPECT_EQ(states(), "32222" + std::string(27, '0'));
    EXPECT_EQ(pro().getStickerGetMAX(), 1);
    EXPECT_EQ(pro().getStickerStat(1), Tables::STICKER_STEP_KAIHO);
    EXPECT_EQ(pro().getLastStageNo(), 1);
    EXPECT_TRUE(pro().getTutorialFlg());

    enter(1);
    pro().tutorialEnd();
    EXPECT_FALSE(pro().getTutorialFlg());
    EXPECT_FALSE(pro().getNewflg());
    // The call counts for stage 1 alone. From stage 2 it changes nothing, so stage 6 stays the one
    // stage added.
    enter(2);
    pro().tutorialEnd();
    EXPECT_EQ(states(), "432221" + std::string(26, '0'));
}

TEST_F(ProTest, AStageMakesOnlyItsLegalMoves) {
    // The entry for each state lists the states it may move to, itself included. From 0 a stage
    // can get to 1 but not straight to 2.
    const std::string reachable[] = {"01", "123", "23", "34", "45", "5"};
    for (int from = 0; from <= 5; ++from) {
        for (int to = 0; to <= 5; ++to) {
            data()["stageStatArr"][9] = from;
            // The starting state is written into the save data and loaded by a separate Pro,
            // because changeStageStat would refuse to set up some of these states.
            Pro loaded(main());
            loaded.addToPlayData();
            loaded.changeStageStat(9, to);
            const bool legal = reachable[from].find(std::to_string(to)) != std::string::npos;
            EXPECT_EQ(loaded.checkStageStat(9), legal ? to : from) << from << " to " << to;
        }
    }
}

TEST_F(ProTest, OnlyAFirstClearOpensAStage) {
    play(3, "CLEAR1");
    EXPECT_EQ(pro().getInterClearFlg(), 1);
    EXPECT_THAT(pro().RESULT_NEW_STICKER_ARR, ElementsAre(8));
    play(3, "CLEAR1");
    EXPECT_THAT(pro().RESULT_STICKER_ARR, ElementsAre(8));
    EXPECT_THAT(pro().RESULT_NEW_STICKER_ARR, IsEmpty());
    EXPECT_FALSE(pro().getNewflg());
    play(2, "BAD1");
    // Stage 9 is still closed. A clear there is no legal move, so it stays at 0 and opens nothing,
    // just as the repeated clear and the bad ending did.
    play(9, "CLEAR1");
    EXPECT_EQ(states(), "334221" + std::string(26, '0'));
}

TEST_F(ProTest, AnEndingAwardsItsSticker) {
    // Stage 2 has stickers 2 to 4; stage 17 has 67 to 72.
    const std::tuple<int, const char*, std::vector<int>> cases[] = {
        {17, "BAD3", {69}}, {17, "BAD7", {71}}, {17, "CLEAR1", {72}},         {17, "BAD0", {}},
        {17, "OTHER1", {}}, {2, "BAD4", {}},    {SECRET_STAGE, "CLEAR1", {}},
    };
    for (const auto& [stageNo, ending, stickers] : cases) {
        const int before = pro().getStickerGetMAX();
        play(stageNo, ending);
        EXPECT_EQ(pro().RESULT_NEW_STICKER_ARR, stickers) << ending;
        EXPECT_EQ(pro().getStickerGetMAX() - before, std::ssize(stickers)) << ending;
    }
    // The list names the stickers still missing, after a leading 0 that makes it count from 1. Of
    // 67 to 72, the cases above earned 69, 71 and 72.
    EXPECT_THAT(pro().getStageSticker(17), ElementsAre(0, 67, 68, 70));
    EXPECT_THAT(pro().getStageSticker(1), ElementsAre(0));
}

TEST_F(ProTest, AStickerEarnedInPlayIsKeptOnlyByReachingAnEnding) {
    enter(28);
    pro().setStickerStatGameScene(5);
    // play() enters the stage anew and so drops the sticker earned before the first run reached an
    // ending.
    play(28, "BAD1");
    EXPECT_EQ(pro().getStickerStatLocal(28, 5), Tables::STICKER_STEP_MIKAIHO);

    enter(28);
    pro().setStickerStatGameScene(5);
    pro().setStickerStatGameScene(5);
    pro().setEndFlg("BAD2");
    // The result is in sticker order, not in the order of earning, and the sticker earned twice is
    // listed once.
    EXPECT_THAT(pro().RESULT_NEW_STICKER_ARR,
                ElementsAre(pro().getStickerSeiriNo(28, 2), pro().getStickerSeiriNo(28, 5)));
    EXPECT_EQ(pro().getStickerStatLocal(28, 5), Tables::STICKER_STEP_KAIHO);
}

TEST_F(ProTest, TheWholeGameLeadsToTheCertificate) {
    clearUpTo(29);
    // Five stages are open at first and each first clear adds one, so stage 30 comes with the
    // 25th. Clears 26 to 29 add nothing, because stage 31 waits until all thirty are cleared.
    EXPECT_EQ(states(), std::string(29, '4') + "100");
    play(30, "CLEAR1");
    EXPECT_EQ(states(), std::string(30, '4') + "10");
    EXPECT_EQ(pro().getStickerYudoTiming(), Pro::YUDO_NONE);

    finishFinalStage();
    collectUpTo(99);
    EXPECT_EQ(states(), std::string(31, '4') + "0");
    EXPECT_EQ(pro().getStickerYudoTiming(), Pro::YUDO_COLLECT_MORE);
    pro().setStickerYudoFlg(Pro::PROMPT_SEEN_ONCE);
    EXPECT_EQ(pro().getStickerYudoTiming(), Pro::YUDO_NONE);

    collectUpTo(100);
    // The hundredth sticker opens the secret stage once the final stage is finished. Its prompt
    // appears although the earlier one was already marked as seen.
    EXPECT_EQ(pro().checkStageStat(SECRET_STAGE), Tables::STEP_KAIHO_TAIKI);
    EXPECT_EQ(pro().getStickerYudoTiming(), Pro::YUDO_SECRET_OPEN);
    pro().setStickerYudoFlg(Pro::PROMPT_DONE);
    EXPECT_EQ(pro().getStickerYudoTiming(), Pro::YUDO_NONE);

    collectUpTo(pro().getStickerMAX());
    // Holding every sticker is not enough; the secret stage must be cleared as well.
    EXPECT_FALSE(pro().checkStickerComp());
    play(SECRET_STAGE, "CLEAR1");
    EXPECT_TRUE(pro().checkStickerComp());

    // The first call puts the title mode back to 0. Later calls leave it alone, so the second pass
    // keeps its 1.
    for (const int titleModeAfter : {0, 1}) {
        pro().selectedTitleMode = 1;
        pro().finishCompletePop();
        EXPECT_EQ(pro().selectedTitleMode, titleModeAfter);
    }
}

TEST_F(ProTest, TheFinalStagesOwnStickerCanBeTheOneThatOpensTheSecret) {
    clearUpTo(30);
    collectUpTo(99);
    // Here the order is turned round: 99 stickers are held before the final stage, whose own
    // sticker makes the hundred and must open the secret stage in the same step.
    finishFinalStage();
    EXPECT_EQ(states(), std::string(31, '4') + "1");
    play(SECRET_STAGE, "CLEAR1");
    EXPECT_FALSE(pro().checkStickerComp());
}

TEST_F(ProTest, TheReviewIsAskedForFromTheFifthClearUntilAnswered) {
    clearUpTo(4);
    EXPECT_FALSE(pro().getReviewTiming());
    clearUpTo(5);
    EXPECT_TRUE(pro().getReviewTiming());
    for (const int expected : {Pro::PROMPT_SEEN_ONCE, Pro::PROMPT_DONE}) {
        // The same value is passed twice on purpose: the first call stores it, the second moves
        // the flag on to PROMPT_DONE.
        pro().setReviewFlg(Pro::PROMPT_SEEN_ONCE);
        EXPECT_EQ(pro().getReviewFlg(), expected);
        EXPECT_FALSE(pro().getReviewTiming());
    }
}

TEST_F(ProTest, TheBestScoreOnlyRisesAndEarnsTrophies) {
    EXPECT_TRUE(pro().updateMinigameBestScore(12));
    // Equalling the best score is not a new record.
    EXPECT_FALSE(pro().updateMinigameBestScore(12));
    EXPECT_FALSE(pro().updateMinigameBestScore(3));
    EXPECT_EQ(pro().getMinigameBestScore(), 12);
    for (const auto& [score, trophy] :
         {std::pair{9, -1}, {10, 0}, {14, 0}, {15, 1}, {24, 2}, {25, 3}, {100, 3}}) {
        EXPECT_EQ(Pro::getTrophyIndexByScore(score), trophy) << score;
    }
}

TEST_F(ProTest, TheDeferredSaveCarriesTheProgressOverARestart) {
    enter(1);
    pro().tutorialEnd();
    play(4, "BAD2");
    pro().updateMinigameBestScore(21);
    pro().setReviewFlg(Pro::PROMPT_SEEN_ONCE);
    pro().finishCompletePop();
    const std::string before = states();
    // The save data still shows the old value here, as changes wait for _loop(). A restart before
    // that call would lose them.
    EXPECT_EQ(data().get("tutorial").asInt(), 0);
    pro()._loop();

    restart();
    EXPECT_EQ(states(), before);
    EXPECT_FALSE(pro().getTutorialFlg());
    EXPECT_EQ(pro().getLastStageNo(), 4);
    EXPECT_THAT(pro().getStageSticker(4), ElementsAre(0, 9, 11, 12));
    EXPECT_EQ(pro().getMinigameBestScore(), 21);
    EXPECT_EQ(pro().getReviewFlg(), Pro::PROMPT_SEEN_ONCE);
    EXPECT_EQ(pro().completeFlg, 1);
}

TEST_F(ProTest, HintsAndSettingsAreSavedAtOnce) {
    pro().setHintKaihoFlg(3, 2);
    restart();
    EXPECT_EQ(pro().getHintKaihoFlg(3, 1), 0);
    EXPECT_EQ(pro().getHintKaihoFlg(3, 2), 1);

    // Sticker 1 is already held and must not fall back to the hint state. Sticker 6 gets its hint
    // but still counts as missing, so stage 3 lists it below.
    for (const int stickerNo : {0, 1, 6, 138}) pro().setStickerHintKaiho(stickerNo);
    restart();
    EXPECT_EQ(pro().getStickerStat(1), Tables::STICKER_STEP_KAIHO);
    EXPECT_EQ(pro().getStickerStat(6), Tables::STICKER_STEP_HINT_KAIHO);
    EXPECT_THAT(pro().getStageSticker(3), ElementsAre(0, 5, 6, 7, 8));

    pro().isBGMFlg = Pro::SETTING_OFF;
    pro().saveSettingData();
    restart();
    EXPECT_EQ(pro().isBGMFlg, Pro::SETTING_OFF);
    EXPECT_EQ(pro().isSEFlg, Pro::SETTING_ON);
    host.audio.define("BGM_MAIN", 30000);
    pro().playMainBgm();
    ASSERT_EQ(host.audio.playing().size(), 1u);
    // Switched-off music is started all the same, at zero gain.
    EXPECT_EQ(host.audio.playing()[0].gain, 0);
}

TEST_F(ProTest, AnOlderSaveGetsRowsForNewStagesAndDamagedRowsReadAsZero) {
    play(2, "CLEAR1");
    // Progress must be in the save data before it is damaged, or a later save would write over the
    // edits.
    pro().save();
    for (const int slot : {20, 21}) {
        // A cleared init flag marks a row as new, so both stages start again at 0 in spite of the
        // clear stored for them. Stage 21 is then opened from the stock, while 40, which is no
        // stage, stays there.
        data()["initDataFlgArr"][slot] = 0;
        data()["stageStatArr"][slot] = Tables::STEP_CLEAR;
    }
    data()["kaihoStageNoStock"] = std::vector{21, 40};
    data()["stickerKaihoArr"][1] = "junk";
    data()["hintKaihoArr"] = 7;
    data()["lastStageNo"] = 99;
    main().so->flush();

    restart();
    EXPECT_EQ(states(), "342221" + std::string(14, '0') + "1" + std::string(11, '0'));
    EXPECT_THAT(data().get("kaihoStageNoStock").asInts(), ElementsAre(40));
    // Two stickers were held before. The damaged row costs what it held and leaves the rest.
    EXPECT_EQ(pro().getStickerGetMAX(), 1);
    EXPECT_EQ(pro().getHintKaihoFlg(2, 1), 0);
    EXPECT_EQ(pro().getLastStageNo(), 1);
}

TEST_F(ProTest, DebugSavesNeedTheirSwitch) {
    pro().testAllKaiho();
    pro().testStickerKaiho(2);
    EXPECT_EQ(pro().getStickerGetMAX(), 1);

    pro().TEST_DEBUG = 1;
    pro().testAllKaiho();
    EXPECT_TRUE(pro().checkStickerComp());
    EXPECT_FALSE(pro().getTutorialFlg());
    pro().testLastStageEnshutsu();
    EXPECT_EQ(states(), std::string(30, '5') + "10");
    EXPECT_EQ(pro().getStickerGetMAX(), 96);
    pro().testTutorial();
    EXPECT_EQ(states(), "32222" + std::string(27, '0'));
    EXPECT_TRUE(pro().getTutorialFlg());
    pro().testStickerKaiho(2);
    EXPECT_EQ(pro().getStickerGetMAX(), 4);
}

TEST(ProText, FormatsStickerNumbersAndLineBreaks) {
    EXPECT_EQ(Pro::hoseiStickerNo(7), "No.007");
    EXPECT_EQ(Pro::hoseiStickerNo(1234), "No.1234");
    // Both the narrow and the wide @ become a carriage return, and the word "none" stands for an
    // empty text.
    EXPECT_EQ(Pro::kaigyo_henkan("あ@い＠う"), "あ\rい\rう");
    EXPECT_EQ(Pro::kaigyo_henkan("none"), "");
}

}  // namespace
}  // namespace game
