#include "platform/graphics/FrameRenderer.h"
#include "runtime/art/Library.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "support/ArtFixture.h"

namespace rt {
namespace {

class DrawingTest : public ArtFixture {
protected:
    void SetUp() override {
        start(R"(
pair:
  actors:
    under: {rect: [0, 0, 100, 100], fill: "#f00"}
    over: {rect: [0, 0, 50, 100], fill: "#00f"}
sticker: {picture: [140, 140], edge: 10, grey: true, actors: {art: {use: pair, at: [20, 20]}}}
busy:
  frames: 24
  actors:
    ground: {rect: [0, 0, 640, 1120], fill: "#cfc"}
    spinner: {use: pair, at: [300, 300]}
    ghost: {use: pair, at: [320, 340], during: 5-18}
    window: {use: pair, at: [100, 800], crop: [10, 10, 60, 60, 12]}
  keys:
    1-12: {spinner: {rot: 100, scale: 1.7}, ghost: {alpha: 0.3}}
    14-20: {window: {x: 400, tint: 0.5}}
    16: {spinner: {z: 1}}
)");
    }
};

TEST_F(DrawingTest, GroupAlphaColourAndMirroring) {
    const auto pair = place("pair");
    pair->setAlpha(0.5);
    EXPECT_EQ(pixelAt(20, 20) & 0xffffff, 0x0000ffu) << "the red must not show through the blue";
    EXPECT_NEAR(pixelAt(20, 20) >> 24, 128, 1);

    pair->setAlpha(1.5);
    pair->setColorTransform({.redMultiplier = 0.5, .greenOffset = 255});
    EXPECT_EQ(pixelAt(70, 20), 0xff80ff00);

    pair->setColorTransform({});
    pair->setX(200);
    pair->setScaleX(-1);
    EXPECT_EQ(pixelAt(180, 20), 0xff0000ff);
    pair->setRotation(-90);
    pair->setScaleX(0);
    EXPECT_TRUE(player().record().empty());
}

TEST_F(DrawingTest, MaskShowsOnlyWhatLiesUnderItAndCaptureIgnoresAHiddenRoot) {
    const auto pair = place("pair");
    const auto mask = player().root().addNew<Shape>();
    mask->beginFill(0x00ff00);
    mask->drawCircle(50, 50, 30);
    pair->setMask(mask);
    EXPECT_EQ(pixelAt(60, 50), 0xffff0000);
    EXPECT_EQ(pixelAt(24, 24), 0u);

    pair->hide();
    EXPECT_EQ(pixelAt(60, 50), 0u);
    EXPECT_EQ(capture(*pair, 100, 100)->pixel(90, 90), 0xffff0000);
}

TEST_F(DrawingTest, PictureIsGreyedAndDieCut) {
    const PicturePtr sticker = player().library().picture("sticker");
    EXPECT_EQ(sticker->pixel(15, 70), 0xffffffff);
    EXPECT_EQ(sticker->pixel(2, 70), 0u);
    EXPECT_EQ(sticker->pixel(100, 70) >> 16 & 0xff, sticker->pixel(100, 70) & 0xff);
}

TEST_F(DrawingTest, JapaneseTextWrapsIsMeasuredAndShrinks) {
    const auto field = make<TextField>(
        TextBlock{.text = "あいうえおかきく", .style = {.size = 20}, .box = Rect{0, 0, 101, 30}});
    EXPECT_EQ(field->lineCount(), 2);
    EXPECT_NEAR(field->textWidth(), 100, 1);
    EXPECT_TRUE(field->overflows());
    field->block().shrinks = true;
    EXPECT_FALSE(field->overflows());

    EXPECT_FALSE(rt::host().graphics.layoutText("執事", {}, 0).lacksGlyph);
    EXPECT_TRUE(rt::host().graphics.layoutText("執\U0001F600", {}, 0).lacksGlyph);
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesTheWholeFrame) {
    const Rect stage{0, 0, 640, 1120};
    const QSize size(480, 840);
    platform::FrameRenderer running;
    place("busy");
    for (int frame = 1; frame <= 24; ++frame) {
        host->tick();
        const QRegion changed = running.render(player().record(), stage, size);
        platform::FrameRenderer fresh;
        fresh.render(player().record(), stage, size);

        int worst = 0;
        for (qsizetype i = 0; i < fresh.image().sizeInBytes(); ++i) {
            worst = std::max(worst, std::abs(running.image().constBits()[i] - fresh.image().constBits()[i]));
        }
        EXPECT_LE(worst, 1) << "frame " << frame;
        EXPECT_EQ(changed.isEmpty(), frame == 13 || frame == 14 || frame > 20) << "frame " << frame;
    }
}

}  // namespace
}  // namespace rt
