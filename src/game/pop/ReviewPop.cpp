/*
 * Opens the inherited review dialog directly at its question, with a sound.
 */
#include "game/pop/ReviewPop.h"

#include "game/Main.h"

namespace game {

void ReviewPop::_open() {
    openCommon();
    Main::playSE("SE_BUTTON");
    askQuestion();
}

}  // namespace game
