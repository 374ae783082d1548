#pragma once

#include <set>
#include <string>

namespace rt::art {
struct Symbol;
}

namespace artsheet {

/// Whether the stage's set-up stops and hides the named child, to be played later: openings, actions,
/// endings, zooms and the like, all but tap areas, drop zones, buttons, figures, props and the fade.
bool isPlayedLater(std::string name);

/// Adds to `faults` what is wrong with where a stage's tap areas and drop zones lie: too small, under the
/// game screen's controls, under a prop, too low for a drag, or covering a figure that is not theirs. A stage
/// with a class is looked at as it stands for a retry, one without as its art shows it.
void checkStage(const rt::art::Symbol& stage, std::set<std::string>& faults);

}  // namespace artsheet
