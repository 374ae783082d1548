/*
 * Names the iPhone and iPad models and declares the lookups on them. An identifier goes into find,
 * which returns one of the constants below, and that constant goes into hasNotch or
 * hasDynamicIsland. The constants are plain strings and not an enum, so the compiler does not
 * notice a misspelt name; it just matches no model. There is no state and nothing to set up.
 */
#pragma once

#include <optional>
#include <string_view>

namespace corvale {

/// The iOS models by name, their identifiers (such as "iPhone15,2") and what cuts into their screens.
class IosHardware {
public:
    // What find returns for a missing or unlisted identifier. It may be passed on to hasNotch and
    // hasDynamicIsland, which both answer false for it, so callers need no special case.
    static constexpr std::string_view Unknown = "unknown";

    // Each name from here to iPad_1st has one row in the table behind find. The rows refer to
    // these constants, so changing a text here changes the result of find and the key of the
    // cutout lookups together; only code or data that holds the text itself would fall out of
    // step. The texts are lower case throughout, and comparison is case-sensitive.
    static constexpr std::string_view iPhone_16_Pro_Max = "iphone_16_pro_max";
    static constexpr std::string_view iPhone_16_Pro = "iphone_16_pro";
    static constexpr std::string_view iPhone_16_Plus = "iphone_16_plus";
    static constexpr std::string_view iPhone_16 = "iphone_16";
    static constexpr std::string_view iPhone_15_Pro_Max = "iphone_15_pro_max";
    static constexpr std::string_view iPhone_15_Pro = "iphone_15_pro";
    static constexpr std::string_view iPhone_15_Plus = "iphone_15_plus";
    static constexpr std::string_view iPhone_15 = "iphone_15";
    static constexpr std::string_view iPhone_14_Pro_Max = "iphone_14_pro_max";
    static constexpr std::string_view iPhone_14_Pro = "iphone_14_pro";
    static constexpr std::string_view iPhone_14_Plus = "iphone_14_plus";
    static constexpr std::string_view iPhone_14 = "iphone_14";
    // The later SE generations carry an ordinal, and unlike their neighbours in this list they
    // have no cutout.
    static constexpr std::string_view iPhone_SE_3rd = "iphone_se_3rd";
    static constexpr std::string_view iPhone_13_Pro_Max = "iphone_13_pro_max";
    static constexpr std::string_view iPhone_13_Pro = "iphone_13_pro";
    static constexpr std::string_view iPhone_13_Mini = "iphone_13_mini";
    static constexpr std::string_view iPhone_13 = "iphone_13";
    static constexpr std::string_view iPhone_12_Pro_Max = "iphone_12_pro_max";
    static constexpr std::string_view iPhone_12_Pro = "iphone_12_pro";
    static constexpr std::string_view iPhone_12_Mini = "iphone_12_mini";
    static constexpr std::string_view iPhone_12 = "iphone_12";
    static constexpr std::string_view iPhone_SE_2nd = "iphone_se_2nd";
    static constexpr std::string_view iPhone_11_Pro_Max = "iphone_11_pro_max";
    static constexpr std::string_view iPhone_11_Pro = "iphone_11_pro";
    static constexpr std::string_view iPhone_11 = "iphone_11";
    static constexpr std::string_view iPhone_XR = "iphone_xr";
    static constexpr std::string_view iPhone_XS_Max = "iphone_xs_max";
    static constexpr std::string_view iPhone_XS = "iphone_xs";
    static constexpr std::string_view iPhone_X = "iphone_x";
    static constexpr std::string_view iPhone_8_Plus = "iphone_8_plus";
    static constexpr std::string_view iPhone_8 = "iphone_8";
    static constexpr std::string_view iPhone_7_Plus = "iphone_7_plus";
    static constexpr std::string_view iPhone_7 = "iphone_7";
    // The first SE, without an ordinal. Its text is also the beginning of "iphone_se_2nd" and
    // "iphone_se_3rd", so compare whole names and not prefixes.
    static constexpr std::string_view iPhone_SE = "iphone_se";
    static constexpr std::string_view iPhone_6s_Plus = "iphone_6s_plus";
    static constexpr std::string_view iPhone_6s = "iphone_6s";
    static constexpr std::string_view iPhone_6_Plus = "iphone_6_plus";
    static constexpr std::string_view iPhone_6 = "iphone_6";
    static constexpr std::string_view iPhone_5s = "iphone_5s";
    static constexpr std::string_view iPhone_5c = "iphone_5c";
    static constexpr std::string_view iPhone_5 = "iphone_5";
    static constexpr std::string_view iPhone_4s = "iphone_4s";
    static constexpr std::string_view iPhone_4 = "iphone_4";
    static constexpr std::string_view iPhone_3GS = "iphone_3gs";
    static constexpr std::string_view iPhone_3G = "iphone_3g";
    // The constant drops the decimal point that the text keeps: 129 stands for 12.9 inches, and
    // below, 105 for 10.5 and 97 for 9.7. The text can therefore not be derived from the
    // constant's name.
    static constexpr std::string_view iPad_Pro_129_6th = "ipad_pro_12.9_6th";
    static constexpr std::string_view iPad_Pro_129_5th = "ipad_pro_12.9_5th";
    static constexpr std::string_view iPad_Pro_129_4th = "ipad_pro_12.9_4th";
    static constexpr std::string_view iPad_Pro_129_3rd = "ipad_pro_12.9_3rd";
    static constexpr std::string_view iPad_Pro_129_2nd = "ipad_pro_12.9_2nd";
    static constexpr std::string_view iPad_Pro_129_1st = "ipad_pro_12.9_1st";
    static constexpr std::string_view iPad_Pro_11_4th = "ipad_pro_11_4th";
    static constexpr std::string_view iPad_Pro_11_3rd = "ipad_pro_11_3rd";
    static constexpr std::string_view iPad_Pro_11_2nd = "ipad_pro_11_2nd";
    static constexpr std::string_view iPad_Pro_11_1st = "ipad_pro_11_1st";
    static constexpr std::string_view iPad_Pro_105_1st = "ipad_pro_10.5_1st";
    static constexpr std::string_view iPad_Pro_97_1st = "ipad_pro_9.7_1st";
    static constexpr std::string_view iPad_Mini_6th = "ipad_mini_6th";
    static constexpr std::string_view iPad_Mini_5th = "ipad_mini_5th";
    // A plain number and not an ordinal, as also in iPad_Mini_3, iPad_Air_2 and iPad_2. A text put
    // together by pattern, such as "ipad_mini_4th", matches no model.
    static constexpr std::string_view iPad_Mini_4 = "ipad_mini_4";
    static constexpr std::string_view iPad_Mini_3 = "ipad_mini_3";
    static constexpr std::string_view iPad_Mini_2nd = "ipad_mini_2nd";
    static constexpr std::string_view iPad_Mini_1st = "ipad_mini_1st";
    static constexpr std::string_view iPad_Air_5th = "ipad_air_5th";
    static constexpr std::string_view iPad_Air_4th = "ipad_air_4th";
    static constexpr std::string_view iPad_Air_3rd = "ipad_air_3rd";
    static constexpr std::string_view iPad_Air_2 = "ipad_air_2";
    static constexpr std::string_view iPad_Air_1st = "ipad_air_1st";
    static constexpr std::string_view iPad_10th = "ipad_10th";
    static constexpr std::string_view iPad_9th = "ipad_9th";
    static constexpr std::string_view iPad_8th = "ipad_8th";
    static constexpr std::string_view iPad_7th = "ipad_7th";
    static constexpr std::string_view iPad_6th = "ipad_6th";
    static constexpr std::string_view iPad_5th = "ipad_5th";
    static constexpr std::string_view iPad_4th = "ipad_4th";
    static constexpr std::string_view iPad_3rd = "ipad_3rd";
    static constexpr std::string_view iPad_2 = "ipad_2";
    // The text has the ordinal although the device itself was sold without a number.
    static constexpr std::string_view iPad_1st = "ipad_1st";

    /// The model name of an identifier, or Unknown.
    static std::string_view find(std::optional<std::string_view> identifier);
    // Expects a name from this list, not an identifier: "iPhone15,2" gives false, while its name
    // "iphone_14_pro" gives true. A Dynamic Island counts as a notch here, so this answers whether
    // anything at all cuts into the screen.
    static bool hasNotch(std::string_view modelName);
    // Narrower than hasNotch: whenever this is true, hasNotch is true as well. A classic notch is
    // hasNotch without this one, as for "iphone_14".
    static bool hasDynamicIsland(std::string_view modelName);
};

}  // namespace corvale
