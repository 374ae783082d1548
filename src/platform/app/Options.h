#pragma once

#include <string>
#include <vector>

#include "platform/system/DeviceProfile.h"

namespace platform {

/// The game's command line.
struct Options {
    /// `arguments` start with the program's name. Throws `std::runtime_error` saying what is wrong with them.
    static Options parse(const std::vector<std::string>& arguments);
    static std::string usage();
    static std::string versionLine();

    bool help = false;
    bool version = false;
    DeviceProfile device = DeviceProfile::Desktop;
    std::string storageDir;
    std::string settingsFile;  ///< Empty: none.
};

}  // namespace platform
