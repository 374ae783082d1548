#pragma once

#include <string>
#include <vector>

namespace artsheet {

/// Loads, builds and plays the named symbols on the running player, and lists what is wrong with them.
std::vector<std::string> findFaults(const std::vector<std::string>& names);

}  // namespace artsheet
