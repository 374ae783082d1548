/*
 * Looks up sounds by name in two registries, one for tracks and one for effects, and passes each
 * request on to the sound it finds. The player's tick drives sound_loop(), which writes delayed
 * settings and steps the playing sounds that need it. Track calls turn on currentBGM:
 * playFadeBGM() sets it, stopping clears it, and rePlayBGM() resumes that track alone. A started
 * effect enters cacheSEArray, from which makeRoomInCache() drops the oldest. The cache points into
 * the effect registry, so an entry there must not be erased while the cache still holds it.
 */
#include "game/system/Sound/MySoundManager.h"

#include <algorithm>
#include <cmath>

#include "game/system/SaveData/BaseSharedObject.h"
#include "runtime/Player.h"
#include "runtime/host/Audio.h"

namespace game {

namespace {

constexpr const char* KEY_INITIALISED = "masterVolIni";
constexpr const char* KEY_BGM_VOL = "bgmVol";
constexpr const char* KEY_SE_VOL = "seVol";

// The result is const when the registry is, so the const getters can share this. std::map does not
// move its entries, so the pointer stays good through later registrations.
auto* find(auto& registry, const std::string& name) {
    const auto entry = registry.find(name);
    return entry == registry.end() ? nullptr : &entry->second;
}

MySound* add(auto& registry, const std::string& name, const std::string& symbol, double startMs, int loops,
             double volume, auto... loopRegion) {
    // An empty currentBGM means that no track is current, so a sound registered under the empty
    // name could not be told from none.
    if (name.empty()) return nullptr;
    // try_emplace() builds the sound in place, as MySound cannot be copied, and only for a new
    // name. For a known name it returns the existing sound and ignores the new settings. A volume
    // of 3.0 is registered as 2.5. With no loopRegion the constructor's NO_LOOP_POINT defaults
    // apply.
    const auto entry =
        registry.try_emplace(name, symbol, startMs, loops, std::min(volume, VOLME_250), name, loopRegion...);
    return &entry.first->second;
}

void pauseOrRelease(MySound& sound) {
    // A sound held by the other pause level stays as it is; going on would pause it again or stop
    // it.
    if (sound.isChudan()) return;
    if (sound.isPlay()) {
        sound._chudan();
    } else {
        sound._stop();
    }
}

}  // namespace

MySoundManager::MySoundManager(App app)
    : main(app), soDelayMax(app.fps), ticked(rt::player().ticked.subscribe([this] { sound_loop(); })) {
    SaveData& data = main.so.data;
    // The flag lets a volume that the user has set to 0 be told from one that was never saved.
    if (data.get(KEY_INITIALISED).asInt() == 0) {
        data[KEY_INITIALISED] = 1;
        data[KEY_BGM_VOL] = 1;
        data[KEY_SE_VOL] = 1;
        main.so.flush();
    }
    // The saved volumes reach only these fields. add() does not hand them to a new sound, so
    // changeMasterVol() or a volume setter has to run after registration.
    _bgmVol = data.get(KEY_BGM_VOL).asNumber();
    _seVol = data.get(KEY_SE_VOL).asNumber();
}

void MySoundManager::sound_loop() {
    // This comes before the suspension check, so a changed volume is saved even while the app is
    // suspended. At 60 fps the flush falls on the 60th tick after the last change.
    if (soDelayFlg && ++soDelayCnt >= soDelayMax) {
        main.so.flush();
        soDelayFlg = false;
    }
    if (isSuspended()) return;
    for (auto& [name, track] : mySoundBGMArr) {
        if (track.isPlay() && (track.isLoop() || track.isName() || track.isFade())) track.sound_loop();
    }
    for (auto& [name, effect] : mySoundSEArr) {
        // Effects are registered without a loop region and started without a fade, which leaves an
        // uneven envelope as the reason to step them.
        if (effect.isPlay() && effect.isLoop() && effect.isName()) effect.sound_loop();
    }
}

void MySoundManager::addSE(const std::string& name, const std::string& symbol, double startMs, int loops,
                           double volume, bool /*immediate*/) {
    add(mySoundSEArr, name, symbol, startMs, loops, volume);
}

void MySoundManager::addBGM(const std::string& name, const std::string& symbol, double startMs, int loops,
                            double volume, bool /*immediate*/) {
    add(mySoundBGMArr, name, symbol, startMs, loops, volume);
}

MySound* MySoundManager::addABLoopBGM(const std::string& name, const std::string& symbol, double startMs,
                                      int loops, double volume, double loopStartMs, double loopEndMs) {
    return add(mySoundBGMArr, name, symbol, startMs, loops, volume, loopStartMs, loopEndMs);
}

void MySoundManager::playFadeBGM(const std::string& name, int msec) {
    MySound* track = find(mySoundBGMArr, name);
    if (isSuspended() || !track || name == currentBGM) return;
    // Stopping the old track also empties currentBGM. If _play() then gets no channel, the name
    // stays empty and a later call can try again.
    stopBGM();
    // A track paused while it faded out still holds that fade, which would silence the new play.
    if (track->isChudan()) track->_stop();
    if (track->_play(msec)) currentBGM = name;
}

void MySoundManager::stopBGM() {
    if (isSuspended()) return;
    if (MySound* track = find(mySoundBGMArr, currentBGM)) track->_stop();
    currentBGM.clear();
}

void MySoundManager::stopFadeBGM(int msec) {
    MySound* track = find(mySoundBGMArr, currentBGM);
    if (isSuspended() || !track) return;
    // The track stays current until its fade is over. The callback changes the name but no
    // registry, since it may run inside the loop over mySoundBGMArr in sound_loop().
    track->_stop_fade(msec, [this] { currentBGM.clear(); });
    // With no channel to fade it has stopped without calling back.
    if (!track->isPlay()) currentBGM.clear();
}

// The envelope is worked out from the track's length, so the track has to be loaded first; until
// then soundLen() is 0. With 300 steps, a msec of 1000 and a current volume of 0.8, the points are
// 0 at the start, 0.8 at 1000 ms, 0.8 at 300 * 100 - 1000 = 29000 ms and 0 at the end.
void MySoundManager::setLoopFedeBGM(const std::string& name, int msec) {
    MySound* track = find(mySoundBGMArr, name);
    if (isSuspended() || !track) return;
    startVolBGM(name, 0);
    insertVolBGM(name, msec, track->currentVol());
    insertVolBGM(name, track->soundLen() * MySound::STEP_MS - msec, track->currentVol());
    endVolBGM(name, 0);
}

void MySoundManager::playSE(const std::string& name) {
    MySound* effect = find(mySoundSEArr, name);
    if (isSuspended() || !effect) return;
    effect->_play();
    // An effect that is already cached keeps its entry and pushes nothing out. A new one is added
    // after room is made, so it cannot be picked as the oldest itself.
    if (cacheSEArray.contains(name)) return;
    makeRoomInCache();
    cacheSEArray[name] = effect;
}

void MySoundManager::makeRoomInCache() {
    // The empty test matters for a limit of 0, where min_element() would return end() and could
    // not be dereferenced. With a limit of 5 and five entries, one goes and the new effect brings
    // the count back to 5.
    if (cacheSEArray.empty() || std::ssize(cacheSEArray) < _cacheSEMax) return;
    const auto oldest = std::ranges::min_element(
        cacheSEArray, {}, [](const auto& entry) { return entry.second->lastPlayTime(); });
    oldest->second->_stop();
    cacheSEArray.erase(oldest);
}

void MySoundManager::stopSE(const std::string& name) {
    MySound* effect = find(mySoundSEArr, name);
    if (isSuspended() || !effect) return;
    effect->_stop();
    cacheSEArray.erase(name);
}

void MySoundManager::stopSEAll() {
    // stopSE() erases from cacheSEArray, not from the map walked here, so the iteration stays
    // valid.
    for (const auto& [name, effect] : mySoundSEArr) stopSE(name);
}

void MySoundManager::switchVolume(Registry& sounds, bool on) {
    if (isSuspended()) return;
    for (auto& [name, sound] : sounds) {
        on ? sound.volumeEnable() : sound.volumeDisable();
        if (!sound.isPlay() || !sound.soundChannel()) continue;
        // A sound with an envelope comes back at the envelope's present level, not at its base
        // volume.
        const double vol = sound.isName() ? sound.getCurrentVolumeArr() : sound.currentVol();
        sound.changeSoundTranVol(on ? vol : 0);
        // soundTran() gives 0 for a muted sound, so turning the volume on does not undo a mute.
        sound.soundChannel()->setGain(sound.soundTran());
    }
}

void MySoundManager::no_play_del_all() {
    if (isSuspended()) return;
    for (auto& [name, track] : mySoundBGMArr) {
        if (!track.isPlay()) track._stop();
    }
    for (const auto& [name, effect] : mySoundSEArr) {
        // Going through stopSE() removes the cache entry as well.
        if (!effect.isPlay()) stopSE(name);
    }
    // A stage left from its pause menu never resumes, and its pause holds nothing any more.
    _isChudanSE = false;
}

void MySoundManager::chudanBGM(bool fromSystem) {
    (fromSystem ? _isChudanBGMFromSystem : _isChudanBGM) = true;
    for (auto& [name, track] : mySoundBGMArr) pauseOrRelease(track);
}

void MySoundManager::rePlayBGM(bool fromSystem) {
    (fromSystem ? _isChudanBGMFromSystem : _isChudanBGM) = false;
    // When the game and the system have both paused, the first to resume only drops its own flag,
    // and the second restarts the music.
    if (_isChudanBGM || _isChudanBGMFromSystem) return;
    if (MySound* track = find(mySoundBGMArr, currentBGM)) track->_rePlay();
}

void MySoundManager::chudanSEAll(bool fromSystem) {
    (fromSystem ? _isChudanSEFromSystem : _isChudanSE) = true;
    for (auto& [name, effect] : mySoundSEArr) {
        // The effect leaves the cache before it is paused, so makeRoomInCache() cannot stop it
        // while it waits to resume.
        if (!effect.isChudan()) cacheSEArray.erase(name);
        pauseOrRelease(effect);
    }
}

void MySoundManager::rePlaySEAll(bool fromSystem) {
    (fromSystem ? _isChudanSEFromSystem : _isChudanSE) = false;
    // Unlike rePlayBGM(), this also refuses during a suspension. The flag is already dropped by
    // then, so the effects need another call to resume.
    if (_isChudanSE || _isChudanSEFromSystem || isSuspended()) return;
    for (auto& [name, effect] : mySoundSEArr) effect._rePlay();
}

void MySoundManager::setMuted(bool on, bool fromSystem) {
    (fromSystem ? _isMutedFromSystem : _isMuted) = on;
    for (Registry* sounds : {&mySoundBGMArr, &mySoundSEArr}) {
        for (auto& [name, sound] : *sounds) sound.mute(on);
    }
}

void MySoundManager::setTrace(bool on) {
    _isTrace = on;
    for (Registry* sounds : {&mySoundBGMArr, &mySoundSEArr}) {
        for (auto& [name, sound] : *sounds) on ? sound.traceEnable() : sound.traceDisable();
    }
}

double MySoundManager::saveVolume(const char* key, double vol) {
    // 0.756 becomes 75.6, then 75, then 0.75; 1.2 ends at 1 and -0.3 at 0.
    vol = std::clamp(std::trunc(vol * 100) / 100, 0.0, 1.0);
    main.so.data[key] = vol;
    soDelayFlg = true;
    // Each change restarts the count, so a slider being dragged leads to one write after it comes
    // to rest.
    soDelayCnt = 0;
    return vol;
}

void MySoundManager::setBgmVol(double vol) {
    _bgmVol = saveVolume(KEY_BGM_VOL, vol);
    changeBgmVol();
}

void MySoundManager::setSeVol(double vol) {
    _seVol = saveVolume(KEY_SE_VOL, vol);
    changeSeVol();
}

double MySoundManager::masterVol() {
    // Reading the master volume can change settings: 0.5 and 1.0 become 0.75 for both, which is
    // passed to the sounds and saved. Both fields then hold the same value, so the next call
    // changes nothing.
    if (_bgmVol != _seVol) setMasterVol((_bgmVol + _seVol) / 2);
    return _bgmVol;
}

void MySoundManager::setMasterVol(double vol) {
    setBgmVol(vol);
    setSeVol(vol);
}

void MySoundManager::changeBgmVol() {
    for (auto& [name, track] : mySoundBGMArr) track.changeMasterVol(_bgmVol);
}

void MySoundManager::changeSeVol() {
    for (auto& [name, effect] : mySoundSEArr) effect.changeMasterVol(_seVol);
}

void MySoundManager::changeMasterVol() {
    changeBgmVol();
    changeSeVol();
}

// The volume is handed on as given; the VOLME_250 limit is applied at registration, not here.
void MySoundManager::changeDefaultBgmVol(const std::string& name, double vol) {
    if (MySound* track = find(mySoundBGMArr, name)) track->changeDefaultVol(vol);
}

void MySoundManager::changeDefaultSeVol(const std::string& name, double vol) {
    if (MySound* effect = find(mySoundSEArr, name)) effect->changeDefaultVol(vol);
}

double MySoundManager::getBgmDefaultVolPer(const std::string& name) const {
    const MySound* track = find(mySoundBGMArr, name);
    return track ? track->defVol() : 0;
}

double MySoundManager::getSeDefaultVolPer(const std::string& name) const {
    const MySound* effect = find(mySoundSEArr, name);
    return effect ? effect->defVol() : 0;
}

// A base volume of 1.6 under a user volume of 0.5 reads as 0.8 here and as 1.6 from
// getBgmDefaultVolPer().
double MySoundManager::getBgmCurrentVolPer(const std::string& name) const {
    const MySound* track = find(mySoundBGMArr, name);
    return track ? track->currentVol() : 0;
}

double MySoundManager::getSeCurrentVolPer(const std::string& name) const {
    const MySound* effect = find(mySoundSEArr, name);
    return effect ? effect->currentVol() : 0;
}

void MySoundManager::startVolBGM(const std::string& name, double vol) {
    if (MySound* track = find(mySoundBGMArr, name)) track->_start_vol(vol);
}

void MySoundManager::endVolBGM(const std::string& name, double vol) {
    if (MySound* track = find(mySoundBGMArr, name)) track->_end_vol(vol);
}

void MySoundManager::insertVolBGM(const std::string& name, int millisecond, double vol) {
    if (MySound* track = find(mySoundBGMArr, name)) track->_insert_vol(millisecond, vol);
}

void MySoundManager::resetBGM(const std::string& name) {
    if (MySound* track = find(mySoundBGMArr, name)) track->_reset_vol();
}

void MySoundManager::startVolSE(const std::string& name, double vol) {
    if (MySound* effect = find(mySoundSEArr, name)) effect->_start_vol(vol);
}

void MySoundManager::endVolSE(const std::string& name, double vol) {
    if (MySound* effect = find(mySoundSEArr, name)) effect->_end_vol(vol);
}

void MySoundManager::insertVolSE(const std::string& name, int millisecond, double vol) {
    if (MySound* effect = find(mySoundSEArr, name)) effect->_insert_vol(millisecond, vol);
}

void MySoundManager::resetSE(const std::string& name) {
    if (MySound* effect = find(mySoundSEArr, name)) effect->_reset_vol();
}

void MySoundManager::clearBGM(const std::string& name) {
    MySound* track = find(mySoundBGMArr, name);
    if (!track) return;
    // stopBGM() also clears currentBGM; with the name left in place, playBGM() would take the
    // track as current and not start it.
    if (name == currentBGM) stopBGM();
    track->soundDelete();
}

void MySoundManager::clearSE(const std::string& name) {
    // The sound data goes but the entry stays registered, so the name can be played again.
    if (MySound* effect = find(mySoundSEArr, name)) effect->soundDelete();
    cacheSEArray.erase(name);
}

void MySoundManager::clearBGMAll() {
    for (auto& [name, track] : mySoundBGMArr) track.soundDelete();
}

void MySoundManager::clearSEAll() {
    for (const auto& [name, effect] : mySoundSEArr) clearSE(name);
}

}  // namespace game
