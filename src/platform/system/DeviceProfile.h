#pragma once

#include <optional>
#include <string_view>

#include "runtime/host/System.h"

namespace platform {

/// The kind of device that the game believes it runs on. The phones exist so that their branches run here.
enum class DeviceProfile { Desktop, Ios, Android };

std::optional<DeviceProfile> parseDeviceProfile(std::string_view name);
/// A phone has its own tall screen and safe area. The desktop's screen is the stage at `desktopScale`.
rt::DeviceInfo describeDevice(DeviceProfile profile, double desktopScale = 1);

}  // namespace platform
