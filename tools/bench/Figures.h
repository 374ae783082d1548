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
void measureMemory(const Cases& cases);
void measureLogic(const Cases& cases);
/// The slowest frames, and the one that differs most from its vectors, are saved in `shotDir` if one is
/// given.
void measureFrames(const Cases& cases, const std::string& shotDir);

}  // namespace bench
