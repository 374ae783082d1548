/*
 * Ties a scene's `play_loop` to the tick through one subscription and takes the scene down in two
 * stages: `_remove` quiets it, `_delete` empties it.
 */
#include "game/system/Scene/BaseScene.h"

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Input/MyClickManager.h"
#include "runtime/Player.h"

namespace game {

BaseScene::BaseScene() : main(*Main::getInstance()) {}

BaseScene::BaseScene(std::string_view symbol) : Clip(symbol), main(*Main::getInstance()) {}

void BaseScene::_start() {
    startLoop();
}

void BaseScene::_remove() {
    loop.reset();
    main.myClickManager->removeEventListenerAll(*this);
    closeAds();
    corvale::McUtil::stopAllClips(this);
}

void BaseScene::_delete() {
    main.buttonManager->removeEventListenerAll(*this);
    removeChildren();
}

void BaseScene::_taiki() {
    // Input listeners and children stay in place, because `_fukki` does no more than restart the
    // loop.
    loop.reset();
    closeAds();
    main.soundMaster->stopBGM();
}

void BaseScene::hideDebugButtons(std::initializer_list<const char*> names) {
    constexpr double OUT_OF_VIEW_X = -1000;
    for (const char* name : names) {
        child(name)->hide();
        child(name)->setX(OUT_OF_VIEW_X);
    }
}

void BaseScene::startLoop() {
    // Assigning replaces the subscription held so far, so `_start`, `_fukki` and `_active` share
    // one loop.
    loop = rt::player().ticked.subscribe([this] { play_loop(); });
}

void BaseScene::closeAds() {
    main.adManager->closeAllAdsAndJisha();
}

}  // namespace game
