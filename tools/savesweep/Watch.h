#pragma once

#include <string>

/// Counts what the process does to the files of one folder, and kills it at a chosen point. The calls of the C
/// library that change a file are routed here by the tool's own program, so that SQLite's are counted as well
/// as the game's.
namespace savesweep::watch {

/// Every write, sync, truncation, rename and removal of a file in `folder` from now on counts; the process is
/// killed just before the one numbered `killAt` (from 1; 0 kills it at none). Each one is described in a line
/// of `logFile`, when one is given.
void start(const std::string& folder, long killAt, const std::string& logFile = "");
/// How many have been counted.
long count();

/// Called by the routed calls, with the file's path, or an empty one when the descriptor is not a file's.
void onFileEvent(const char* call, const std::string& path);
/// The path of an open descriptor, while counting; empty otherwise.
std::string pathOf(int descriptor);
bool isWatching();

}  // namespace savesweep::watch
