/*
 * Presses the share button of four popups and examines the message and picture that reach the
 * share sheet. A common fixture replaces the chooser with one that keeps the prompt, waits until
 * the popup has finished, and hands the prompt back. Each test builds and opens its popup first,
 * then compares the prompt with the sticker, stage, photo or certificate it was opened for.
 */
#include "game/pop/CameraPop.h"
#include "game/pop/CompletePop.h"
#include "game/pop/SharePop.h"
#include "game/pop/StageSharePop.h"
#include "support/PopFixture.h"

namespace game {
namespace {

constexpr int CHIKOKU = 2;

template <class Pop>
class ShareFixture : public PopFixture<Pop> {
protected:
    /// The desktop has no share sheet.
    ShareFixture() : PopFixture<Pop>({.device = platform::DeviceProfile::Android}) {}

    /// Presses the button, and gives what the share sheet was shown with.
    platform::Prompt share(const std::string& button = "_shareBtn") {
        platform::Prompt sheet;
        // The chooser writes into a local variable by reference, so it is taken out again before
        // the method returns; a later prompt would otherwise write to a dead object.
        this->host.prompter.choose = [&sheet](const platform::Prompt& prompt) {
            sheet = prompt;
            return 0;
        };
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        this->waitForRest();
        this->tapOn(button);
        // A picture alone is not enough: chudanFlg must also be back at 0 before the popup is
        // checked and used again.
        this->tickUntil([&] { return sheet.picture && this->main().chudanFlg == 0; });
        this->host.prompter.choose = nullptr;
        EXPECT_EQ(this->pop->getIsStat(), 1);
        return sheet;
    }
    std::string withLinks(const std::string& line) { return line + this->main().ShearURL() + "\n#ポルカネ2"; }
};

std::pair<int, int> sizeOf(const rt::PicturePtr& picture) {
    return {picture->width(), picture->height()};
}

using SharePopTest = ShareFixture<SharePop>;

TEST_F(SharePopTest, SharesTheStickerSetLast) {
    build();
    pop->_open();
    pop->setSticker(3);
    const auto rare = share();
    EXPECT_TRUE(part("_stickerMC.hikariMC")->isShown());

    // The popup stays open between the two shares, so the text, the hikariMC mark and the picture
    // all have to follow the new sticker. The differing pixels show that the first picture was not
    // simply handed out again.
    pop->setSticker(4);
    const auto common = share();
    const std::string line = "No.004 - " + main().tables->getStickerName(4);
    EXPECT_EQ(common.message, withLinks(line));
    EXPECT_EQ(textOf("_shareTxt"), line + "\nアプリ→https://" + main().domain + "/qm-k604\n#ポルカネ2");
    EXPECT_FALSE(part("_stickerMC.hikariMC")->isShown());
    EXPECT_EQ(sizeOf(common.picture), std::pair(796, 646));
    EXPECT_TRUE(common.picture->pixels() != rare.picture->pixels());
}

using StageSharePopTest = ShareFixture<StageSharePop>;

TEST_F(StageSharePopTest, SharesTheSelectedStage) {
    pro().setStageSelectNo(CHIKOKU);
    build();
    pop->_open(CHIKOKU);
    const auto sheet = share("_stageShare._shareBtn");
    EXPECT_EQ(sheet.message, withLinks("ステージ2 - " + main().tables->getStageName(CHIKOKU)));
    EXPECT_EQ(sizeOf(sheet.picture), std::pair(796, 646));
}

using CameraPopTest = ShareFixture<CameraPop>;

TEST_F(CameraPopTest, SharesTheVeryPhotoAndReportsItsTile) {
    const auto photo = std::make_shared<const rt::Picture>(2, 2, std::vector<std::uint32_t>(4, 0xFF336699));
    // Keeping every call in a list checks two things at once: that closing reports tile 2, and
    // that it does so exactly once.
    std::vector<int> closedOn;
    pro().setStageSelectNo(CHIKOKU);
    build();
    pop->setCallBackFunction([&](int tileNo) { closedOn.push_back(tileNo); });
    pop->_open(photo, 2);
    // This compares pointers, not pixels, so an equal copy of the photo would fail.
    EXPECT_EQ(share().picture, photo);
    tapOn("_closeBtn");
    waitForRest();
    EXPECT_EQ(closedOn, std::vector{2});
}

using CompletePopTest = ShareFixture<CompletePop>;

TEST_F(CompletePopTest, SharesTheCertificateOnAClearGround) {
    build(1);
    pop->_open();
    const auto sheet = share();
    EXPECT_FALSE(part("_titleBtn")->isShown());
    EXPECT_EQ(sheet.message, withLinks("シールをコンプリートしましたわ★"));
    ASSERT_EQ(sizeOf(sheet.picture), std::pair(548, 716));
    // The top eight bits of a pixel are its alpha: 0 in the corner, and 255 at (274, 358), the
    // middle of 548 by 716.
    EXPECT_EQ(sheet.picture->pixel(0, 0) >> 24, 0u);
    EXPECT_EQ(sheet.picture->pixel(274, 358) >> 24, 255u);
}

}  // namespace
}  // namespace game
