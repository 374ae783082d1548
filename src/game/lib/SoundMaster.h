#pragma once

#include <memory>
#include <string>

#include "game/system/Sound/MySoundManager.h"
#include "runtime/Signal.h"

namespace game {

class Main;

/// The game's way to its sounds: a manager that holds the whole catalogue. `MySoundManager` documents the
/// calls.
class SoundMaster {
public:
    explicit SoundMaster(Main& main, bool enableLog = false);

    /// Switches music and effects on, or off if the save forbids sound.
    void muteSet();
    /// Gives every sound the saved volume of its kind.
    void initMasterVolume() { sm->changeMasterVol(); }

    void playSE(const std::string& name) { sm->playSE(name); }
    void stopSE(const std::string& name) { sm->stopSE(name); }
    void stopSEAll() { sm->stopSEAll(); }
    /// Starts or stops the effect that a frame label names (see `isCue`); other labels do nothing.
    void playCue(const std::string& label);
    void playBGM(const std::string& name) { sm->playBGM(name); }
    void playFadeBGM(const std::string& name, int msec = MySoundManager::DEFAULT_FADE_MS) {
        sm->playFadeBGM(name, msec);
    }
    void stopBGM() { sm->stopBGM(); }
    void stopFadeBGM(int msec = MySoundManager::DEFAULT_FADE_MS) { sm->stopFadeBGM(msec); }

    void chudanBGM(bool fromSystem = false) { sm->chudanBGM(fromSystem); }
    void rePlayBGM(bool fromSystem = false) { sm->rePlayBGM(fromSystem); }
    void chudanSEAll(bool fromSystem = false) { sm->chudanSEAll(fromSystem); }
    void rePlaySEAll(bool fromSystem = false) { sm->rePlaySEAll(fromSystem); }

    void volOffBGM() { sm->volOffBGM(); }
    void volOnBGM() { sm->volOnBGM(); }
    void volOffSE() { sm->volOffSE(); }
    void volOnSE() { sm->volOnSE(); }
    double bgmVol() const { return sm->bgmVol(); }
    void setBgmVol(double vol) { sm->setBgmVol(vol); }
    double seVol() const { return sm->seVol(); }
    void setSeVol(double vol) { sm->setSeVol(vol); }
    double masterVol() { return sm->masterVol(); }
    void setMasterVol(double vol) { sm->setMasterVol(vol); }

    void resetBGM(const std::string& name) { sm->resetBGM(name); }
    void resetSE(const std::string& name) { sm->resetSE(name); }
    void clearBGM(const std::string& name) { sm->clearBGM(name); }
    void clearSE(const std::string& name) { sm->clearSE(name); }
    void clearBGMAll() { sm->clearBGMAll(); }
    void clearSEAll() { sm->clearSEAll(); }
    void changeDefaultBgmVol(const std::string& name, double vol) { sm->changeDefaultBgmVol(name, vol); }
    void changeDefaultSeVol(const std::string& name, double vol) { sm->changeDefaultSeVol(name, vol); }
    double getBgmDefaultVolPer(const std::string& name) const { return sm->getBgmDefaultVolPer(name); }
    double getSeDefaultVolPer(const std::string& name) const { return sm->getSeDefaultVolPer(name); }
    double getBgmCurrentVolPer(const std::string& name) const { return sm->getBgmCurrentVolPer(name); }
    double getSeCurrentVolPer(const std::string& name) const { return sm->getSeCurrentVolPer(name); }

    Main& main;
    const std::shared_ptr<MySoundManager> sm;
    /// A label that `playCue` took for a cue, for tools that watch the game.
    rt::Signal<const std::string&> cueSounded;
};

}  // namespace game
