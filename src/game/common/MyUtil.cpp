/*
 * Collects stateless helpers: cutting text tables, display and bitmap wrappers, number formatting,
 * and sharing or opening links. The number formatters work on the decimal text of the value,
 * inserting or cutting characters instead of calculating digits. Table parsing goes through one
 * row cutter, except for a single row at position 0. Share and link calls build a text or address
 * and hand it to `SysUtil` or the host; those that use the app's name or scheme need a `Main`
 * instance.
 */
#include "game/common/MyUtil.h"

#include "corvale/utility/BitmapUtil.h"
#include "corvale/utility/McUtil.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/Str.h"
#include "corvale/utility/TimeUtil.h"
#include "corvale/utility/Utf8.h"
#include "game/Main.h"
#include "game/Setting.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"
#include "runtime/host/System.h"

#include <algorithm>
#include <cmath>

namespace game {

using corvale::Str;

namespace {

constexpr std::uint32_t CLEAR_WHITE = 0x00ffffff;
constexpr const char* DIGITS = "0123456789";
constexpr const char* APP_LINK_LEAD = "アプリ→";

/// The pieces up to the first empty one, after `offset` empty cells.
MyUtil::Row cutRow(std::string_view line, std::string_view separator, std::size_t offset) {
    // The offset cells stay empty and shift the rest: "a", "b", "", "c" with offset 1 gives "",
    // "a", "b", and "c" is dropped.
    MyUtil::Row row(offset);
    for (std::string& piece : Str::split(Str::trim(line), separator)) {
        if (piece.empty()) break;
        row.push_back(std::move(piece));
    }
    return row;
}

}  // namespace

std::vector<MyUtil::Row> MyUtil::textFieldToArrayArray(std::string_view text, std::string_view separator,
                                                       std::size_t pos1, std::size_t pos2) {
    // With LF breaks the trim would work line by line and swallow the empty line that ends the table.
    const std::string oneLine = Str::replaceAll(Str::normalizeCRLF(text), "\n", "\r");
    // Starts with `pos1` empty rows, so the result is never shorter than that, even for an empty
    // text.
    std::vector<Row> rows(pos1);
    for (const std::string& line : Str::split(Str::trim(oneLine), "\r")) {
        if (line.empty()) break;
        rows.push_back(cutRow(line, separator, pos2));
    }
    return rows;
}

MyUtil::Row MyUtil::textFieldToArray(std::string_view text, std::string_view separator, std::size_t pos) {
    // Position 0 keeps empty cells and whatever follows them; other positions go through `cutRow`,
    // which stops at the first one.
    return pos == 0 ? Str::split(Str::trim(text), separator) : cutRow(text, separator, pos);
}

void MyUtil::meidoChange(rt::DisplayObject& clip, double lightness) {
    // The sign picks the tint colour and the size its strength: -0.3 tints black by 0.3.
    clip.setColorTransform(
        rt::ColorTransform::tint(lightness < 0 ? 0x000000 : 0xffffff, std::abs(lightness)));
}

rt::PicturePtr MyUtil::createReSizeBitmapData(const rt::PicturePtr& bitmap, double scale) {
    return corvale::BitmapUtil::clip(bitmap, 0, 0, bitmap->width(), bitmap->height(), scale, true,
                                     CLEAR_WHITE);
}

rt::PicturePtr MyUtil::clipToBitmapData(const rt::DisplayObject& clip, double x, double y, double width,
                                        double height, double scale) {
    return corvale::BitmapUtil::clipToBitmapData(clip, x, y, width, height, scale);
}

rt::Point MyUtil::getGlobalPoint(const rt::DisplayObject& object) {
    return corvale::McUtil::globalPoint(object);
}

int MyUtil::xGetRandom(int min, int max) {
    return corvale::Random::range(min, max);
}

std::string MyUtil::trim(std::string_view text) {
    constexpr const char* BLANKS = " \n\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // A text of blanks alone has no first or last character to cut between, so it must leave here.
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::string MyUtil::formatZero(double number, std::size_t digits) {
    // The sign goes in front and does not count towards `digits`.
    if (number < 0) return "-" + formatZero(-number, digits);
    const std::string text = Str::fromNumber(number);
    const std::size_t point = std::min(text.find('.'), text.size());
    // After padding, the whole part is `digits + point` long, so cutting `point` characters leaves
    // exactly `digits` before the decimals. With 3 digits, 7 becomes "0007" and then "007"; with 2
    // digits, 1234 becomes "001234" and then "34".
    return (std::string(digits, '0') + text).substr(point);
}

std::string MyUtil::numberFormat(double number) {
    const std::string text = Str::fromNumber(number);
    std::string grouped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        grouped += text[i];
        // Length of the digit run from this character to its end; 0 on a minus sign or a point,
        // which therefore never gets a comma.
        const std::size_t digitsFromHere = std::min(text.find_first_not_of(DIGITS, i), text.size()) - i;
        // A comma follows when a multiple of three digits remains after this one. In "1234567"
        // that holds at "1" (7 left) and "4" (4 left), giving "1,234,567"; the last digit is
        // excluded by the test for more than 1.
        if (digitsFromHere > 1 && digitsFromHere % 3 == 1) grouped += ',';
    }
    return grouped;
}

std::string MyUtil::numberFormatJP(double number) {
    std::string text = Str::fromNumber(number);
    // Sixteen nines, the largest figure shown, round up to this as a double.
    if (text == "10000000000000000") text = "9999999999999999";
    // Works from the right, so an inserted unit, though several bytes long, never shifts the
    // positions still to come. For "123456789" the position goes from 9 to 5 and then 1, giving
    // "1億2345万6789".
    std::size_t position = text.size();
    for (const char* unit : {"万", "億", "兆", "京", "垓"}) {
        if (position <= 4) break;
        position -= 4;
        text.insert(position, unit);
    }
    return text;
}

std::string MyUtil::Han2Zen(std::string_view text) {
    // Decoded first because a full-width digit takes more bytes in UTF-8 than a plain one. Both
    // sets of digits are consecutive, so one fixed distance converts them.
    std::u32string characters = corvale::Utf8::decode(text);
    for (char32_t& character : characters) {
        if (character >= U'0' && character <= U'9') character += U'０' - U'0';
    }
    return corvale::Utf8::encode(characters);
}

std::array<std::string, 3> MyUtil::secToArray(int seconds) {
    // Negative times count as 0. Hours do not wrap at a day: 3725 gives "01", "02", "05", and
    // 360000 gives "100" hours.
    seconds = std::max(seconds, 0);
    return {Str::zeroPadding(seconds / 3600, 2), Str::zeroPadding(seconds / 60 % 60, 2),
            Str::zeroPadding(seconds % 60, 2)};
}

double MyUtil::getElapsedTime(double previous) {
    return corvale::TimeUtil::getElapsedTime(previous);
}

bool MyUtil::checkJP() {
    return rt::host().system.device().language == "ja";
}

void MyUtil::setShare(rt::TextField& field, const std::string& message) {
    const Main& main = *Main::getInstance();
    std::string text = main.appName + "\n";
    // An empty message adds no blank line.
    if (!message.empty()) text += message + "\n";
    field.setText(text + APP_LINK_LEAD + SysUtil::appServerUrl("/" + main.scheme) + "\n");
}

void MyUtil::copyShare(const rt::TextField& field) {
    std::string text = Str::normalizeCRLF(field.text());
    const std::size_t firstBreak = text.find('\n');
    // Only the first line break stays LF; later ones become CR, so "A\nB\nC" is copied as
    // "A\nB\rC".
    if (firstBreak != std::string::npos) std::replace(text.begin() + firstBreak + 1, text.end(), '\n', '\r');
    rt::host().system.setClipboard(text);
}

void MyUtil::webOpen(const std::string& url) {
    SysUtil::openUrl(url);
}

void MyUtil::_review() {
    SysUtil::openReview();
}

void MyUtil::_line(const std::string& message) {
    // The app's name and the store link travel inside the message itself, whereas `_fb` sends the
    // bare message with the app's ID as a separate field.
    const std::string text =
        Main::getInstance()->appName + "\n" + message + "\n" + APP_LINK_LEAD + SysUtil::storeRedirectUrl();
    SysUtil::openUrl(SysUtil::appServerUrl("/api_v1/line_ver2.php", {{"in_msg", text}}));
}

void MyUtil::_fb(const std::string& message) {
    SysUtil::openUrl(SysUtil::appServerUrl("/api_v1/fb.php",
                                           {SysUtil::appIdField(), {"fb_ins", "1"}, {"in_msg", message}}));
}

void MyUtil::_line_friend() {
    SysUtil::openLineFriend();
}

void MyUtil::_line_kidou() {
    SysUtil::openUrl(setting::messagingAppScheme.value());
}

void MyUtil::_tw_kidou() {
    SysUtil::openUrl(setting::microblogAppScheme.value());
}

void MyUtil::_fb_kidou() {
    SysUtil::openUrl(setting::messengerAppScheme.value());
}

void MyUtil::_insta_kidou() {
    SysUtil::openUrl(setting::photoAppScheme.value());
}

}  // namespace game
