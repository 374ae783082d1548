/*
 * Cross-checks the registry of built stages against the stage table, the source tree and the tags
 * that other code names. A stage is found by its tag: the lower-case form gives its art folder and
 * walkthrough, the exact form its table row. Most checks are expectations that carry the tag, so
 * one run reports the gaps of all stages.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "game/Tables.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/pop/ResultPop.h"
#include "game/stage/StageRegistry.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string lowerCase(std::string_view tag) {
    std::string lower(tag);
    // std::tolower is undefined for negative values other than EOF, so the char goes through
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

class StageListTest : public GameFixture {
protected:
    std::set<std::string> tableTags() {
        std::set<std::string> tags;
        Tables& tables = *main().tables;
        for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo)
            tags.insert(tables.getStageTag(stageNo));
        return tags;
    }
    int stageNoOf(std::string_view tag) {
        Tables& tables = *main().tables;
        for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
            if (tables.getStageTag(stageNo) == tag) return stageNo;
        }
        // Stage numbers start at 1, which leaves 0 free to mean that no row has the tag.
        return 0;
    }

    const fs::path source{PORUKANE_SOURCE_DIR};
};

TEST_F(StageListTest, EveryStageBuiltHasItsArtWalkthroughAndRows) {
    // Without a known entry here, an empty registry would pass the loop below without checking
    // anything.
    ASSERT_THAT(stageTags(), testing::Contains("CHIKOKU"));
    for (const std::string_view tag : stageTags()) {
        const std::string name = lowerCase(tag);
        EXPECT_TRUE(fs::is_directory(source / "assets/art/stages" / name)) << tag << ": no art folder";
        EXPECT_TRUE(fs::is_regular_file(source / "tests/play" / (name + ".play")))
            << tag << ": no walkthrough";
        const int stageNo = stageNoOf(tag);
        // A failure here does not end the test, so the sticker check below has to test for 0
        // itself before it uses the number.
        EXPECT_GT(stageNo, 0) << tag << ": no row in the stage table";
        // The secret stage, the last of the table, awards none.
        if (stageNo > 0 && stageNo < main().tables->getStageNum()) {
            EXPECT_GT(main().tables->getStickerNum(stageNo), 0) << tag << ": no sticker rows";
        }
        if (stageNo == main().tables->getStageNum()) {
            EXPECT_EQ(main().tables->getStickerNum(stageNo), 0) << tag << ": stickers on the secret stage";
        }
        EXPECT_TRUE(makeStage(tag)) << tag;
    }
    EXPECT_FALSE(hasStage("BASE"));
}

TEST_F(StageListTest, EveryTagOfAStageTableNamesARowOfTheStageTable) {
    const std::set<std::string> rows = tableTags();
    std::vector<std::pair<std::string, std::string_view>> tags;
    for (const std::string_view tag : BitmapDataMaster::CLEARED_LOOK_STAGES)
        tags.emplace_back("BitmapDataMaster", tag);
    tags.emplace_back("ResultPop", ResultPop::MINI_GAME_TAG);
    // The first half of each pair only serves the message, to tell which list holds the tag
    // without a row.
    for (const auto& [table, tag] : tags)
        EXPECT_TRUE(rows.contains(std::string(tag))) << table << ": " << tag;
}

}  // namespace
}  // namespace game
