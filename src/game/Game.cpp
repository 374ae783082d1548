/*
 * Puts a Main on the player's root, and detaches it before disposing of it.
 */
#include "game/Game.h"

#include "game/Main.h"
#include "runtime/Player.h"

namespace game {

Game::Game() : main_(rt::make<Main>()) {
    rt::player().root().addChild(main_);
}

Game::~Game() {
    main_->removeFromParent();
    main_->dispose();
}

}  // namespace game
