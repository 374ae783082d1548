/*
 * Keeps one file per run and copies lines to the console. The constructor moves earlier files up
 * and opens a new one, and a failure there leaves `write` with the console alone.
 */
#include "platform/app/ConsoleLog.h"

#include <filesystem>
#include <system_error>

#include "runtime/host/System.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isWarningOrError(const std::string& line) {
    return line.find(rt::System::kWarningTag) != std::string::npos ||
           line.find(rt::System::kErrorTag) != std::string::npos;
}

/// The file of the run that came `age` runs before this one.
fs::path runFile(const fs::path& dir, int age) {
    // Age 0 gives "porukane2.log" and age 2 gives "porukane2.log.2".
    return dir / (ConsoleLog::kFileName + (age == 0 ? "" : "." + std::to_string(age)));
}

}  // namespace

ConsoleLog::ConsoleLog(const std::string& dir, bool verbose, std::ostream& output, std::ostream& errors)
    : verbose_(verbose), output_(output), errors_(errors) {
    const std::string shownHere = verbose ? "" : " Warnings and errors are shown here alone.";
    if (dir.empty()) {
        errors_ << "porukane2: There is no home folder to keep the log in." << shownHere << std::endl;
        return;
    }
    std::error_code error;
    fs::create_directories(dir, error);
    // Goes from the oldest down, so that no file is overwritten before it has moved: .3 replaces
    // .4, then .2 becomes .3, and at last the bare name becomes .1.
    for (int age = kKeptRuns - 1; !error && age > 0; --age) {
        if (fs::exists(runFile(dir, age - 1), error))
            fs::rename(runFile(dir, age - 1), runFile(dir, age), error);
    }
    const fs::path path = runFile(dir, 0);
    // Not opened after an error, because truncating could wipe the last run's log while it still
    // has the bare name.
    if (!error) file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_.is_open()) {
        const std::string reason = error ? error.message() : "it cannot be written";
        errors_ << "porukane2: Cannot keep the log in " << dir << ": " << reason << "." << shownHere
                << std::endl;
        return;
    }
    path_ = path.string();
}

void ConsoleLog::write(const std::string& line) {
    // Each line is flushed, so that the file holds all up to a crash.
    if (file_.is_open()) file_ << line << std::endl;
    // Each line goes to one stream at most, so a verbose run does not show warnings twice.
    if (verbose_) {
        output_ << line << std::endl;
    } else if (isWarningOrError(line)) {
        errors_ << line << std::endl;
    }
}

}  // namespace platform
