#include "savesweep/Watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace savesweep::watch {
namespace {

std::string watched;  ///< With a slash at the end; empty while nothing is counted.
long counted = 0;
long fatal = 0;
int log = -1;

}  // namespace

void start(const std::string& folder, long killAt, const std::string& logFile) {
    watched = std::filesystem::weakly_canonical(folder).string() + "/";
    counted = 0;
    fatal = killAt;
    if (!logFile.empty()) log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

long count() {
    return counted;
}

bool isWatching() {
    return !watched.empty();
}

std::string pathOf(int descriptor) {
    if (!isWatching()) return "";
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : "";
}

void onFileEvent(const char* call, const std::string& path) {
    if (!isWatching() || !path.starts_with(watched)) return;
    ++counted;
    if (log >= 0) {
        const std::string line = std::to_string(counted) + " " + call + " " + path.substr(watched.size()) + "\n";
        // Straight to the descriptor, which is not in the folder and so is not counted.
        std::ignore = ::write(log, line.data(), line.size());
    }
    if (counted == fatal) std::raise(SIGKILL);
}

}  // namespace savesweep::watch
