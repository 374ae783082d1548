#pragma once

#include <fstream>
#include <iostream>
#include <string>

namespace platform {

/// Where the desktop game's console lines go: into a file of this run, kept beside those of the runs before,
/// and warnings and errors to standard error as well; or, when verbose, every line to standard output as
/// well.
class ConsoleLog {
public:
    /// This run's file and those of the runs before it: porukane2.log, then porukane2.log.1 and up.
    static constexpr int kKeptRuns = 5;
    static constexpr const char* kFileName = "porukane2.log";

    /// Starts this run's file in `dir`, which is made if need be, after moving those of earlier runs up by
    /// one. Where that fails, or `dir` is empty, says so on `errors` and keeps no file.
    ConsoleLog(const std::string& dir, bool verbose, std::ostream& output = std::cout,
               std::ostream& errors = std::cerr);

    void write(const std::string& line);
    /// Empty when no file is kept.
    const std::string& path() const { return path_; }

private:
    bool verbose_;
    std::ostream& output_;
    std::ostream& errors_;
    std::string path_;
    std::ofstream file_;
};

}  // namespace platform
