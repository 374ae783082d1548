/*
 * Forwards sound calls to the sound manager that `regist` last took from the game. Each forwarding
 * call first locks the weak pointer, which keeps the manager alive until the call returns. Before
 * `regist`, or once the manager is gone, the lock gives null and the call is dropped without an
 * error. The two fade calls without a time parameter pass the manager's default.
 */
#include "game/SoundDG.h"

#include "game/Main.h"
#include "game/lib/SoundMaster.h"

namespace game {

namespace {

std::weak_ptr<MySoundManager> registered;  // Weak, so that it ends with its game.

}  // namespace

// Needs a `Main` instance with its `soundMaster` already set, since both are dereferenced here. A
// further call replaces the manager.
void SoundDG::regist() {
    registered = Main::getInstance()->soundMaster->sm;
}

void SoundDG::addBGM(const std::string& name, const std::string& symbol, double startMs, int loops,
                     double volume, bool immediate) {
    if (const auto sm = registered.lock()) sm->addBGM(name, symbol, startMs, loops, volume, immediate);
}

void SoundDG::addSE(const std::string& name, const std::string& symbol, double startMs, int loops,
                    double volume, bool immediate) {
    if (const auto sm = registered.lock()) sm->addSE(name, symbol, startMs, loops, volume, immediate);
}

void SoundDG::setLoopFade(const std::string& name, int msec) {
    if (const auto sm = registered.lock()) sm->setLoopFedeBGM(name, msec);
}

void SoundDG::playSE(const std::string& name) {
    if (const auto sm = registered.lock()) sm->playSE(name);
}

void SoundDG::stopSE(const std::string& name) {
    if (const auto sm = registered.lock()) sm->stopSE(name);
}

void SoundDG::playBGM(const std::string& name) {
    if (const auto sm = registered.lock()) sm->playBGM(name);
}

void SoundDG::playFadeBGM(const std::string& name) {
    if (const auto sm = registered.lock()) sm->playFadeBGM(name, MySoundManager::DEFAULT_FADE_MS);
}

void SoundDG::stopBGM() {
    if (const auto sm = registered.lock()) sm->stopBGM();
}

void SoundDG::stopFadeBGM() {
    if (const auto sm = registered.lock()) sm->stopFadeBGM(MySoundManager::DEFAULT_FADE_MS);
}

}  // namespace game
