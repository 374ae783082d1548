#pragma once

#include "game/pop/BasePop.h"

namespace game {

class VolBarMC;

/// Switches for music, effects and sticker names, and two volume sliders. Every change holds at once.
class SettingPop : public BasePop {
public:
    // The travel of a slider's knob.
    static constexpr double SCROLL_POSITION_X_MIN = 0;
    static constexpr double SCROLL_POSITION_X_MAX = 236;
    // Values of barTapFlg.
    enum Slider { NO_BAR, BGM_BAR, SE_BAR };

    SettingPop();

    void _open() { openCommon(); }
    /// True while the popup is open.
    bool _loop();
    void _remove() override;

    int barTapFlg = NO_BAR;   ///< The slider under the finger.
    int barPressFlg = NO_BAR;  ///< The slider pressed since the last loop, even if it was released since.
    double onScrollBarX = 0;  ///< The finger's last x on the stage.

private:
    enum Button { CLOSE = 1, BGM_SWITCH, SE_SWITCH, STICKER_SWITCH };

    void listen();
    void onButton(int code);
    void showSettings();
    /// Moves the knob to the finger, and gives the volume there.
    double follow(VolBarMC& bar);

    rt::Ref<rt::Clip> _dialogMC = child("_dialogMC");
    rt::Ref<rt::Clip> bgm_box = _dialogMC->child("bgm_box");
    rt::Ref<rt::Clip> se_box = _dialogMC->child("se_box");
    rt::Ref<rt::Clip> sticker_box = _dialogMC->child("sticker_box");
    rt::Ref<VolBarMC> bgm_bar;
    rt::Ref<VolBarMC> se_bar;
};

}  // namespace game
