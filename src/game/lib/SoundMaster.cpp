/*
 * Sets up the sound manager with the whole catalogue and turns frame labels and the saved mute
 * choice into calls on it.
 */
#include "game/lib/SoundMaster.h"

#include "game/Main.h"
#include "game/lib/SoundCatalogue.h"
#include "game/system/SaveData/BaseSharedObject.h"

namespace game {

namespace {

constexpr int EFFECT_CACHE_SIZE = 25;

}  // namespace

// Reads through main.so, so the save store must exist before this is built.
SoundMaster::SoundMaster(Main& main, bool enableLog)
    : main(main),
      sm(std::make_shared<MySoundManager>(MySoundManager::App{main.chudanFlg, main.fps, *main.so})) {
    if (enableLog) sm->traceEnable();
    sm->setCacheSEMax(EFFECT_CACHE_SIZE);
    SoundCatalogue::registerIn(*sm);
}

void SoundMaster::playCue(const std::string& label) {
    const auto cue = isCue(label);
    if (!cue) return;
    // Watchers hear of stop cues too, and before the sound changes.
    cueSounded.notify(label);
    cue->stops ? stopSE(cue->sound) : playSE(cue->sound);
}

void SoundMaster::muteSet() {
    if (main.so->data.get("soundNg").asInt() == 1) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

}  // namespace game
