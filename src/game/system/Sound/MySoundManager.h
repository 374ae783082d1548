#pragma once

#include <map>
#include <string>

#include "game/system/Sound/MySound.h"
#include "game/system/Sound/SoundVolumes.h"
#include "runtime/Signal.h"

namespace game {

class BaseSharedObject;

/// Keeps every sound by name and decides what may play: one track at a time, a bounded number of effects,
/// two levels of pause, the user's settings. A name that is not registered does nothing.
class MySoundManager {
public:
    static constexpr int DEFAULT_FADE_MS = 1000;

    /// What the manager needs of `Main`.
    struct App {
        const int& chudanFlg;
        int fps;
        BaseSharedObject& so;
    };

    explicit MySoundManager(App app);

    // The first registration of a name stays in force. `immediate` has no effect: sounds load when played.
    void addSE(const std::string& name, const std::string& symbol, double startMs, int loops, double volume,
               bool immediate = false);
    void addBGM(const std::string& name, const std::string& symbol, double startMs, int loops, double volume,
                bool immediate = false);
    /// Null for the empty name.
    MySound* addABLoopBGM(const std::string& name, const std::string& symbol, double startMs, int loops,
                          double volume, double loopStartMs, double loopEndMs = MySound::NO_LOOP_POINT);

    // These are refused while the app is suspended.

    /// Does nothing for the current track, even while that fades out.
    void playBGM(const std::string& name) { playFadeBGM(name, 0); }
    void playFadeBGM(const std::string& name, int msec);
    void stopBGM();
    void stopFadeBGM(int msec);
    /// Makes the track fade in and out on every repetition.
    void setLoopFedeBGM(const std::string& name, int msec = DEFAULT_FADE_MS);
    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopSEAll();
    void volOffBGM() { switchVolume(mySoundBGMArr, false); }
    void volOnBGM() { switchVolume(mySoundBGMArr, true); }
    void volOffSE() { switchVolume(mySoundSEArr, false); }
    void volOnSE() { switchVolume(mySoundSEArr, true); }
    /// For a scene change: releases whatever does not play, paused effects included.
    void no_play_del_all();

    // A pause holds what is playing until both the game and the system have resumed. New sounds still play.
    void chudanBGM(bool fromSystem = false);
    void rePlayBGM(bool fromSystem = false);
    void chudanSEAll(bool fromSystem = false);
    void rePlaySEAll(bool fromSystem = false);

    void mute(bool fromSystem = false) { setMuted(true, fromSystem); }
    /// Unmutes every sound, whatever the other level says.
    void unMute(bool fromSystem = false) { setMuted(false, fromSystem); }
    bool isMuted() const { return _isMuted || _isMutedFromSystem; }
    bool isMutedFromSystem() const { return _isMutedFromSystem; }

    // The user's volumes: 0 to 1, cut to two decimals, and saved a second after the last change.
    double bgmVol() const { return _bgmVol; }
    double seVol() const { return _seVol; }
    void setBgmVol(double vol);
    void setSeVol(double vol);
    /// Sets both volumes to their mean if they differ.
    double masterVol();
    void setMasterVol(double vol);
    // Hand the user's volumes to the sounds.
    void changeBgmVol();
    void changeSeVol();
    void changeMasterVol();

    // Base volumes, and those times the user's volume; 0 for a name that is not registered.
    void changeDefaultBgmVol(const std::string& name, double vol);
    void changeDefaultSeVol(const std::string& name, double vol);
    double getBgmDefaultVolPer(const std::string& name) const;
    double getSeDefaultVolPer(const std::string& name) const;
    double getBgmCurrentVolPer(const std::string& name) const;
    double getSeCurrentVolPer(const std::string& name) const;

    // Envelopes.
    void startVolBGM(const std::string& name, double vol);
    void endVolBGM(const std::string& name, double vol);
    void insertVolBGM(const std::string& name, int millisecond, double vol);
    void resetBGM(const std::string& name);
    void startVolSE(const std::string& name, double vol);
    void endVolSE(const std::string& name, double vol);
    void insertVolSE(const std::string& name, int millisecond, double vol);
    void resetSE(const std::string& name);

    // Release the sound data.
    void clearBGM(const std::string& name);
    void clearSE(const std::string& name);
    void clearBGMAll();
    void clearSEAll();

    int cacheSEMax() const { return _cacheSEMax; }
    void setCacheSEMax(int size) { _cacheSEMax = size; }
    /// Empty when there is none.
    const std::string& currentBGMName() const { return currentBGM; }

    void traceEnable() { setTrace(true); }
    void traceDisable() { setTrace(false); }
    bool isTraceEnabled() const { return _isTrace; }

private:
    using Registry = std::map<std::string, MySound>;

    bool isSuspended() const { return main.chudanFlg == 1; }
    void sound_loop();
    void makeRoomInCache();
    void switchVolume(Registry& sounds, bool on);
    void setMuted(bool on, bool fromSystem);
    void setTrace(bool on);
    double saveVolume(const char* key, double vol);

    App main;
    double _bgmVol = 1;
    double _seVol = 1;
    std::string currentBGM;
    int _cacheSEMax = 5;
    // The game and the system pause and mute independently.
    bool _isChudanBGM = false;
    bool _isChudanBGMFromSystem = false;
    bool _isChudanSE = false;
    bool _isChudanSEFromSystem = false;
    bool _isMuted = false;
    bool _isMutedFromSystem = false;
    bool soDelayFlg = false;  ///< A volume change waits for its flush.
    int soDelayCnt = 0;
    const int soDelayMax;
    bool _isTrace = false;
    rt::Subscription ticked;
    Registry mySoundSEArr;
    Registry mySoundBGMArr;
    std::map<std::string, MySound*> cacheSEArray;  ///< The effects started most recently.
};

}  // namespace game
