#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "bench/Cores.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "platform/app/CommandLine.h"

namespace {

constexpr const char* kUsage = R"(Usage: bench [OPTION]... FILE...
Replays walkthroughs (tests/play/*.play) through the renderer at 1080 x 1890, and prints how fast and how
small the game is. Times of frames are by the wall clock, with the processor's time of all threads beside.

  --only CASE        replay only the cases of that name
  --part PART        measure only this: window, memory, logic or frames
  --shots DIR        save there the slowest frame of each case, and the frame that differs most from its vectors
  --workers N,...    paint on so many threads, and measure the frames once for each, side by side; each time
                     the bench runs on as many of its cores as there are threads (default: as many threads as
                     it has cores, at most 4, on all of them)
  --busy MINUTES     measure the frames again for each number of workers while all of the bench's other cores
                     are kept busy by a process of its own, which stops after MINUTES at the latest
  --busy-workers N,...  with --busy, measure the busy frames only for these numbers of workers (default: each
                     of --workers)
)";

struct Pass {
    int workers;
    bool busy;
};

std::vector<int> workersOf(const platform::CommandLine& line, const char* option = "workers") {
    if (!line.has(option)) return {};
    std::vector<int> workers;
    for (const QString& count : QString::fromStdString(line.value(option)).split(',')) {
        bool isNumber = false;
        const int workersNow = count.toInt(&isNumber);
        if (!isNumber || workersNow < 1 || workersNow > 64)
            throw std::runtime_error("--" + std::string(option) + " takes whole numbers from 1 to 64");
        workers.push_back(workersNow);
    }
    return workers;
}

int minutesOf(const platform::CommandLine& line) {
    if (!line.has("busy")) return 0;
    bool isNumber = false;
    const int minutes = QString::fromStdString(line.value("busy")).toInt(&isNumber);
    if (!isNumber || minutes < 1) throw std::runtime_error("--busy takes a whole number of minutes");
    return minutes;
}

void measureFrames(const bench::Cases& cases, const platform::CommandLine& line, const char* program) {
    const std::vector<int> workers = workersOf(line);
    const int busyMinutes = minutesOf(line);
    if (line.has("busy-workers") && busyMinutes == 0) throw std::runtime_error("--busy-workers needs --busy");
    if (workers.empty()) {
        if (busyMinutes > 0) throw std::runtime_error("--busy needs --workers");
        bench::measureFrames(cases, line.value("shots"), platform::painters::count());
        return;
    }
    const std::vector<int> given = bench::coresGiven();
    std::vector<Pass> passes;
    for (const int count : workers) passes.push_back({count, false});
    const std::vector<int> busyWorkers = line.has("busy-workers") ? workersOf(line, "busy-workers") : workers;
    if (busyMinutes > 0)
        for (const int count : busyWorkers) passes.push_back({count, true});

    std::vector<bench::Summary> summaries;
    for (const Pass& pass : passes) {
        const std::size_t used = std::min<std::size_t>(pass.workers, given.size());
        const std::vector<int> own(given.begin(), given.begin() + used), others(given.begin() + used, given.end());
        std::printf("\n%d workers on %zu cores, %s\n", pass.workers, own.size(),
                    pass.busy ? ("with the other " + std::to_string(others.size()) + " busy").c_str()
                              : "the others left alone");
        std::fflush(stdout);
        bench::runOn(own);
        const bench::BusyLoad load(program, pass.busy ? others : std::vector<int>{}, busyMinutes);
        summaries.push_back(bench::measureFrames(cases, line.value("shots"), pass.workers));
    }
    bench::runOn(given);

    std::printf("\nSide by side, by the wall clock unless it says otherwise:\n%-38s", "");
    for (const Pass& pass : passes) std::printf(" %8d%s", pass.workers, pass.busy ? " busy" : "     ");
    const auto row = [&](const char* name, auto figure) {
        std::printf("\n%-38s", name);
        for (const bench::Summary& summary : summaries) std::printf(" %8.2f     ", figure(summary));
    };
    row("Mean frame, ms", [](const bench::Summary& s) { return s.meanMs; });
    row("Mean drawing of a frame, ms", [](const bench::Summary& s) { return s.meanDrawMs; });
    row("Mean processor time of a frame, ms", [](const bench::Summary& s) { return s.meanProcessorMs; });
    row("Median frame, ms", [](const bench::Summary& s) { return s.medianMs; });
    row("99th-percentile frame, ms", [](const bench::Summary& s) { return s.percentileMs; });
    row("Worst frame outside the curtain, ms", [](const bench::Summary& s) { return s.worstMs; });
    row("Building a stage under the curtain, ms", [](const bench::Summary& s) { return s.stageBuildMs; });
    row("Frames over 8 ms, %", [](const bench::Summary& s) { return s.slowShare; });
    std::printf("\n%-38s", "Stages and screens with a frame >= 41 ms");
    for (const bench::Summary& summary : summaries) std::printf(" %5d of %-4d", summary.slowScreens, summary.screens);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) try {
    const platform::CommandLine line({argv, argv + argc},
                                     {"only", "part", "shots", "workers", "busy", "busy-workers", "serve-busy"},
                                     {"help", "serve-window"});
    if (line.has("help")) {
        std::cout << kUsage;
    } else if (line.has("serve-window")) {
        bench::serveWindow();
    } else if (line.has("serve-busy")) {
        bench::serveBusy(line.value("serve-busy"), minutesOf(line));
    } else {
        const bench::Cases cases = playtest::readCases(line.plainArguments(), line.value("only"));
        const auto wants = [&](const char* part) { return !line.has("part") || line.value("part") == part; };
        const std::vector<int> workers = workersOf(line);
        if (wants("window")) bench::measureWindow(argv[0]);
        if (wants("memory"))
            bench::measureMemory(cases, workers.empty() ? platform::painters::count()
                                                        : *std::ranges::max_element(workers));
        if (wants("logic")) bench::measureLogic(cases);
        if (wants("frames")) measureFrames(cases, line, argv[0]);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
