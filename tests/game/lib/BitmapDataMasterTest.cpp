/*
 * Checks which picture BitmapDataMaster hands out when one is scaled, missing or beyond the last
 * stage. The tests compare references to see whether a picture was reused, and listen to the
 * library's missed signal to see which names were looked up and in what order.
 */
#include "game/lib/BitmapDataMaster.h"

#include "runtime/art/Library.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class BitmapDataMasterTest : public GameFixture {
protected:
    BitmapDataMaster& pictures = *main().bitmapDataMaster;
};

TEST_F(BitmapDataMasterTest, KeepsOneItemPictureForEachScale) {
    const auto full = pictures.getItemBmp("ITEM_BMP_SAMPLE");
    const auto small = pictures.getItemBmp("ITEM_BMP_SAMPLE", 0.4);
    // Bitmaps have whole pixels, so the scaled width may be off by up to one.
    EXPECT_NEAR(small->width(), full->width() * 0.4, 1);
    EXPECT_EQ(pictures.getItemBmp("ITEM_BMP_SAMPLE", 0.4), small);
    // An unknown item falls back on the sample picture, at full size even though 0.4 was asked
    // for.
    EXPECT_EQ(pictures.getItemBmp("ITEM_BMP_NO_SUCH_1", 0.4), full);
}

TEST_F(BitmapDataMasterTest, AMissingPictureWithoutFallbackIsLookedUpEveryTime) {
    std::vector<std::string> missed;
    const auto log = host.player().library().missed.subscribe([&](auto& name) { missed.push_back(name); });
    // A null result is not remembered, so the second call asks the library again and the name is
    // logged twice.
    EXPECT_EQ(pictures.getTitleBmp(2, 9), nullptr);
    EXPECT_EQ(pictures.getTitleBmp(2, 9), nullptr);
    // Only some stages have cleared thumbnails, and each falls back on stage 1's.
    pictures.getStageBmp(2, 9, 1, true);
    pictures.getStageBmp(4, 9, 1, true);
    // Stage 2 has no cleared variant and is looked up under its plain name, while stage 4 gets
    // CLEAR in the name. Picture 9 does not exist for stage 1 either, so each fallback is logged
    // as a miss too.
    EXPECT_EQ(missed, (std::vector<std::string>{"TITLE_BMP_CHIKOKU_9", "TITLE_BMP_CHIKOKU_9",
                                                "STAGE_BMP_CHIKOKU_9", "STAGE_BMP_TUTORIAL_9",
                                                "STAGE_BMP_ROSE_CLEAR_9", "STAGE_BMP_TUTORIAL_9"}));
}

TEST_F(BitmapDataMasterTest, AStageBeyondTheLastIsUnimplemented) {
    const auto unimplemented = host.player().library().picture("UNIMPLEMENTED_BMP");
    EXPECT_EQ(pictures.getCutInStageBmp(33), unimplemented);
    EXPECT_EQ(pictures.getStageNoBMP(33, true), unimplemented);
    // Just the width is compared, so this getter may return a picture object of its own.
    EXPECT_EQ(pictures.getStageBmp(33, 1)->width(), unimplemented->width());
}

}  // namespace
}  // namespace game
