/*
 * Turns a profile's name into a `DeviceProfile`, and a profile into the system texts, screen size
 * and safe area that the game is told.
 */
#include "platform/system/DeviceProfile.h"

#include <cmath>

#include "runtime/Player.h"

namespace platform {

// The match is exact and minds the case: "ios" is known, "iOS" gives nothing.
std::optional<DeviceProfile> parseDeviceProfile(std::string_view name) {
    if (name == "desktop") return DeviceProfile::Desktop;
    if (name == "ios") return DeviceProfile::Ios;
    if (name == "android") return DeviceProfile::Android;
    return std::nullopt;
}

rt::DeviceInfo describeDevice(DeviceProfile profile, double desktopScale) {
    switch (profile) {
        case DeviceProfile::Ios:
            // The safe area starts 141 pixels down and is 2289 high, which leaves 102 of the 2532
            // free at the bottom.
            return {"iPhone OS 17.4 iPhone14,5", "iOS", "iPhone", 1170, 2532, {0, 141, 1170, 2289}};
        case DeviceProfile::Android:
            return {"Linux Android 14", "Android Linux", "Android", 1080, 2340, {0, 84, 1080, 2208}};
        case DeviceProfile::Desktop: break;
    }
    // The game knows its desktop build by the word "Windows".
    const double width = std::round(rt::kStageWidth * desktopScale);
    // Rounded before use, so that the whole-number screen size and the safe area agree.
    const double height = std::round(rt::kStageHeight * desktopScale);
    return {"Windows 10",         "Windows", "Desktop", static_cast<int>(width), static_cast<int>(height),
            {0, 0, width, height}};
}

}  // namespace platform
