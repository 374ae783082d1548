/*
 * Turns taps and drags into sound and display settings in two stages. The handlers set up by
 * listen only record what happened: a button code in btnFlg, a slider in barTapFlg and
 * barPressFlg, the finger's x in onScrollBarX. _loop then reads these fields once a frame and acts
 * on them, so no setting changes inside a pointer event. Pro holds the switches and SoundMaster
 * the volumes.
 */
#include "game/pop/SettingPop.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/mc/VolBarMC.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

namespace {

constexpr double VOLUME_STEPS = 100;

/// Gives whether the setting is on afterwards.
bool flip(int& setting) {
    // Any value other than SETTING_ON counts as off here, and so becomes SETTING_ON.
    setting = setting == Pro::SETTING_ON ? Pro::SETTING_OFF : Pro::SETTING_ON;
    return setting == Pro::SETTING_ON;
}

}  // namespace

SettingPop::SettingPop()
    : BasePop("SettingPop"),
      bgm_bar(_dialogMC->adopt<VolBarMC>("bgm_bar")),
      se_bar(_dialogMC->adopt<VolBarMC>("se_bar")) {
    showSettings();
    const SoundMaster& sound = *main.soundMaster;
    bgm_bar->showVolume(sound.bgmVol() * SCROLL_POSITION_X_MAX, sound.bgmVol());
    se_bar->showVolume(sound.seVol() * SCROLL_POSITION_X_MAX, sound.seVol());
    listen();
}

void SettingPop::listen() {
    const auto latch = [this](Button code) { return [this, code](auto&) { btnFlg = code; }; };
    // NO_BAR clears barTapFlg but leaves barPressFlg, so a release cannot wipe out a press that
    // _loop has not seen yet.
    const auto hold = [this](Slider slider) {
        return [this, slider](const rt::PointerEvent& event) {
            barTapFlg = slider;
            if (slider != NO_BAR) barPressFlg = slider;
            onScrollBarX = event.stage.x;
        };
    };
    addLatchCloseButton(_dialogMC->child("_closeBtn"), CLOSE);

    MyClickManager& clicks = *main.myClickManager;
    clicks.addEventListener(*bgm_box, latch(BGM_SWITCH));
    clicks.addEventListener(*se_box, latch(SE_SWITCH));
    clicks.addEventListener(*sticker_box, latch(STICKER_SWITCH));
    clicks.addEventListenerDown(*bgm_bar, hold(BGM_BAR));
    clicks.addEventListenerDown(*se_bar, hold(SE_BAR));
    clicks.setDownMeido(*bgm_bar, 0);
    clicks.setDownMeido(*se_bar, 0);
    // The whole popup follows the drag, since a finger soon strays from a slider.
    clicks.addEventListenerMove(*this, [this](auto& event) { onScrollBarX = event.stage.x; });
    clicks.addEventListenerUP(*this, hold(NO_BAR));
    clicks.addEventListenerOut(*this, hold(NO_BAR));
}

bool SettingPop::_loop() {
    if (stat == 0) return false;
    // A tap made during the animation stays in btnFlg and is handled on the first frame after it.
    if (isPlaying()) return true;
    if (btnFlg != 0) onButton(std::exchange(btnFlg, 0));

    const Pro& pro = *main.pro;
    // A tap shorter than a frame still sets the volume where it fell.
    const int slider = barTapFlg != NO_BAR ? barTapFlg : barPressFlg;
    // Cleared once read; in a longer drag barTapFlg alone keeps the slider active.
    barPressFlg = NO_BAR;
    // While its switch is off, a slider moves neither its knob nor the volume.
    if (slider == BGM_BAR && pro.isBGMFlg == Pro::SETTING_ON) main.soundMaster->setBgmVol(follow(*bgm_bar));
    if (slider == SE_BAR && pro.isSEFlg == Pro::SETTING_ON) main.soundMaster->setSeVol(follow(*se_bar));
    return true;
}

void SettingPop::onButton(int code) {
    Pro& pro = *main.pro;
    SoundMaster& sound = *main.soundMaster;
    switch (code) {
        case CLOSE: pro.saveSettingData(); return closeCommon();
        case BGM_SWITCH: flip(pro.isBGMFlg) ? sound.volOnBGM() : sound.volOffBGM(); break;
        case SE_SWITCH: flip(pro.isSEFlg) ? sound.volOnSE() : sound.volOffSE(); break;
        case STICKER_SWITCH: flip(pro.isStickerFlg); break;
    }
    sound.playSE("SE_BUTTON");
    showSettings();
    pro.saveSettingData();
}

void SettingPop::showSettings() {
    const Pro& pro = *main.pro;
    // The value of a setting doubles as the frame number of its switch.
    bgm_box->gotoAndStop(pro.isBGMFlg);
    bgm_bar->showSetting(pro.isBGMFlg);
    se_box->gotoAndStop(pro.isSEFlg);
    se_bar->showSetting(pro.isSEFlg);
    sticker_box->gotoAndStop(pro.isStickerFlg);
}

double SettingPop::follow(VolBarMC& bar) {
    // The finger's x is in stage units, so the offsets of dialog, popup and bar come off to give a
    // position along the bar. This holds only while none of them is scaled.
    const double knobX = std::clamp(onScrollBarX - _dialogMC->x() - x() - bar.x(), SCROLL_POSITION_X_MIN,
                                    SCROLL_POSITION_X_MAX);
    // Cut down to whole hundredths: knobX 100 gives 100 / 236 * 100 = 42.37, so the volume is 0.42
    // while the knob stays at 100.
    const double volume = std::trunc(knobX / SCROLL_POSITION_X_MAX * VOLUME_STEPS) / VOLUME_STEPS;
    bar.showVolume(knobX, volume);
    return volume;
}

void SettingPop::_remove() {
    bgm_bar->_delete();
    se_bar->_delete();
    BasePop::_remove();
}

}  // namespace game
