/*
 * Reads the options, plays the chosen cases in turn and prints a line for each and the totals. The
 * outcome is the exit status: success when all pass, EXIT_FAILURE when a case fails, and kBadUsage
 * when an exception reaches main, as for a bad seed or a script that cannot be read. A failure
 * inside a case does not stop the others, since runCase() gives it back as text.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include "game/Setting.h"
#include "platform/app/CommandLine.h"
#include "platform/app/SettingsFile.h"
#include "platform/app/StorageLock.h"
#include "playtest/Lists.h"
#include "playtest/Runner.h"

namespace {

using namespace playtest;

constexpr int kBadUsage = 2;
constexpr const char* kUsage = R"(Usage: playtest [OPTION]... FILE...
Plays walkthroughs on the real game, without a window. docs/playtest.md describes their language.

  --only CASE      run only the cases of that name
  --seed N         for the game's chance and the monkey's (default 1)
  --device KIND    desktop (the default), ios or android
  --storage DIR    use that folder as it stands, in place of a temporary one; not while the game or
                   another run uses it
  --settings FILE  as for the game
  --film DIR       write a contact sheet of each case there
  --lists FILE     write there a hash of every tick's display list, a line a tick
  --verbose        print the commands and the game's log
)";

RunOptions readOptions(const platform::CommandLine& line) {
    RunOptions options{.filmDir = line.value("film"), .verbose = line.has("verbose")};
    options.host.device = line.device();
    options.host.storageDir = line.value("storage");
    if (line.has("settings"))
        options.host.settings = platform::readSettingsFile(line.value("settings"), game::Setting::keys());
    if (line.has("seed")) {
        // Without the option the host's default seed stands. With it, a word such as `abc` sets
        // `valid` to false, and the run ends before any case is played.
        bool valid = false;
        options.host.seed = QString::fromStdString(line.value("seed")).toULongLong(&valid);
        if (!valid) throw std::runtime_error("The seed must be a whole number.");
    }
    return options;
}

// The options are taken by value because each case gets an observer of its own when lists are
// written.
bool runAll(const std::vector<Case>& cases, RunOptions options, const std::string& listsFile) {
    // The stream is declared before the log that is built on it, and so outlives it. One log
    // serves all the cases, which therefore share one file.
    std::ofstream lists;
    std::optional<ListLog> listLog;
    if (!listsFile.empty()) {
        lists.open(listsFile);
        if (!lists) throw std::runtime_error("Cannot write " + listsFile + ".");
        listLog.emplace(lists);
    }
    std::size_t failed = 0;
    for (const Case& walkthrough : cases) {
        if (listLog) {
            // The references in this function hold because runCase() is done with it before the
            // loop moves on. The label is the file and the case, since cases of different files
            // may share a name.
            options.observe = [&](Playthrough& playthrough) {
                listLog->follow(playthrough, walkthrough.file + ":" + walkthrough.name);
            };
        }
        if (const auto failure = runCase(walkthrough, options, std::cout)) {
            std::cout << "FAIL " << walkthrough.name << ": " << *failure << std::endl;
            ++failed;
        } else {
            std::cout << "ok " << walkthrough.name << std::endl;
        }
    }
    std::cout << cases.size() - failed << " passed, " << failed << " failed\n";
    return failed == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    const platform::CommandLine line(
        {argv, argv + argc}, {"only", "seed", "device", "storage", "settings", "film", "lists"}, {"help", "verbose"});
    // Answered before the option values are read, so `--help` works beside a seed that is no
    // number.
    if (line.has("help")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    const RunOptions options = readOptions(line);
    // Two runs on one save would each write over what the other has written, as two copies of the game would.
    std::optional<platform::StorageLock> lock;
    // Held until all cases have been played. Without a folder of the user's choice there is
    // nothing to share, and no lock is taken.
    if (!options.host.storageDir.empty()) lock.emplace(options.host.storageDir);
    // All files are read before the first case is played, so an error in the last of them stops
    // the run at once and not halfway.
    return runAll(readCases(line.plainArguments(), line.value("only")), options, line.value("lists"))
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return kBadUsage;
}
