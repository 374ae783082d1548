/*
 * Loads the game's data tables through the real start of the game and checks them in two ways. The
 * shipped files are walked in full for counts, order and texts that fit their boxes. Small files
 * put in their place then pin how columns, line breaks, odd rows and missing files are read. The
 * edits must be set before start(), since that is when the tables are loaded.
 */
#include "game/Tables.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "corvale/utility/Str.h"
#include "corvale/utility/Utf8.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/TempDir.h"
#include "runtime/host/Graphics.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The real files, but for the data files that a test replaces or takes away.
class EditedFiles : public platform::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    std::optional<std::string> read(const std::string& path) const override {
        // Edits are keyed by bare file name. For a path without a slash, rfind() gives npos, and
        // npos + 1 wraps to 0, so the whole path is the name. An edit that holds nullopt makes the
        // file look absent.
        const auto edit = edits.find(path.substr(path.rfind('/') + 1));
        return edit == edits.end() ? DiskFiles::read(path) : edit->second;
    }

    std::map<std::string, std::optional<std::string>> edits;
};

class TablesTest : public testing::Test {
protected:
    Tables& start() {
        // The old game has to go before the player it ran on is restarted. The reference returned
        // belongs to the new game and is dead after the next start().
        game.reset();
        host.restartPlayer();
        return *game.emplace().main().tables;
    }

    platform::TempDir storage;
    EditedFiles files{storage.path()};
    platform::HeadlessHost host{{.storageDir = storage.path(), .files = &files}};
    std::optional<Game> game;
};

void expectFits(const std::string& text, std::size_t lines, std::size_t width) {
    const auto parts = corvale::Str::split(text, "\n");
    EXPECT_LE(parts.size(), lines) << text;
    EXPECT_FALSE(rt::host().graphics.layoutText(text, {}, 0).lacksGlyph) << text;
    for (const std::string& line : parts) {
        // Width is counted in characters, not bytes, and an empty line fails as well.
        EXPECT_THAT(corvale::Utf8::length(line), testing::AllOf(testing::Gt(0u), testing::Le(width))) << text;
    }
}

TEST(TablesEndTag, TakesAtMostTwoDigits) {
    // At most two digits are taken, so BAD123 gives 12. A leading zero ends the number at once, so
    // BAD05 gives 0, and a tag without digits gives nothing.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"BAD12", 12}, {"CLEAR1", 1}, {"BAD05", 0}, {"BAD123", 12}, {"BAD3_4", 3}, {"CLEAR", std::nullopt}};
    for (const auto& [tag, number] : cases) EXPECT_EQ(Tables::numberExp(tag), number) << tag;
}

TEST_F(TablesTest, EveryShippedStageHasATitleAndHintsThatFitTheirBoxes) {
    Tables& tables = start();
    ASSERT_EQ(tables.getStageNum(), 32);
    int hints = 0;
    for (int stageNo = 1; stageNo <= 32; ++stageNo) {
        const std::string tag = tables.getStageTag(stageNo);
        EXPECT_EQ(tables.getSaveNo(stageNo), stageNo);
        expectFits(tables.getStageName(stageNo), 1, 12);
        for (int hintNo = 1; hintNo <= tables.getHintNum(tag); ++hintNo, ++hints) {
            expectFits(tables.getHintContent(tag, hintNo), 3, 16);
        }
    }
    // The total guards the loop above, which would pass without checking anything if getHintNum()
    // returned 0.
    EXPECT_EQ(hints, 84);
}

TEST_F(TablesTest, EveryShippedEndingHasAStickerOfItsOwn) {
    Tables& tables = start();
    const int counts[] = {1, 3, 4, 4, 5, 4, 5, 4, 4, 4, 4, 5, 5, 4, 5, 5,
                          6, 4, 5, 5, 5, 5, 5, 5, 3, 5, 6, 6, 5, 5, 1, 0};
    std::set<std::string> names;
    int stickerNo = 0;
    for (int stageNo = 1; const int count : counts) {
        // Stops at the first wrong count, because stickerNo runs on across the stages and each
        // later sticker would be matched to the wrong stage.
        ASSERT_EQ(tables.getStickerNum(stageNo), count) << stageNo;
        for (int localNo = 1; localNo <= count; ++localNo) {
            EXPECT_EQ(tables.getStickerStageNo(++stickerNo), stageNo);
            const std::string name = tables.getStickerName(stickerNo);
            const std::string hint = tables.getStickerHint(stickerNo);
            EXPECT_TRUE(names.insert(name).second) << name;
            // The plain "clear the stage" hint belongs to the last sticker of a stage and to no
            // other.
            EXPECT_EQ(hint == "ステージをクリアする。", localNo == count) << name;
            EXPECT_THAT(tables.getStickerRarity(stickerNo), testing::AnyOf(1, 2, 3));
            expectFits(name, 1, 12);
            expectFits(hint, 3, 15);
        }
        ++stageNo;
    }
    EXPECT_EQ(tables.getStickerMax(), 137);
}

TEST_F(TablesTest, ReadsEachStageColumnAndNumbersStickersInGameOrder) {
    // Rows keep their file order as stage numbers, while the first column is the save slot: stage
    // 1 has slot 7 and stage 3 has slot 1. Blank lines before the header and at the end add no
    // stage.
    files.edits["stageData.txt"] =
        "\r\nheader\r\n"
        "7\tA\t題\t3\t4\t5\t6\t7\t84.9\t-9.9\t10\t11\t12\t13\t14\t15\r\n"
        "2\tNONE\tなし\t1x\r\n"
        "1\tB\t後\r\n \r\n";
    files.edits["stickerData.txt"] =
        "h\tA\n1\tB\tb<br/>\tx<br/>y\t3\n2\tA\ta1\th\t1\n3\tNONE\tn\th\t1\n4\tZ\tz\th\t1\n5\tA\ta2\th\t2";
    Tables& t = start();

    EXPECT_EQ(t.getStageNum(), 3);
    // The cells count up from 3, so a column read from the wrong place shows up. 84.9 and -9.9
    // lose their fraction towards zero.
    EXPECT_THAT(
        (std::vector{t.getSaveNo(1), t.getStageTile(1), t.getStageTileStandard(1), t.getStageIsMoveBtn(1),
                     t.getStageIsUpDownBtn(1), t.getStageIsStartBtn(1), t.getClearPosX(1), t.getClearPosY(1),
                     t.getClearRotation(1), t.getStageTileRetry(1), t.getChangeLogo(1), t.getOpeningFlg(1),
                     t.getNewPosX(1), t.getNewPosY(1)}),
        testing::ElementsAre(7, 3, 4, 5, 6, 7, 84, -9, 10, 11, 12, 13, 14, 15));
    // The cell "1x" does not pass as 1, and cells missing from a short row read as 0 too.
    EXPECT_EQ(t.getStageTile(2), 0);
    EXPECT_EQ(t.getNewPosY(2), 0);
    EXPECT_THROW(t.getStageTag(0), std::out_of_range);

    // Stickers are grouped by stage order, giving a1, a2, b, although b comes first in its file.
    // The NONE row and the row with the unknown tag Z are left out.
    EXPECT_EQ(t.getStickerMax(), 3);
    EXPECT_EQ(t.getStickerNum(2), 0);
    EXPECT_EQ(t.getStickerName(2), "a2");
    EXPECT_EQ(t.getStickerName(3), "b<br/>");
    EXPECT_EQ(t.getStickerHint(3), "x\ny");
    EXPECT_EQ(t.getStickerRarity(3), 3);

    // The progress follows the slots, not the game order.
    const Pro& pro = *game->main().pro;
    EXPECT_EQ(pro.getStageState(7), Tables::STEP_TAIKI);
    EXPECT_EQ(pro.checkStageStat(3), Tables::STEP_NEW);
    // Slot 1 is stage B, the third in the game, and its first sticker has the overall number 3.
    EXPECT_EQ(pro.getStickerSeiriNo(1, 1), 3);
    EXPECT_EQ(pro.getStickerTag(2), "STICKER_BMP_A_2");
}

TEST_F(TablesTest, CountsHintsUpToTheFirstAbsentOne) {
    files.edits["hintData.txt"] = "no\ttag\n1\tA\ta<br/>b\tc\tnone\n2\tB\tx\tnone\tz\n3\tC\tnone\n4\tD\td";
    Tables& tables = start();
    // Counting ends at the first "none", so z in row B is not reached. An unknown tag reports 2
    // although its content is empty, so the count does not prove that a tag exists.
    for (const auto& [tag, count] : {std::pair{"A", 2}, {"B", 1}, {"C", 0}, {"D", 1}, {"unknown", 2}}) {
        EXPECT_EQ(tables.getHintNum(tag), count) << tag;
    }
    EXPECT_EQ(tables.getHintContent("A", 1), "a\nb");
    EXPECT_EQ(tables.getHintContent("A", 3), "none");
    EXPECT_EQ(tables.getHintContent("unknown", 1), "");
}

TEST_F(TablesTest, AMissingOrBrokenFileStopsTheStartByName) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"stageData.txt", std::nullopt},    {"hintData.txt", std::nullopt},
        {"stickerData.txt", std::nullopt},  {"hintData.txt", "\n"},
        {"stickerData.txt", "header only"}, {"stageData.txt", "h\n51\tA"},
    };
    for (const auto& [name, content] : cases) {
        // Replaces the whole map, so the edit from the round before is gone.
        files.edits = {{name, content}};
        EXPECT_THAT([this] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
    // A good start after the failures shows that they leave nothing behind to block it.
    files.edits.clear();
    EXPECT_EQ(start().getStageNum(), 32);
}

}  // namespace
}  // namespace game
