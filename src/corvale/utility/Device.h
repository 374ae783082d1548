#pragma once

#include "corvale/utility/DisplayInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvale {

/// What the app runs on, worked out from the host's description of itself.
class Device {
public:
    static constexpr std::string_view VERSION = "1.1.0";
    static constexpr std::string_view OS_IOS = "ios";
    static constexpr std::string_view OS_ANDROID = "android";
    static constexpr std::string_view OS_WINDOWS = "windows";  ///< The desktop build.
    static constexpr std::string_view OS_OTHER = "other";

    static std::string_view osName();
    /// "-1" where it is not worked out.
    static std::string osVersion();
    static bool isIos() { return osName() == OS_IOS; }
    static bool isAndroid() { return osName() == OS_ANDROID; }
    static bool isWindows() { return osName() == OS_WINDOWS; }
    static bool isIpad();

    /// A model name of IosHardware; absent off iOS.
    static std::optional<std::string_view> hardware();
    /// Deprecated since 2026/01/29, both: use the safe area of display().
    static bool hasNotch();
    static bool hasDynamicIsland();

    /// The one display model of the run.
    static DisplayInfo& display();
    /// Forgets the display model, for the next game of this process.
    static void reset() { display() = {}; }

    /// Writes all of the above to the console.
    static void INFO();
};

}  // namespace corvale
