/*
 * Writes logs into temporary folders and compares the file with what reaches the two console
 * streams. The log takes its folder, a verbose switch and both streams, so nothing goes to the
 * real console. Covered are the rotation of files between runs, the choice of lines shown, and a
 * folder that cannot be used.
 */
#include "platform/app/ConsoleLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/system/TempDir.h"

namespace platform {
namespace {

std::string contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator(file), {}};
}

TEST(ConsoleLog, KeepsTheFilesOfTheLastRunsInAFolderItMakes) {
    const TempDir temp;
    const std::string dir = temp.path() + "/state/porukane2";
    std::ostringstream ignored;
    // Two runs more than are kept, so that the oldest files really have to go.
    const int runs = ConsoleLog::kKeptRuns + 2;
    for (int run = 1; run <= runs; ++run) {
        // Each pass destroys its log before the next one opens, as separate runs of the program
        // would.
        ConsoleLog log(dir, false, ignored, ignored);
        EXPECT_EQ(log.path(), dir + "/porukane2.log");
        log.write("run " + std::to_string(run));
    }
    EXPECT_EQ(contents(dir + "/porukane2.log"), "run " + std::to_string(runs) + "\n");
    for (int age = 1; age < ConsoleLog::kKeptRuns; ++age)
        EXPECT_EQ(contents(dir + "/porukane2.log." + std::to_string(age)),
                  "run " + std::to_string(runs - age) + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir + "/porukane2.log.5"));
    EXPECT_EQ(ignored.str(), "");
}

TEST(ConsoleLog, ShowsWarningsAndErrorsOrWhenVerboseEveryLine) {
    const std::string lines = "[Main] アプリ起動。\n[Sound] <WARNING> silent\n[Main] <ERROR> broken\n";
    const struct {
        bool verbose;
        // Verbose sends everything to the output stream, warnings included, and leaves the error
        // stream empty. The file gets every line either way.
        std::string output, errors;
    } cases[] = {{false, "", "[Sound] <WARNING> silent\n[Main] <ERROR> broken\n"}, {true, lines, ""}};
    for (const auto& [verbose, output, errors] : cases) {
        SCOPED_TRACE(verbose);
        const TempDir dir;
        std::ostringstream out, err;
        {
            // The inner scope closes the log before the file is read back.
            ConsoleLog log(dir.path(), verbose, out, err);
            std::istringstream text(lines);
            for (std::string line; std::getline(text, line);) log.write(line);
        }
        EXPECT_EQ(out.str(), output);
        EXPECT_EQ(err.str(), errors);
        EXPECT_EQ(contents(dir.path() + "/porukane2.log"), lines);
    }
}

TEST(ConsoleLog, WithoutAFolderToWriteInSaysSoOnceAndStillShowsWarnings) {
    const TempDir temp;
    // A plain file stands where a parent folder would be needed, so the log's folder cannot be
    // made.
    std::ofstream(temp.path() + "/file") << "in the way";
    const std::pair<std::string, std::string> folders[] = {
        {temp.path() + "/file/porukane2",
         "porukane2: Cannot keep the log in " + temp.path() + "/file/porukane2: "},
        {"", "porukane2: There is no home folder to keep the log in."}};
    for (const auto& [dir, notice] : folders) {
        std::ostringstream out, err;
        ConsoleLog log(dir, false, out, err);
        log.write("[Main] アプリ起動。");
        log.write("[Main] <ERROR> broken");
        EXPECT_EQ(log.path(), "");
        // Only the start is compared, because the reason that may follow it comes from the system
        // and varies.
        EXPECT_EQ(err.str().rfind(notice, 0), 0U) << err.str();
        // The error line follows the notice directly, which shows that the notice came once and
        // that the ordinary line before it was not shown.
        EXPECT_NE(err.str().find("Warnings and errors are shown here alone.\n[Main] <ERROR> broken\n"),
                  std::string::npos)
            << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace platform
