/*
 * Plays one sound with repeats, a loop region, fades and a table of volumes over time. _play()
 * loads the sound, settles the starting volume and opens a channel; sound_loop() then has to be
 * called regularly, as it moves the fade, the table and the loop region on. Later volume changes
 * go through applyVolume(). _stop() also releases the loaded sound, so the next play loads it
 * again.
 */
#include "game/system/Sound/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "corvale/core/Log.h"
#include "runtime/Player.h"
#include "runtime/host/Audio.h"
#include "runtime/host/Clock.h"

namespace game {

MySound::MySound(std::string symbol, double startTime, int loops, double volume, std::string name,
                 double loopStart, double loopEnd)
    : SoundClass(std::move(symbol)),
      _soundName(std::move(name)),
      _defVol(volume),
      _currentVol(volume),
      startTime(startTime),
      loopFlg(loopStart != NO_LOOP_POINT),
      loops(std::max(loops, 1)),
      loopStartSec(loopStart),
      loopEndSec(loopEnd) {}

MySound::~MySound() = default;

void MySound::load() {
    if (sound) return;
    sound = rt::host().audio.load(SoundClass);
    if (sound) {
        // Counts the steps from `startTime` to the end, 0 if the start lies beyond it. It is also
        // the position of the table's last point.
        _soundLen = std::max(0, static_cast<int>((sound->lengthMs() - startTime) / STEP_MS));
    } else if (!std::exchange(isLoadErrorLogged, true)) {
        // Logged once per object, though each later load() tries again.
        corvale::Log::logError("MySound", "load() @ " + SoundClass + " is missing or broken");
    }
}

bool MySound::_play(int msec) {
    load();
    _soundChannel.reset();
    // Settled before the channel opens, because openChannel() starts it at this volume.
    _soundTran = prepareStartVolume(msec);
    if (!openChannel(rePlayFlg ? *chudan_position : startTime)) return false;
    playFlg = true;
    rePlayFlg = false;
    _lastPlayTime = static_cast<double>(rt::host().clock.wallMs());
    return true;
}

// The cases are in order of priority: switched off, then the table, then a fade. A resumed sound
// keeps `currentPos` and any fade in progress, so both go on from where they were.
double MySound::prepareStartVolume(int msec) {
    if (volumeOffFlg) return 0;
    if (!rePlayFlg) currentPos = 0;
    if (namiFlg) return getCurrentVolumeArr() * masterVol;
    if (msec > 0) beginFade(FADE_IN, _currentVol, msec);
    return isFade() ? fadeStepVolume() : _currentVol;
}

bool MySound::openChannel(double offsetMs) {
    // Revoked first, so that the end of a channel being replaced is not counted as a loop.
    listening.revoke();
    _soundChannel =
        sound ? sound->play(offsetMs, soundTran(), listening.guard([this] { onComplete(); })) : nullptr;
    return _soundChannel != nullptr;
}

void MySound::onComplete() {
    // Counting from 0 with `loops` at 3, the first two ends start the sound again and the third
    // stops it.
    if (++loop_cnt >= loops) {
        _soundChannel.reset();
        playFlg = false;
    } else if (loopStartSec != NO_LOOP_POINT) {
        openChannel(loopStartSec);
    } else {
        _play();
    }
}

void MySound::_stop() {
    playFlg = false;
    chudanFlg = false;
    loop_cnt = 0;
    fadeFlg = FADE_NONE;
    // The position has to be read before the channel is released; _rePlay() starts from it.
    if (_soundChannel) chudan_position = static_cast<int>(_soundChannel->positionMs());
    _soundChannel.reset();
    prevSoundChannel.reset();
    sound.reset();
    // Runs last and is taken out of its member first, so a callback that starts the sound or a new
    // fade is not undone here.
    if (const auto callback = std::exchange(fadeCompletionCallback, nullptr)) callback();
}

void MySound::_stop_fade(int msec, std::function<void()> callback) {
    if (!_soundChannel) return _stop();
    fadeCompletionCallback = std::move(callback);
    // Starts from the gain in use now, so stopping in the middle of a fade-in makes no jump.
    beginFade(FADE_OUT, _soundChannel->gain(), msec);
}

void MySound::_chudan() {
    if (!playFlg) return;
    const Fade fade = fadeFlg;
    _stop();
    // _stop() clears this flag and the fade, so both are set after it. The fade's step count and
    // table survive, which lets _rePlay() continue it.
    chudanFlg = true;
    fadeFlg = fade;
}

void MySound::_rePlay() {
    if (!chudanFlg) return;
    chudanFlg = false;
    rePlayFlg = chudan_position.has_value();
    _play();
}

void MySound::soundDelete() {
    if (!sound) return;
    _stop();
    _soundLen = 0;
    volumeArr.clear();
}

void MySound::sound_loop() {
    stepLoopRegion();
    if (!_soundChannel) return;
    const int step = static_cast<int>(std::ceil(_soundChannel->positionMs() / STEP_MS));
    // Calls within the same step change nothing, so a faster caller does not hurry a fade. While
    // the volume is off, `currentPos` and the fade stand still.
    if (step == currentPos) return;
    if (volumeOffFlg) {
        applyVolume(0);
        return;
    }
    currentPos = step;
    if (isFade()) {
        stepFade();
    } else {
        applyVolume(getCurrentVolumeArr() * masterVol);
    }
}

void MySound::stepLoopRegion() {
    if (prevRemaining > 0 && --prevRemaining == 0) prevSoundChannel.reset();
    // Both loop points are milliseconds here: this one is compared with a position in
    // milliseconds, the other is passed on as such an offset.
    if (!_soundChannel || loopEndSec == NO_LOOP_POINT || _soundChannel->positionMs() <= loopEndSec) return;
    // With `loops` at 2, the first pass over the loop end counts 1 and jumps back; the second
    // counts 2 and lets the sound play to its end, where onComplete() stops it.
    if (++loop_cnt >= loops) return;
    // The old channel plays on at reduced gain for a few calls, so that it overlaps the new one at
    // the seam.
    prevSoundChannel = std::move(_soundChannel);
    prevSoundChannel->setGain(prevSoundChannel->gain() * LOOP_CROSS_FADE_VOLUME);
    prevRemaining = LOOP_CROSS_FADE_FRAMES;
    openChannel(loopStartSec);
}

void MySound::stepFade() {
    if (++fadeCnt < fadeLen) {
        applyVolume(fadeStepVolume());
    } else if (fadeFlg == FADE_OUT) {
        _stop();
    } else {
        applyVolume(fadeVol);
        fadeFlg = FADE_NONE;
    }
}

void MySound::beginFade(Fade kind, double vol, int msec) {
    fadeFlg = kind;
    fadeCnt = 0;
    fadeVol = vol;
    // A time shorter than one step gives 0, and the fade ends at the next step.
    fadeLen = std::max(msec / STEP_MS, 0);
    buildFadeArray();
}

void MySound::buildFadeArray() {
    fadeArray.clear();
    for (int step = 0; step <= fadeLen; ++step) {
        // Four steps at volume 0.8 give 0, 0.2, 0.4, 0.6, 0.8 for a fade-in and the reverse for a
        // fade-out. The inner `max` avoids a division by zero when the length is 0.
        const double change = std::min(fadeVol / std::max(fadeLen, 1) * step, fadeVol);
        fadeArray.push_back(fadeFlg == FADE_IN ? change : fadeVol - change);
    }
}

void MySound::applyVolume(double vol) {
    _soundTran = vol;
    if (_soundChannel && _soundChannel->gain() != soundTran()) _soundChannel->setGain(soundTran());
}

void MySound::changeDefaultVol(double vol) {
    _defVol = vol;
    changeMasterVol(masterVol);
}

void MySound::changeMasterVol(double vol) {
    masterVol = vol;
    _currentVol = std::trunc(_defVol * masterVol * VOL_SIGNIFICANT_DIGIT) / VOL_SIGNIFICANT_DIGIT;
    const bool isHeard = !_isMuted && !volumeOffFlg;
    if (isFade()) {
        fadeVol = _currentVol;
        // Rebuilt for the new level with the step count kept, so the fade goes on from the same
        // point. A sound with a volume table picks up the new master volume at its next step in
        // sound_loop().
        buildFadeArray();
        if (isHeard) applyVolume(fadeStepVolume());
    } else if (!namiFlg && playFlg && isHeard) {
        applyVolume(_currentVol);
    }
}

void MySound::mute(bool flag) {
    _isMuted = flag;
    applyVolume(_soundTran);
}

void MySound::_start_vol(double vol) {
    // Loaded first, because the table's size depends on `_soundLen`.
    load();
    setEnvelopePoint(0, vol);
}

void MySound::_end_vol(double vol) {
    load();
    setEnvelopePoint(_soundLen, vol);
}

void MySound::_insert_vol(int millisecond, double vol) {
    load();
    // For a sound with any length, the position is at least 1, which spares the start point; a
    // time past the end falls on the last step.
    setEnvelopePoint(std::min(std::max(millisecond / STEP_MS, 1), _soundLen), vol);
}

void MySound::setEnvelopePoint(int step, double vol) {
    namiFlg = true;
    posArr.insert(step);
    volumeArr.resize(std::max(_soundLen, *posArr.rbegin()) + 1);
    volumeArr[step] = std::max(vol, 0.0);
    // Fills the steps between neighbouring points in a straight line: 1.0 at step 0 and 0 at step
    // 4 give 1.0, 0.75, 0.5, 0.25, 0. All stretches are redone, since a new point may split one.
    // Steps before the first point stay unset and play at `_defVol`.
    for (auto a = posArr.begin(), b = std::next(a); b != posArr.end(); a = b++) {
        const double from = volumeArr[*a].value_or(0);
        const double slope = (volumeArr[*b].value_or(0) - from) / (*b - *a);
        for (int k = *a; k < *b; ++k) volumeArr[k] = std::max(from + slope * (k - *a), 0.0);
    }
    loopFlg = posArr.size() > 2 || volumeArr.front() != volumeArr.back();
}

double MySound::getCurrentVolumeArr() const {
    if (volumeArr.empty()) return _defVol;
    // Steps count from the start of the file and the table does not, so the last ones lie past its end.
    return volumeArr[std::min<std::size_t>(currentPos, volumeArr.size() - 1)].value_or(_defVol);
}

void MySound::_reset_vol() {
    posArr.clear();
    volumeArr.clear();
    namiFlg = loopFlg = playFlg = chudanFlg = false;
    _soundChannel.reset();
    prevSoundChannel.reset();
    sound.reset();
}

}  // namespace game
