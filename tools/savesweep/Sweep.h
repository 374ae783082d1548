#pragma once

#include <iosfwd>

namespace savesweep {

struct SweepOptions {
    /// Kill at every `every`-th point only, from the first.
    int every = 1;
    /// Processes at once.
    int jobs = 4;
    /// Prints every kill point, and each journal's record.
    bool verbose = false;
};

/// Plays a first run and then stage play on a save, killing the game at each write, sync, truncation, rename
/// and removal of a save file in turn, and starts it again after each kill: the file must be whole, hold no
/// less progress than had been committed, show no error screen and put no journal aside. Prints the figures;
/// true when every start was sound.
bool sweepKills(const SweepOptions& options, std::ostream& out);

/// Plants journals of other databases beside a save, and starts the game on each: none may be played back.
bool sweepJournals(const SweepOptions& options, std::ostream& out);

/// Prints what proving a save costs: a small one and one near the end of the game, opened with each check.
void measureChecks(std::ostream& out);

}  // namespace savesweep
