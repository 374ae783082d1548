#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace game {

/// One registered effect or music track. It asks the host for one play at a time and does the rest itself:
/// repetitions, pauses, fades and envelopes. Volumes change in steps of 100 ms of playback.
class MySound {
public:
    static constexpr int STEP_MS = 100;
    /// How long, and how loud, the end of a loop region still sounds over its start.
    static constexpr int LOOP_CROSS_FADE_FRAMES = 5;
    static constexpr double LOOP_CROSS_FADE_VOLUME = 0.5;
    static constexpr int VOL_SIGNIFICANT_DIGIT = 1000;
    static constexpr double NO_LOOP_POINT = -1;

    /// `loops` is the number of plays in all. Times are in milliseconds.
    MySound(std::string symbol, double startTime, int loops, double volume, std::string name,
            double loopStart = NO_LOOP_POINT, double loopEnd = NO_LOOP_POINT);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;
    ~MySound();

    /// Starts afresh, fading in over `msec`. False when the host gives no channel.
    bool _play(int msec = 0);
    void _stop();
    /// Fades out, stops and calls back. Without a channel it only stops.
    void _stop_fade(int msec, std::function<void()> callback);
    /// Pauses, keeping the position and the fade under way.
    void _chudan();
    void _rePlay();
    /// The per-frame step of fades, the envelope and the loop region.
    void sound_loop();
    void soundDelete();

    // The envelope. Its volumes replace the base volume.
    void _start_vol(double vol);
    void _end_vol(double vol);
    void _insert_vol(int millisecond, double vol);
    /// Forgets the envelope and the play state.
    void _reset_vol();
    /// The envelope's volume at the current step; the base volume where it has none.
    double getCurrentVolumeArr() const;

    void changeDefaultVol(double vol);
    void changeMasterVol(double vol);
    /// Only remembers the volume; the caller gives `soundTran()` to the channel.
    void changeSoundTranVol(double vol) { _soundTran = vol; }
    void mute(bool flag);
    void volumeEnable() { volumeOffFlg = false; }
    void volumeDisable() { volumeOffFlg = true; }
    void traceEnable() { _isTrace = true; }
    void traceDisable() { _isTrace = false; }

    const std::string& soundName() const { return _soundName; }
    /// In steps, without the start offset; 0 until the sound has been loaded.
    int soundLen() const { return _soundLen; }
    rt::SoundChannel* soundChannel() const { return _soundChannel.get(); }
    double currentVol() const { return _currentVol; }
    double defVol() const { return _defVol; }
    /// The gain that the channel is to have.
    double soundTran() const { return _isMuted ? mutedSoundTran : _soundTran; }
    void setSoundTran(double vol) { changeSoundTranVol(vol); }
    double lastPlayTime() const { return _lastPlayTime; }
    bool isTraceEnabled() const { return _isTrace; }
    bool isPlay() const { return playFlg; }
    bool isVolumeOff() const { return volumeOffFlg; }
    bool isChudan() const { return chudanFlg; }
    /// Whether an envelope ("nami", a wave) is set.
    bool isName() const { return namiFlg; }
    bool isLoop() const { return loopFlg; }
    bool isFade() const { return fadeFlg != FADE_NONE; }
    bool isMuted() const { return _isMuted; }

private:
    enum Fade { FADE_NONE, FADE_OUT, FADE_IN };
    static constexpr double mutedSoundTran = 0;

    void load();
    double prepareStartVolume(int msec);
    bool openChannel(double offsetMs);
    void onComplete();
    void applyVolume(double vol);
    void beginFade(Fade kind, double vol, int msec);
    void buildFadeArray();
    double fadeStepVolume() const { return fadeArray.at(fadeCnt); }
    void stepLoopRegion();
    void stepFade();
    void setEnvelopePoint(int step, double vol);

    const std::string SoundClass;      ///< The symbol of the sound file.
    std::shared_ptr<rt::Sound> sound;  ///< Held from a start to the next stop.
    std::unique_ptr<rt::SoundChannel> _soundChannel;
    double _soundTran = 0;  ///< The volume last worked out, muted or not.
    const std::string _soundName;
    int _soundLen = 0;
    double _defVol;
    double _currentVol;  ///< Base volume times master volume.
    double masterVol = 1;
    bool _isMuted = false;
    bool playFlg = false;
    bool volumeOffFlg = false;  ///< The user has turned this kind of sound off.
    bool rePlayFlg = false;     ///< The next start continues at `chudan_position`.
    bool namiFlg = false;
    int currentPos = 0;  ///< The step last taken.
    const double startTime;
    double _lastPlayTime = 0;  ///< Wall clock; repetitions and resumes count.
    bool chudanFlg = false;
    std::optional<int> chudan_position;  ///< Where the last stop found the channel.
    bool loopFlg;                        ///< A loop region or an uneven envelope needs the per-frame step.
    const int loops;
    int loop_cnt = 0;           ///< Plays completed since the last stop.
    const double loopStartSec;  ///< In milliseconds, like the end.
    const double loopEndSec;
    int prevRemaining = 0;  ///< Frames left for `prevSoundChannel`.
    std::unique_ptr<rt::SoundChannel> prevSoundChannel;
    Fade fadeFlg = FADE_NONE;
    double fadeVol = 0;  ///< The loud end of the fade.
    int fadeLen = 0;
    int fadeCnt = 0;
    std::function<void()> fadeCompletionCallback;
    bool _isTrace = false;
    std::vector<std::optional<double>> volumeArr;  ///< The envelope, by step.
    std::set<int> posArr;                          ///< The steps at which its points were set.
    std::vector<double> fadeArray;
    bool isLoadErrorLogged = false;
    rt::Lifetime listening;  ///< Only the completion of the latest channel counts.
};

}  // namespace game
