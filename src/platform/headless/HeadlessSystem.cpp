/*
 * Keeps log lines and opened addresses in memory, where they can be looked up afterwards.
 */
#include "platform/headless/HeadlessSystem.h"

#include <algorithm>

namespace platform {

std::string HeadlessSystem::appVersion() const {
    return PORUKANE_VERSION;
}

void HeadlessSystem::log(const std::string& line) {
    constexpr std::ptrdiff_t kKeptLines = 2000;
    // Trims only at 4000 lines, back to the newest 2000, so that most calls move nothing.
    if (std::ssize(logLines) >= 2 * kKeptLines)
        logLines.erase(logLines.begin(), logLines.begin() + kKeptLines);
    // Stored before notifying, so listeners already find it.
    logLines.push_back(line);
    logged.notify(line);
}

bool HeadlessSystem::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

int HeadlessSystem::countLogged(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace platform
