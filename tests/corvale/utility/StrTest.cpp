/*
 * Pins the text helpers by example: trimming, line breaks, replacing, padding, number, time and
 * colour formats, and UTF-8 coding. Most cases are edge cases whose results callers can see, so a
 * changed expectation here means changed text on screen or in files.
 */
#include "corvale/utility/Str.h"

#include "corvale/utility/Utf8.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

using Texts = std::vector<std::string>;

TEST(Str, TrimWorksLineByLine) {
    // The full-width space and the comma 、 share their first two UTF-8 bytes, so the last case
    // fails if trimming works on single bytes. A lone \r inside a line stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {" \t\n\r\f　\n", ""},    {"  a  \n  b  ", "a\nb"}, {"a \r\nb", "a\nb"},
        {"x\n\ny", "xy"}, {"a\tb\t\nc", "a\tb\nc"}, {" a \r b\r", "a \r b"},  {"　、あ　い　", "、あ　い"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Str::trim(text), trimmed) << text;
    }
    // With true, white space inside the text goes too, not just at the ends of lines.
    EXPECT_EQ(Str::trim(" a\tb\n　c", true), "abc");
    EXPECT_EQ(Str::splitAndTrim(" a , b,c "), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Str::splitAndTrim(""), Texts{""});
}

TEST(Str, LineBreaksAreFoldedAndStripped) {
    // \r\n\r and \n\r each fold into one break, but \r\r makes two.
    EXPECT_EQ(Str::normalizeCRLF("a\r\n\rb\n\rc\r\rd"), "a\nb\nc\n\nd");
    EXPECT_EQ(Str::normalizeCRLF("a\r\nb\nc", "|"), "a|b|c");
    EXPECT_EQ(Str::trimLineBreaks("　\n te xt \r\n"), "te xt");
    EXPECT_EQ(Str::trimLineBreaks("\ta\t"), "\ta\t");
    EXPECT_EQ(Str::trimLineBreaks(" \n"), "");
}

TEST(Str, ReplacingNeverRescansItsOwnOutput) {
    EXPECT_EQ(Str::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Str::replaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(Str::replaceAll("ab", "", "x"), "ab");
    // Arguments are filled in one index after another, so the "{1}" put in for {0} is itself
    // replaced by 2. {3} has no argument and stays.
    EXPECT_EQ(Str::format("{0} of {1}{3}, {2}", "{1}", 2, 0.5), "2 of 2{3}, 0.5");
    EXPECT_EQ(Str::format(std::nullopt, 1), "");
}

TEST(Str, WidthsCountCharacters) {
    EXPECT_EQ(Str::padding("あい", 3), " あい");
    // The filler is added whole until the width is reached: "ab7" is too short, and "abab7" passes
    // 4.
    EXPECT_EQ(Str::padding("7", 4, "ab"), "abab7");
    EXPECT_EQ(Str::padding("7", 4, ""), "7");
    EXPECT_EQ(Str::zeroPadding(7, 3), "007");
    EXPECT_EQ(Str::zeroPadding(123, 2), "123");
    EXPECT_EQ(Str::halfToFull("a1!} .'\"~\\あ\n"), "ａ１！｝　.’”￣￥あ\n");
}

TEST(Str, FormatsNumbers) {
    EXPECT_EQ(Str::numberFormat(999), "999");
    EXPECT_EQ(Str::numberFormat(-123456), "-123,456");
    EXPECT_EQ(Str::numberFormat(50'000'000'000), "50,000,000,000");

    // Each letter stands for a further factor of 1000. Digits are cut off, not rounded, so 1239
    // gives 1.23B; values past Z stop at 999.99Z, and negative ones stay in A.
    const std::pair<double, const char*> units[] = {
        {0, "0.00A"},        {999, "999.00A"},  {999.5, "999.99A"},   {1000, "1.00B"}, {1500, "1.50B"},
        {999999, "999.99B"}, {1e80, "999.99Z"}, {-2500, "-2500.00A"}, {1239, "1.23B"},
    };
    for (const auto& [number, text] : units) {
        EXPECT_EQ(Str::numToAlphabetFormat(number), text);
    }
}

TEST(Str, FormatsTimes) {
    EXPECT_EQ(Str::secToTimeString(125), "00:02:05");
    // Leaving out the hours does not add them to the minutes: 3725 seconds are 1:02:05 and show as
    // 02:05.
    EXPECT_EQ(Str::secToTimeString(3725, ":", false), "02:05");
    EXPECT_EQ(Str::secToTimeString(360060, "-", true, false), "100-01");

    const platform::HeadlessHost hostInJapan;
    using namespace std::chrono;
    // 22:08:09 plus the nine hours of Japan is 07:08:09 on the next day.
    const Date date = sys_days(2031y / March / 4) + 22h + 8min + 9s;
    EXPECT_EQ(Str::dateFormat(date), "2031-03-05 07:08:09");
    EXPECT_EQ(Str::dateFormat(date, "MM月dd日 mm"), "03月05日 08");
}

TEST(Str, ConvertsColours) {
    EXPECT_EQ(Str::uintToColor(255), "#0000ff");
    EXPECT_EQ(Str::uintToColor(0xFF00FF00), "#ff00ff00");
    EXPECT_EQ(Str::colorToUint("#f3981D"), 0xF3981Du);
    // Too large a value stops at the maximum, while a bad digit makes the whole result 0.
    EXPECT_EQ(Str::colorToUint("#1ffffffff"), 0xFFFFFFFFu);
    EXPECT_EQ(Str::colorToUint("#12zz"), 0u);
}

TEST(Utf8, RoundTripsEveryLengthAndSurvivesBrokenInput) {
    EXPECT_EQ(Utf8::decode("aéあ𠮷"), U"aéあ𠮷");
    EXPECT_EQ(Utf8::encode(U"aéあ𠮷"), "aéあ𠮷");
    // Each broken byte becomes one replacement character, and the z after the cut-off sequence
    // survives.
    EXPECT_EQ(Utf8::decode("\xE3z\x81\xE3\x81"), U"\uFFFDz\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace corvale
