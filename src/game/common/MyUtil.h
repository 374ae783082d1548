#pragma once

#include "runtime/Geometry.h"
#include "runtime/draw/Picture.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

namespace game {

/// The app's small helpers.
class MyUtil {
public:
    using Row = std::vector<std::string>;

    MyUtil() = delete;

    // Tables in text

    /// Cuts a text into trimmed rows and those into cells. The table ends at its first empty line and a row
    /// at its first empty cell. The first row gets index `pos1` and each row's first cell `pos2`.
    static std::vector<Row> textFieldToArrayArray(std::string_view text, std::string_view separator,
                                                  std::size_t pos1 = 1, std::size_t pos2 = 1);
    /// One row whose first cell gets index `pos`. It ends at its first empty cell, unless `pos` is 0.
    static Row textFieldToArray(std::string_view text, std::string_view separator, std::size_t pos = 1);

    // Display

    /// Lightness runs from -1 (black) through 0 (as drawn) to 1 (white).
    static void meidoChange(rt::DisplayObject& clip, double lightness);
    /// A scaled copy, without smoothing.
    static rt::PicturePtr createReSizeBitmapData(const rt::PicturePtr& bitmap, double scale);
    /// An area of the clip, scaled, over black.
    static rt::PicturePtr clipToBitmapData(const rt::DisplayObject& clip, double x, double y, double width,
                                           double height, double scale);
    static rt::Point getGlobalPoint(const rt::DisplayObject& object);

    // Numbers and texts

    /// Both ends included.
    static int xGetRandom(int min, int max);
    /// Strips spaces and line breaks, but no tabs, from both ends.
    static std::string trim(std::string_view text);
    /// The whole part padded with zeros, or cut, to its last `digits` digits.
    static std::string formatZero(double number, std::size_t digits);
    /// With commas, in the decimals too.
    static std::string numberFormat(double number);
    /// With Japanese units: "1億2345万6789".
    static std::string numberFormatJP(double number);
    /// Makes the digits full-width.
    static std::string Han2Zen(std::string_view text);
    /// Hours, minutes and seconds, of at least two digits each.
    static std::array<std::string, 3> secToArray(int seconds);
    /// Milliseconds from `previous` (since the epoch) to now; 0 when that is negative or in the future.
    static double getElapsedTime(double previous);
    /// Whether the device's language is Japanese.
    static bool checkJP();

    // Sharing and links

    /// Fills the field with the app's name, the message and the app's link.
    static void setShare(rt::TextField& field, const std::string& message);
    static void copyShare(const rt::TextField& field);
    static void webOpen(const std::string& url);
    static void _review();
    static void _line(const std::string& message);
    static void _fb(const std::string& message);
    static void _line_friend();
    // Open the messaging, microblogging, messenger and photo apps.
    static void _line_kidou();
    static void _tw_kidou();
    static void _fb_kidou();
    static void _insta_kidou();
};

}  // namespace game
