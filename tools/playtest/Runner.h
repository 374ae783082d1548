#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/headless/HeadlessHost.h"
#include "playtest/Script.h"

namespace playtest {

class Playthrough;

struct RunOptions {
    platform::HeadlessOptions host = {};
    std::string filmDir = {};  ///< Empty: no film.
    bool verbose = false;      ///< Prints the commands and the game's log.
    /// Given each playthrough before its game starts, for a tool that wants to follow its ticks.
    std::function<void(Playthrough&)> observe = {};
};

/// Plays a case on a game of its own. Gives "FILE:LINE: reason" when it fails; `tree` prints to `out`.
std::optional<std::string> runCase(const Case& walkthrough, const RunOptions& options, std::ostream& out);

}  // namespace playtest
