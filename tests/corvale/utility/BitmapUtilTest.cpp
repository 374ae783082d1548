/*
 * Draws two coloured boxes and checks pixels after capturing, cutting, recolouring, encoding and
 * reading back. The boxes leave one corner empty, which tells a transparent capture from one with
 * a background. Sector drawing is checked by hit tests, and Base64, which carries the encoded
 * pictures, by known pairs and malformed text.
 */
#include "corvale/utility/BitmapUtil.h"

#include <gmock/gmock.h>

#include "corvale/CorvaleFixture.h"
#include "corvale/utility/Base64.h"
#include "corvale/utility/Capture.h"
#include "corvale/utility/DrawUtil.h"
#include "corvale/utility/FileUtil.h"
#include "runtime/display/Shape.h"

namespace corvale {
namespace {

using testing::ElementsAre;

// Pixels are 0xAARRGGBB, alpha in the top byte.
constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, BLACK = 0xFF000000;

class Bitmaps : public CorvaleFixture {
protected:
    rt::Ref<rt::Shape> addBox(const rt::Rect& box, std::uint32_t color) {
        auto shape = object->addNew<rt::Shape>();
        // The fill takes a plain RGB value, so the alpha byte is masked off.
        shape->beginFill(color & 0xFFFFFF);
        shape->drawRect(box);
        shape->endFill();
        return shape;
    }

    /// 100 x 50, with nothing in its upper right.
    rt::Ref<rt::Container> object = rt::make<rt::Container>();
    // The initialisers call addBox(), which uses `object`, so that has to be declared first.
    rt::Ref<rt::Shape> left = addBox({0, 0, 50, 50}, RED);
    rt::Ref<rt::Shape> lowerRight = addBox({50, 25, 50, 25}, BLUE);
};

TEST_F(Bitmaps, CapturesInTheObjectsOwnCoordinates) {
    object->setPosition(300, 300);
    const auto whole = BitmapUtil::clipToBitmapData(*object);
    EXPECT_EQ(whole->rect(), (rt::Rect{0, 0, 100, 50}));
    EXPECT_EQ(whole->pixel(10, 10), RED);
    // Nothing is drawn here; without asking for transparency the capture fills it with opaque
    // black.
    EXPECT_EQ(whole->pixel(90, 10), BLACK);

    // At scale 2 the width 10.9 gives 21.8, cut to 21. Pixel (10, 10) is the object's (50, 25),
    // the first corner of the blue box, and (10, 9) lies just above it.
    const auto part = BitmapUtil::clipToBitmapData(*object, 45, 20, 10.9, 10, 2, true);
    const auto recut = BitmapUtil::clip(whole, 45, 20, 10.9, 10, 2);
    for (const auto& picture : {part, recut}) {
        EXPECT_EQ(picture->rect(), (rt::Rect{0, 0, 21, 20}));
        EXPECT_EQ(picture->pixel(9, 10), RED);
        EXPECT_EQ(picture->pixel(10, 10), BLUE);
    }
    // Checked for `part` alone: `recut` comes from the opaque capture and has no transparency to
    // keep.
    EXPECT_EQ(part->pixel(10, 9) >> 24, 0u);
    // 50 × 0.25 = 12.5 becomes 13, whereas cutting above drops the fraction.
    EXPECT_EQ(BitmapUtil::resize(whole, 0.25, 0.25)->rect(), (rt::Rect{0, 0, 25, 13}));
}

TEST_F(Bitmaps, CaptureRestoresOnlyWhatItHid) {
    lowerRight->hide();
    EXPECT_EQ(Capture::create(*object, {left, lowerRight})->pixel(10, 10), BLACK);
    EXPECT_TRUE(left->visible());
    // Hidden before the capture, so it must stay hidden afterwards although it was in the list.
    EXPECT_FALSE(lowerRight->visible());
}

TEST_F(Bitmaps, RecolouringKeepsAlphaAndSkipsEmptyPixels) {
    const auto source =
        std::make_shared<rt::Picture>(2, 1, std::vector<std::uint32_t>{0x80102031, 0x00123456});
    // Green: 0x20 × 0x80 / 0xFF is 16, or 0x10. The second pixel has alpha 0 and keeps its colour
    // bits throughout.
    EXPECT_THAT(BitmapUtil::multiply(source, 0xFF8000)->pixels(), ElementsAre(0x80101000, 0x00123456));
    // Green: 255 - (223 × 127 / 255) is 143.9, cut to 0x8F.
    EXPECT_THAT(BitmapUtil::screen(source, 0xFF8000)->pixels(), ElementsAre(0x80FF8F31, 0x00123456));
    // A plain average: (16 + 32 + 49) / 3 is 32, or 0x20.
    EXPECT_THAT(BitmapUtil::monochrome(source)->pixels(), ElementsAre(0x80202020, 0x00123456));
    EXPECT_THAT(BitmapUtil::silhouette(source, 0xABCDEF)->pixels(), ElementsAre(0x80ABCDEF, 0x00123456));
}

TEST_F(Bitmaps, PicturesSurviveEncoding) {
    ASSERT_TRUE(
        FileUtil::writeFile(Base64::decode(BitmapUtil::makeBase64FromObject(*object)).value(), "a.png"));
    EXPECT_EQ(FileUtil::readPNG("a.png")->pixel(90, 40), BLUE);
    // "/9j/" is Base64 for FF D8 FF, the bytes a JPEG starts with.
    EXPECT_THAT(BitmapUtil::makeBase64FromObject(*object, "JPG"), testing::StartsWith("/9j/"));
    EXPECT_THROW(BitmapUtil::makeBase64FromObject(*object, "gif"), std::invalid_argument);

    ASSERT_TRUE(FileUtil::writeJPG(*object, "rough.jpg", 5) && FileUtil::writeJPG(*object, "fine.jpg", 100));
    EXPECT_LT(FileUtil::readText("rough.jpg").size(), FileUtil::readText("fine.jpg").size());
    EXPECT_EQ(FileUtil::readJPG("missing.jpg"), nullptr);
}

TEST_F(Bitmaps, ASectorRunsClockwiseAndReplacesTheDrawing) {
    // The last angle is an extent: the sector runs from 90 to 181.5 degrees, with y pointing down.
    // (-700, 185) is at about 181 degrees and inside, (-700, 165) at about 182.2 and outside.
    DrawUtil::drawCircularSector(*left, 200, 200, 1000, 90, 91.5, 0xFF0000);
    EXPECT_TRUE(left->hitTestShape({-500, 900}));
    EXPECT_FALSE(left->hitTestShape({-515, 915}));
    EXPECT_TRUE(left->hitTestShape({-700, 185}));
    EXPECT_FALSE(left->hitTestShape({-700, 165}));
    EXPECT_FALSE(left->hitTestShape({210, 900}));
    // Inside the red box drawn earlier, so a hit would mean the old drawing was kept.
    EXPECT_FALSE(left->hitTestShape({10, 10}));
}

TEST(Base64, RoundTripsAndRejectsOtherText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    // Line breaks are skipped, but missing or excess padding, text after padding and foreign
    // characters give nullopt.
    EXPECT_EQ(Base64::decode("Zm9v\r\nYg==\n"), "foob");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "<br>"})
        EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace corvale
