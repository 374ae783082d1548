/*
 * Pins down the results of the static MyUtil helpers with literal inputs and outputs. The plain
 * TEST cases cover text that is cut into tables and numbers that are turned into strings, and they
 * need no running game. The TEST_F cases use GameFixture, because they draw display objects, read
 * the configuration from main() or look at the host's clipboard and opened addresses.
 */
#include "game/common/MyUtil.h"

#include <gtest/gtest.h>

#include "game/Main.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using Rows = std::vector<MyUtil::Row>;

TEST(MyUtilText, CutsTables) {
    // Line breaks and blanks around the whole text are dropped, including the full-width space in
    // the second case, and CR, LF and CRLF each count as one break.
    const std::pair<const char*, Rows> cases[] = {
        {"no\ttag\r1\tA\r2\tB", {{"no", "tag"}, {"1", "A"}, {"2", "B"}}},
        {"　\na\tb\r\nc\n\n ", {{"a", "b"}, {"c"}}},
        {"a\nb\n\nc", {{"a"}, {"b"}}},      // An empty line ends the table,
        {"a\n \t\nc", {{"a"}, {}, {"c"}}},  // a blank one does not.
        {"a\t\tb\nc", {{"a"}, {"c"}}},      // An empty cell ends its row.
        {"a\n\tb\t c \td\t\ne", {{"a"}, {"b", " c ", "d"}, {"e"}}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(MyUtil::textFieldToArrayArray(text, "\t", 0, 0), rows) << text;
    }
    // Without the two zeros the result counts from 1: an empty row stands in front of the table
    // and an empty cell in front of each row's cells.
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a,b", ","), (Rows{{}, {"", "a", "b"}}));
    EXPECT_EQ(MyUtil::textFieldToArray(" a,,b ", ",", 0), (MyUtil::Row{"a", "", "b"}));
    // The default form also starts with an empty element, and here it stops at the empty cell, so
    // "b" is lost. With 0, as above, the gap is kept.
    EXPECT_EQ(MyUtil::textFieldToArray(" a,,b ", ","), (MyUtil::Row{"", "a"}));
}

TEST(MyUtilText, FormatsNumbersAndTexts) {
    // formatZero pads the whole part and keeps just the last digits of a longer number, so 12345
    // at width 3 gives 345. The Japanese format groups by four digits, pads the lower groups with
    // zeros and stops at sixteen nines. trim takes off spaces and line breaks but leaves a tab.
    const std::pair<std::string, const char*> cases[] = {
        {MyUtil::formatZero(7, 3), "007"},
        {MyUtil::formatZero(12345, 3), "345"},
        {MyUtil::formatZero(-7.25, 2), "-07.25"},
        {MyUtil::numberFormat(-123456), "-123,456"},
        {MyUtil::numberFormat(1234567.1234), "1,234,567.1,234"},
        {MyUtil::numberFormatJP(9999), "9999"},
        {MyUtil::numberFormatJP(10000), "1万0000"},
        {MyUtil::numberFormatJP(123456789), "1億2345万6789"},
        {MyUtil::numberFormatJP(1e16), "9999兆9999億9999万9999"},
        {MyUtil::Han2Zen("No.09番"), "No.０９番"},
        {MyUtil::trim("\r\n \ta b \n"), "\ta b"},
        {MyUtil::trim(" \n"), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Hours are neither wrapped at 24 nor cut to two digits: 360125 seconds are 100 hours, 2
    // minutes and 5 seconds.
    EXPECT_EQ(MyUtil::secToArray(100 * 3600 + 125), (std::array<std::string, 3>{"100", "02", "05"}));
    EXPECT_EQ(MyUtil::secToArray(-5), (std::array<std::string, 3>{"00", "00", "00"}));
}

using MyUtilTest = GameFixture;

// A negative value scales towards black, here 1 - 0.25 = 0.75. A positive one scales down and adds
// the rest as white, 255 * 0.5 = 127.5. Each call replaces the last tint, or the second multiplier
// would be 0.375.
TEST_F(MyUtilTest, TintsByLightnessAndKeepsAlpha) {
    const auto clip = rt::make<rt::Shape>();
    clip->setAlpha(0.5);
    MyUtil::meidoChange(*clip, -0.25);
    EXPECT_EQ(clip->colorTransform(), (rt::ColorTransform{0.75, 0.75, 0.75, 0, 0, 0}));
    MyUtil::meidoChange(*clip, 0.5);
    EXPECT_EQ(clip->colorTransform(), (rt::ColorTransform{0.5, 0.5, 0.5, 127.5, 127.5, 127.5}));
    MyUtil::meidoChange(*clip, 0);
    EXPECT_TRUE(clip->colorTransform().isIdentity());
    EXPECT_EQ(clip->alpha(), 0.5);
}

TEST_F(MyUtilTest, CopiesAnAreaOverBlackAndResizesIt) {
    const auto clip = rt::make<rt::Shape>();
    clip->beginFill(0xff0000);
    clip->drawRect({100, 50, 10, 10});

    // The area of 20 by 10 starts at (100, 50) and is doubled. Pixel (18, 18) therefore shows the
    // point (109, 59) inside the red square, and (22, 18) shows (111, 59) beside it, which comes
    // out as opaque black.
    const auto copy = MyUtil::clipToBitmapData(*clip, 100, 50, 20, 10, 2);
    ASSERT_EQ(copy->rect(), (rt::Rect{0, 0, 40, 20}));
    EXPECT_EQ(copy->pixel(18, 18), 0xffff0000);
    EXPECT_EQ(copy->pixel(22, 18), 0xff000000);

    // A quarter of 40 by 20 is 10 by 5. Both pixels checked lie well away from the colour edge,
    // which is now at x = 5, so smoothing cannot disturb them.
    const auto small = MyUtil::createReSizeBitmapData(copy, 0.25);
    ASSERT_EQ(small->rect(), (rt::Rect{0, 0, 10, 5}));
    EXPECT_EQ(small->pixel(2, 2), 0xffff0000);
    EXPECT_EQ(small->pixel(7, 2), 0xff000000);
}

TEST_F(MyUtilTest, SharesByClipboardAndByLink) {
    const std::string server = "https://" + main().domain;
    const auto field = rt::make<rt::TextField>();
    MyUtil::setShare(*field, "やった");
    MyUtil::copyShare(*field);
    EXPECT_EQ(host.system.clipboardText, "ポルカネ2\nやった\rアプリ→" + server + "/qm-k604\r");

    // The message must be percent-encoded as UTF-8. A bare & would end the in_msg parameter early,
    // and the space has to become %20.
    MyUtil::_fb("a&b あ");
    EXPECT_EQ(host.system.openedUrls.back(), server +
                                                 "/api_v1/fb.php?app_id=" + std::to_string(main().appID) +
                                                 "&fb_ins=1&in_msg=a%26b%20%E3%81%82");
}

}  // namespace
}  // namespace game
