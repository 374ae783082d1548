#pragma once

#include <string>

namespace game {
class Main;
}

namespace rt {
class Files;
}

/// Short cuts to states of the save that would take long to play to.
namespace playtest::saves {

/// Before the game starts. A record that is there already is left alone.
void agreeToTerms(rt::Files& files);
/// As if the first tutorial had been played and its stamp seen; nothing when it is finished already.
void finishTutorial(game::Main& main);
/// Unlocks the stage if need be, and asks for the game screen as the stage select does.
void enterStage(game::Main& main, const std::string& tag);

// These write to the store behind the progress's back, so the game must be restarted after them.

void setStageStates(game::Main& main, int firstStageNo, int lastStageNo, int state);
/// The first `count` stickers are held, and no others.
void holdStickers(game::Main& main, int count);
void setValue(game::Main& main, const std::string& key, double value);

}  // namespace playtest::saves
