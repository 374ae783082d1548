/*
 * Answers two questions from one constant table: which model an identifier belongs to, and what
 * cuts into that model's screen. The two lookups use different keys. find goes from an identifier
 * to a model name, and hasNotch and hasDynamicIsland go from that name to the cutout, so a raw
 * identifier has to pass through find first. Both search the table from the top and keep no state.
 * Whatever is not in the table comes out as Unknown or as no cutout, never as an error.
 */
#include "corvale/utility/IosHardware.h"

#include <algorithm>
#include <array>

namespace corvale {
namespace {

// One value per model, so a Dynamic Island is not also stored as a notch; hasNotch is what joins
// the two.
enum class Cutout { None, Notch, DynamicIsland };

// One row of the table. A model has several identifiers when it was sold in several hardware
// variants.
struct Model {
    std::string_view name;
    // Four is the most that a row needs now, as for iPad_2. A row with a fifth would not compile
    // until the size is raised.
    std::array<const char*, 4> identifiers;  ///< Unused places are null.
    // Rows that leave this out have an uncut screen, as the iPads and the iPhones with a home
    // button do.
    Cutout cutout = Cutout::None;
};

// The number in an identifier does not follow the model's name, so it cannot be worked out by
// rule: "iPhone15,2" is an iPhone 14 Pro and "iPhone15,4" an iPhone 15. An identifier may stand in
// one row only, as find stops at the first match, and a name may have one row only, as cutoutOf
// does the same. A new model needs a constant in the header and a row here; with the constant
// alone, find never returns it and its cutout reads as none.
constexpr Model MODELS[] = {
    {IosHardware::iPhone_16_Pro_Max, {"iPhone17,4"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_16_Pro, {"iPhone17,3"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_16_Plus, {"iPhone17,2"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_16, {"iPhone17,1"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_15_Pro_Max, {"iPhone16,2"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_15_Pro, {"iPhone16,1"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_15_Plus, {"iPhone15,5"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_15, {"iPhone15,4"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_14_Pro_Max, {"iPhone15,3"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_14_Pro, {"iPhone15,2"}, Cutout::DynamicIsland},
    {IosHardware::iPhone_14_Plus, {"iPhone14,8"}, Cutout::Notch},
    {IosHardware::iPhone_14, {"iPhone14,7"}, Cutout::Notch},
    {IosHardware::iPhone_SE_3rd, {"iPhone14,6"}},
    {IosHardware::iPhone_13_Pro_Max, {"iPhone14,3"}, Cutout::Notch},
    {IosHardware::iPhone_13_Pro, {"iPhone14,2"}, Cutout::Notch},
    {IosHardware::iPhone_13_Mini, {"iPhone14,4"}, Cutout::Notch},
    {IosHardware::iPhone_13, {"iPhone14,5"}, Cutout::Notch},
    {IosHardware::iPhone_12_Pro_Max, {"iPhone13,4"}, Cutout::Notch},
    {IosHardware::iPhone_12_Pro, {"iPhone13,3"}, Cutout::Notch},
    {IosHardware::iPhone_12_Mini, {"iPhone13,1"}, Cutout::Notch},
    {IosHardware::iPhone_12, {"iPhone13,2"}, Cutout::Notch},
    {IosHardware::iPhone_SE_2nd, {"iPhone12,8"}},
    {IosHardware::iPhone_11_Pro_Max, {"iPhone12,5"}, Cutout::Notch},
    {IosHardware::iPhone_11_Pro, {"iPhone12,3"}, Cutout::Notch},
    {IosHardware::iPhone_11, {"iPhone12,1"}, Cutout::Notch},
    {IosHardware::iPhone_XR, {"iPhone11,8"}, Cutout::Notch},
    {IosHardware::iPhone_XS_Max, {"iPhone11,4", "iPhone11,6"}, Cutout::Notch},
    {IosHardware::iPhone_XS, {"iPhone11,2"}, Cutout::Notch},
    {IosHardware::iPhone_X, {"iPhone10,3", "iPhone10,6"}, Cutout::Notch},
    {IosHardware::iPhone_8_Plus, {"iPhone10,2", "iPhone10,5"}},
    {IosHardware::iPhone_8, {"iPhone10,1", "iPhone10,4"}},
    {IosHardware::iPhone_7_Plus, {"iPhone9,2", "iPhone9,4"}},
    {IosHardware::iPhone_7, {"iPhone9,1", "iPhone9,3"}},
    {IosHardware::iPhone_SE, {"iPhone8,4"}},
    {IosHardware::iPhone_6s_Plus, {"iPhone8,2"}},
    {IosHardware::iPhone_6s, {"iPhone8,1"}},
    {IosHardware::iPhone_6_Plus, {"iPhone7,1"}},
    {IosHardware::iPhone_6, {"iPhone7,2"}},
    {IosHardware::iPhone_5s, {"iPhone6,1", "iPhone6,2"}},
    {IosHardware::iPhone_5c, {"iPhone5,3", "iPhone5,4"}},
    {IosHardware::iPhone_5, {"iPhone5,1", "iPhone5,2"}},
    {IosHardware::iPhone_4s, {"iPhone4,1"}},
    {IosHardware::iPhone_4, {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
    {IosHardware::iPhone_3GS, {"iPhone2,1"}},
    {IosHardware::iPhone_3G, {"iPhone1,2"}},
    {IosHardware::iPad_Pro_129_6th, {"iPad14,5", "iPad14,6"}},
    {IosHardware::iPad_Pro_129_5th, {"iPad13,8", "iPad13,9", "iPad13,10", "iPad13,11"}},
    {IosHardware::iPad_Pro_129_4th, {"iPad8,11", "iPad8,12"}},
    {IosHardware::iPad_Pro_129_3rd, {"iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8"}},
    {IosHardware::iPad_Pro_129_2nd, {"iPad7,1", "iPad7,2"}},
    {IosHardware::iPad_Pro_129_1st, {"iPad6,7", "iPad6,8"}},
    {IosHardware::iPad_Pro_11_4th, {"iPad14,3", "iPad14,4"}},
    {IosHardware::iPad_Pro_11_3rd, {"iPad13,4", "iPad13,5", "iPad13,6", "iPad13,7"}},
    {IosHardware::iPad_Pro_11_2nd, {"iPad8,9", "iPad8,10"}},
    {IosHardware::iPad_Pro_11_1st, {"iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4"}},
    {IosHardware::iPad_Pro_105_1st, {"iPad7,3", "iPad7,4"}},
    {IosHardware::iPad_Pro_97_1st, {"iPad6,3", "iPad6,4"}},
    {IosHardware::iPad_Mini_6th, {"iPad14,1", "iPad14,2"}},
    {IosHardware::iPad_Mini_5th, {"iPad11,1", "iPad11,2"}},
    {IosHardware::iPad_Mini_4, {"iPad5,1", "iPad5,2"}},
    {IosHardware::iPad_Mini_3, {"iPad4,7", "iPad4,8", "iPad4,9"}},
    {IosHardware::iPad_Mini_2nd, {"iPad4,4", "iPad4,5", "iPad4,6"}},
    {IosHardware::iPad_Mini_1st, {"iPad2,5", "iPad2,6", "iPad2,7"}},
    {IosHardware::iPad_Air_5th, {"iPad13,16", "iPad13,17"}},
    {IosHardware::iPad_Air_4th, {"iPad13,1", "iPad13,2"}},
    {IosHardware::iPad_Air_3rd, {"iPad11,3", "iPad11,4"}},
    {IosHardware::iPad_Air_2, {"iPad5,3", "iPad5,4"}},
    {IosHardware::iPad_Air_1st, {"iPad4,1", "iPad4,2", "iPad4,3"}},
    {IosHardware::iPad_10th, {"iPad13,18", "iPad13,19"}},
    {IosHardware::iPad_9th, {"iPad12,1", "iPad12,2"}},
    {IosHardware::iPad_8th, {"iPad11,6", "iPad11,7"}},
    {IosHardware::iPad_7th, {"iPad7,11", "iPad7,12"}},
    {IosHardware::iPad_6th, {"iPad7,5", "iPad7,6"}},
    {IosHardware::iPad_5th, {"iPad6,11", "iPad6,12"}},
    {IosHardware::iPad_4th, {"iPad3,4", "iPad3,5", "iPad3,6"}},
    {IosHardware::iPad_3rd, {"iPad3,1", "iPad3,2", "iPad3,3"}},
    {IosHardware::iPad_2, {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
    {IosHardware::iPad_1st, {"iPad1,1"}},
};

// Compares the whole name, case included. Unknown has no row and so ends up at None, like any name
// that is not listed.
Cutout cutoutOf(std::string_view modelName) {
    const auto model = std::ranges::find(MODELS, modelName, &Model::name);
    return model == std::end(MODELS) ? Cutout::None : model->cutout;
}

}  // namespace

// Takes an optional so that a caller without an identifier can pass that on: an empty optional
// equals no string, and the result is Unknown.
std::string_view IosHardware::find(std::optional<std::string_view> identifier) {
    // The null test has to come first, because a string_view must not be built from a null pointer
    // and most rows have unused places. The comparison is exact, so "iPhone15" alone matches
    // nothing.
    const auto matches = [&](const char* known) { return known && identifier == std::string_view(known); };
    for (const Model& model : MODELS) {
        if (std::ranges::any_of(model.identifiers, matches)) {
            // A view of a string literal, which stays valid for the whole run of the program.
            return model.name;
        }
    }
    return Unknown;
}

bool IosHardware::hasNotch(std::string_view modelName) {
    // Also true for a Dynamic Island: "iphone_14_pro" and "iphone_14" both give true,
    // "iphone_se_3rd" gives false.
    return cutoutOf(modelName) != Cutout::None;
}

bool IosHardware::hasDynamicIsland(std::string_view modelName) {
    // True for a part of the models that hasNotch accepts, so test this one first when the two
    // need different layouts.
    return cutoutOf(modelName) == Cutout::DynamicIsland;
}

}  // namespace corvale
