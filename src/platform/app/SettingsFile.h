#pragma once

#include <string>
#include <vector>

#include "runtime/host/Settings.h"

namespace platform {

/// Reads one JSON object of `knownKeys`, whose values are texts or whole numbers. Throws `std::runtime_error`
/// naming the file and the fault.
rt::Settings readSettingsFile(const std::string& path, const std::vector<std::string>& knownKeys);

}  // namespace platform
