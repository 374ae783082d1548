#pragma once

#include <string>

#include "bench/Replay.h"

/// Each of these measures some figures and prints them.
namespace bench {

/// Start-up and rest of the game in its window, which `program` opens as a process of its own.
void measureWindow(const std::string& program);
/// That process.
void serveWindow();

/// Must come before the others, whose leavings would count.
void measureMemory(const Cases& cases, int painters);
void measureLogic(const Cases& cases);

/// Of the frames outside the curtain, by the wall clock unless it says otherwise.
struct Summary {
    double meanMs, meanDrawMs, meanProcessorMs, medianMs, percentileMs, worstMs;
    double stageBuildMs;  ///< The slowest frame under the curtain before a stage.
    double slowShare;     ///< Of the frames over 8 ms, in percent.
    int slowScreens;      ///< Stages and screens with a frame of 41 ms or more.
    int screens;
};
/// With the renderer on that many threads. The slowest frames, and the one that differs most from its
/// vectors, are saved in `shotDir` if one is given.
Summary measureFrames(const Cases& cases, const std::string& shotDir, int painters);

}  // namespace bench
