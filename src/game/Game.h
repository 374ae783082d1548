#pragma once

#include "runtime/Ref.h"

namespace game {

class Main;

/// One run of the game on the running `rt::Player`: all that a program needs to know of it.
/// Building it starts the game, and throws when the start fails. Destroying it leaves nothing behind, so
/// another can follow on a new player.
class Game {
public:
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Main& main() const { return *main_; }

private:
    rt::Ref<Main> main_;
};

}  // namespace game
