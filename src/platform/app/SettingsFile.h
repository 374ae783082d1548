#pragma once

#include <string>

#include "runtime/host/Settings.h"

namespace platform {

/// Reads one JSON object whose values are texts or whole numbers. Throws `std::runtime_error` naming the file
/// and the fault.
rt::Settings readSettingsFile(const std::string& path);

}  // namespace platform
