/*
 * Turns the arguments into an `Options` value and works out where the save and the log go. `parse`
 * leaves splitting and basic checks to `CommandLine`, then refuses plain arguments and bad painter
 * counts. Folders come from the XDG variables, or else from the home folder. The help text asks
 * the same functions for them, so it shows the folders that would really be used.
 */
#include "platform/app/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <stdexcept>

#include "platform/app/CommandLine.h"
#include "platform/app/ConsoleLog.h"

namespace platform {
namespace {

/// Empty for a variable that is unset, empty or relative, as the XDG rules would have it.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

/// HOME, or when it is missing the user database's entry; empty when neither is an absolute path.
std::string homeDir() {
    if (std::string home = absoluteVariable("HOME"); !home.empty()) return home;
    // `getpwuid` gives null for a user without an entry. Its result lies in storage that later
    // calls may overwrite, so the path is copied out at once.
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

/// The game's folder under the base folder that the variable names, or else under the home folder's
/// `fallback`; empty when there is neither.
std::string xdgDir(const char* variable, const char* fallback) {
    // With XDG_DATA_HOME=/data the save goes to /data/porukane2. Without it, HOME=/home/me gives
    // /home/me/.local/share/porukane2. `fallback` must start with a slash, as it is simply
    // appended.
    std::string base = absoluteVariable(variable);
    if (base.empty()) {
        const std::string home = homeDir();
        if (home.empty()) return "";
        base = home + fallback;
    }
    return base + "/porukane2";
}

}  // namespace

std::string Options::defaultStorageDir() {
    std::string dir = xdgDir("XDG_DATA_HOME", "/.local/share");
    // A save needs a place, so this throws, while `logDir` returns empty text and `ConsoleLog`
    // then keeps no file.
    if (dir.empty())
        throw std::runtime_error("There is no home folder to keep the save in: give one with --storage.");
    return dir;
}

std::string Options::logDir() {
    return xdgDir("XDG_STATE_HOME", "/.local/state");
}

Options Options::parse(const std::vector<std::string>& arguments) {
    constexpr int kMostPainters = 64;
    // The first list takes values and the second does not. A new option belongs here and in
    // `usage`.
    const CommandLine line(arguments, {"storage", "device", "settings", "painters"}, {"help", "version", "verbose"});
    if (const auto plain = line.plainArguments(); !plain.empty()) {
        throw std::runtime_error("Unexpected argument '" + plain.front() + "'.");
    }
    // Stays 0 when the option is absent, which no given number can be.
    int painters = 0;
    if (line.has("painters")) {
        bool isNumber = false;
        // Text such as "4x" or "2.5" clears `isNumber`, while "0" and "65" parse but fall outside
        // the range.
        painters = QString::fromStdString(line.value("painters")).toInt(&isNumber);
        if (!isNumber || painters < 1 || painters > kMostPainters)
            throw std::runtime_error("--painters takes a whole number from 1 to " + std::to_string(kMostPainters) +
                                     ", not '" + line.value("painters") + "'.");
    }
    // An empty `storageDir` means that no folder was given, as `CommandLine` refuses an empty
    // value. The default is not looked up here, so parsing works without a home folder.
    return {.help = line.has("help"),
            .version = line.has("version"),
            .verbose = line.has("verbose"),
            .device = line.device(),
            .storageDir = line.has("storage") ? line.value("storage") : std::string(),
            .settingsFile = line.value("settings"),
            .painters = painters};
}

std::string Options::usage() {
    // The second raw string starts with the parenthesis that closes "(default: ", so keep it.
    return R"(Usage: porukane2 [OPTION]...
Help four butlers look after their young lady. The mouse is your finger.

  --storage DIR    keep the save there (default: )" +
           defaultStorageDirText() + R"()
  --device KIND    play as on a desktop (the default), ios or android device
  --settings FILE  read server hosts, ids, store links and keys from a JSON object
  --verbose        show every line of the log here, not only warnings and errors
  --painters N     paint on N threads (default: one for each core that the game may use, at most 4)
  --help           show this text
  --version        show the version

)" + logText() +
           "\n";
}

std::string Options::logText() {
    const std::string dir = logDir();
    if (dir.empty()) return "No log is kept, as there is no home folder.";
    // The kept runs include this one, so 5 gives "the 4 runs before it" and the names .1 to .4.
    const int before = ConsoleLog::kKeptRuns - 1;
    return "The log of each run goes to " + dir + "/" + ConsoleLog::kFileName + ",\nand those of the " +
           std::to_string(before) + " runs before it to " + ConsoleLog::kFileName + ".1 to ." +
           std::to_string(before) + ".";
}

std::string Options::defaultStorageDirText() {
    // Help must work without a home folder too, so the exception becomes words that fit after
    // "default:".
    try {
        return defaultStorageDir();
    } catch (const std::runtime_error&) {
        return "none, as there is no home folder";
    }
}

std::string Options::versionLine() {
    // The macro must be a quoted string, as the literals are joined at compile time.
    return "porukane2 " PORUKANE_VERSION "\n";
}

}  // namespace platform
