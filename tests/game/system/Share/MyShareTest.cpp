/*
 * Shares text and pictures from a simulated phone, with a prompter that answers the share sheet as
 * the test chooses. Picking the last button saves the share as numbered text and picture files in
 * the shared folder. The tests cover the app's rest while the sheet is open, the limits on what is
 * kept, and failures.
 */
#include "game/system/SaveData/SaveFixture.h"
#include "game/system/SysUtil.h"
#include "runtime/draw/Picture.h"
#include "runtime/host/Files.h"
#include "runtime/host/Graphics.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

using MyShareTest = PhoneFixture;

TEST_P(MyShareTest, TheAppRestsUntilTheSheetClosesAndWhatWasSharedIsSaved) {
    host.prompter.delayMs = 1000;
    host.prompter.choose = [](const auto& prompt) { return static_cast<int>(prompt.buttons.size()) - 1; };
    SysUtil::openShare("見て", std::make_shared<rt::Picture>(1, 1, std::vector{0xff336699u}),
                       "https://a.test");
    // Leaving and returning to the app while the sheet is open must not wake it: the frame rate is
    // still 0 at 1500 ms and is back at 24 by 2500 ms.
    host.player().deactivated.notify();
    host.player().activated.notify();
    host.wait(1500);
    EXPECT_EQ(host.player().frameRate(), 0);
    host.wait(1000);
    EXPECT_EQ(host.player().frameRate(), 24);

    const auto read = [this](const char* name) { return host.files().read(host.files().storagePath(name)); };
    EXPECT_EQ(read("shared/1.txt"), "見て\nhttps://a.test");
    EXPECT_EQ(rt::host().graphics.decode(read("shared/1.png").value())->pixel(0, 0), 0xff336699u);
}

TEST_P(MyShareTest, OnlyTheNewestSharesAreKept) {
    host.prompter.choose = [](const auto& prompt) { return static_cast<int>(prompt.buttons.size()) - 1; };
    for (int round = 1; round <= 25; ++round) {
        SysUtil::openShare("round " + std::to_string(round),
                           std::make_shared<rt::Picture>(1, 1, std::vector{0u}));
        host.wait(100);
    }
    const std::string folder = host.files().storagePath("shared");
    // Each share writes a text and a picture, so 20 files are the ten newest shares, numbers 16 to
    // 25.
    EXPECT_EQ(host.files().list(folder).size(), 20u);
    EXPECT_EQ(host.files().read(folder + "/25.txt"), "round 25");
    EXPECT_TRUE(host.files().exists(folder + "/16.png"));
    EXPECT_FALSE(host.files().exists(folder + "/15.txt"));
}

/// On a disk with room for the save alone.
class ShareOnAFullDisk : public WithFaultyFiles, public PhoneFixture {
protected:
    // The faulty files are the first base, so they exist before the phone fixture takes their
    // address and outlive it.
    ShareOnAFullDisk() : PhoneFixture({.files = &files}) {}
};

TEST_P(ShareOnAFullDisk, NothingIsSavedThatTheSaveWouldNeed) {
    files.freeBytes = 99'999'999;
    std::vector<std::string> told;
    host.prompter.choose = [&](const auto& prompt) {
        told.push_back(prompt.message);
        return static_cast<int>(prompt.buttons.size()) - 1;
    };
    SysUtil::openShare("見て");
    host.wait(100);
    EXPECT_THAT(told, testing::ElementsAre("見て", "空き容量が足りません。"));
    EXPECT_FALSE(files.exists(files.storagePath("shared")));
}

TEST_P(MyShareTest, ACallThatFailsResumesTheApp) {
    // With no sheet there is nothing whose closing could resume the app, so the failure itself has
    // to.
    plugin("share").on("share", [](auto&) { throw std::runtime_error("no sheet"); });
    SysUtil::openShare("text");
    EXPECT_EQ(host.player().frameRate(), 24);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

INSTANTIATE_TEST_SUITE_P(, MyShareTest, BOTH_PHONES, phoneName);
INSTANTIATE_TEST_SUITE_P(, ShareOnAFullDisk, BOTH_PHONES, phoneName);

}  // namespace
}  // namespace game
