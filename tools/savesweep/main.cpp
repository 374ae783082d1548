/*
 * Puts itself between the program and the C library for the calls that change files, and runs the
 * chosen sweeps from the command line. Each routed call first reports its file to the watch, which
 * may kill the process there, and only then forwards to the real function. While nothing is
 * watched the calls pass straight through. The results of the sweeps are joined into the exit
 * status.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <thread>

#include "platform/app/CommandLine.h"
#include "savesweep/Sweep.h"
#include "savesweep/Watch.h"

namespace {

constexpr const char* kUsage = R"(Usage: savesweep [OPTION]... [kills|journals]...
Proves that the save never loses what it has committed. Without a word it runs both sweeps.

  kills          kill the game at every write, sync, truncation, rename and removal of a save file, in a first
                 run and in stage play, and start it again after each kill
  journals       plant journals of other databases beside a save, and start the game on each
  cost           time the checks that prove a save, on a small one and on one near the end of the game
  --every N      kill at every N-th point only
  --jobs N       so many processes at once (default: half the processors, at most 8)
  --verbose      print every kill point and every journal
)";

/// The C library's own function of that name.
template <class Function>
Function* next(const char* name) {
    // RTLD_NEXT searches the objects loaded after this one; a plain lookup could find the wrapper
    // itself, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Checks for watching first, so that ordinary output costs no lookup of the descriptor's path.
void onDescriptor(const char* call, int descriptor) {
    if (savesweep::watch::isWatching()) savesweep::watch::onFileEvent(call, savesweep::watch::pathOf(descriptor));
}

// The path is compared as the caller spelled it, so it counts only if it begins with the watched
// folder's canonical path.
void onPath(const char* call, const char* path) {
    if (savesweep::watch::isWatching() && path) savesweep::watch::onFileEvent(call, path);
}

}  // namespace

// This program's own definitions come first for SQLite too, so that every call that changes a file is seen.
extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto real = next<ssize_t(int, const void*, size_t)>("write");
    // Must come before the real call: a kill here leaves the file without this write. The watch's
    // own log line comes back through here too, and ends at the folder test.
    onDescriptor("write", descriptor);
    return real(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    static const auto real = next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    onDescriptor("pwrite", descriptor);
    return real(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    static const auto real = next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    onDescriptor("pwrite64", descriptor);
    return real(descriptor, bytes, count, offset);
}

int fsync(int descriptor) {
    static const auto real = next<int(int)>("fsync");
    onDescriptor("fsync", descriptor);
    return real(descriptor);
}

int fdatasync(int descriptor) {
    static const auto real = next<int(int)>("fdatasync");
    onDescriptor("fdatasync", descriptor);
    return real(descriptor);
}

int ftruncate(int descriptor, off_t length) noexcept {
    static const auto real = next<int(int, off_t)>("ftruncate");
    onDescriptor("ftruncate", descriptor);
    return real(descriptor, length);
}

int ftruncate64(int descriptor, off64_t length) noexcept {
    static const auto real = next<int(int, off64_t)>("ftruncate64");
    onDescriptor("ftruncate", descriptor);
    return real(descriptor, length);
}

int rename(const char* from, const char* to) noexcept {
    static const auto real = next<int(const char*, const char*)>("rename");
    // Counted under the new name, so a file moved into the folder counts and one moved out of it
    // does not.
    onPath("rename", to);
    return real(from, to);
}

int unlink(const char* path) noexcept {
    static const auto real = next<int(const char*)>("unlink");
    onPath("unlink", path);
    return real(path);
}
}

int main(int argc, char** argv) try {
    const platform::CommandLine line({argv, argv + argc}, {"every", "jobs"}, {"help", "verbose"});
    if (line.has("help")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    savesweep::SweepOptions options{.verbose = line.has("verbose")};
    // Half of 6 processors gives 3, and 32 gives 8; an unknown count is reported as 0 and gives 1.
    options.jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 8);
    // Zero and negative numbers become 1; text that is no number throws and ends in status 2.
    if (line.has("every")) options.every = std::max(1, std::stoi(line.value("every")));
    if (line.has("jobs")) options.jobs = std::max(1, std::stoi(line.value("jobs")));
    std::vector<std::string> sweeps = line.plainArguments();
    if (sweeps.empty()) sweeps = {"journals", "kills"};
    bool sound = true;
    for (const std::string& sweep : sweeps) {
        if (sweep == "kills") {
            // The sweep stands left of &&, so it still runs after an earlier one has failed.
            sound = savesweep::sweepKills(options, std::cout) && sound;
        } else if (sweep == "cost") {
            savesweep::measureChecks(std::cout);
        } else if (sweep == "journals") {
            sound = savesweep::sweepJournals(options, std::cout) && sound;
        } else {
            // Thrown only when its turn comes, after the sweeps named before it have run.
            throw std::runtime_error("no sweep is called " + sweep);
        }
    }
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "savesweep: " << error.what() << '\n';
    // Differs from EXIT_FAILURE, so a caller can tell a run that broke off from a sweep that found
    // an unsound start.
    return 2;
}
