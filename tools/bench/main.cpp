#include <algorithm>
#include <iostream>

#include "bench/Figures.h"
#include "platform/app/CommandLine.h"

namespace {

constexpr const char* kUsage = R"(Usage: bench [OPTION]... FILE...
Replays walkthroughs (tests/play/*.play) through the renderer at 1080 x 1890, and prints how fast and how
small the game is. Times are processor time unless they say otherwise.

  --only CASE    replay only the cases of that name
  --part PART    measure only this: window, memory, logic or frames
  --shots DIR    save there the slowest frame of each case, and the frame that differs most from its vectors
)";

}  // namespace

int main(int argc, char** argv) try {
    const platform::CommandLine line({argv, argv + argc}, {"only", "part", "shots"},
                                     {"help", "serve-window"});
    if (line.has("help")) {
        std::cout << kUsage;
    } else if (line.has("serve-window")) {
        bench::serveWindow();
    } else {
        const bench::Cases cases = playtest::readCases(line.plainArguments(), line.value("only"));
        const auto wants = [&](const char* part) { return !line.has("part") || line.value("part") == part; };
        if (wants("window")) bench::measureWindow(argv[0]);
        if (wants("memory")) bench::measureMemory(cases);
        if (wants("logic")) bench::measureLogic(cases);
        if (wants("frames")) bench::measureFrames(cases, line.value("shots"));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
