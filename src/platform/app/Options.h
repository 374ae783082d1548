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
    /// Under XDG_DATA_HOME, or the home folder's ".local/share". Throws `std::runtime_error` when there is
    /// neither.
    static std::string defaultStorageDir();
    /// Under XDG_STATE_HOME, or the home folder's ".local/state"; empty when there is neither.
    static std::string logDir();
    static std::string versionLine();

    bool help = false;
    bool version = false;
    bool verbose = false;  ///< Every line of the log is shown on standard output too.
    DeviceProfile device = DeviceProfile::Desktop;
    std::string storageDir;    ///< Empty: the default one.
    std::string settingsFile;  ///< Empty: none.
    int painters = 0;          ///< Threads that paint a frame; 0: as many as the cores allow.

private:
    static std::string defaultStorageDirText();
    static std::string logText();
};

}  // namespace platform
