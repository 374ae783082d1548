#pragma once

#include "runtime/display/Clip.h"

namespace game {

class Main;

/// One stage's card on a page of the stage select: its pictures, title, number and stickers, the NEW and
/// CLEAR marks, and the overlay of a locked stage. It takes no taps itself; its page tests them.
class SelectWakuBaseMC : public rt::Clip {
public:
    static constexpr int FINAL_STAGE_NO = 31;
    static constexpr int SECRET_STAGE_NO = 32;
    static constexpr int SEAL_STAGE_MAX = 6;
    // The frames of a sticker slot.
    static constexpr int STICKER_OFF = 1;  ///< Collected.
    static constexpr int STICKER_ON = 2;   ///< Collected, on the selected card.
    static constexpr int STICKER_NON = 3;
    // Where the parts of the card's own timeline start.
    static constexpr int POP_CLOUSE = 1;
    static constexpr int POP_OPEN = 7;
    static constexpr int POP_OPEN_END = 18;  ///< At rest.
    static constexpr int POP_ON = 19;
    static constexpr int POP_KAIHO = 33;

    /// Called once. A number beyond the stage table takes the card out of use: it hides and does nothing.
    virtual void changeStage(int number);
    int getStageNo() const { return stageNo; }
    int getUseFlg() const { return useFlg; }
    /// Whether the stage can be entered.
    bool getIsTouch() const;

    void animStop();
    void popOpen();
    void popClose();
    void selectStage();
    void notSelectStage();
    /// A share of the standard scale; 0 is that scale itself.
    void scaleChange(double factor = 0);
    void setStdScale(double scale = 1) { stdScaleX = stdScaleY = scale; }

    void newMarkAnimPlay();
    void newMarkAnimStop();
    void clearMarkAnimPlay();
    void clearMarkAnimStop();
    void kaihoAnimStart();
    // To be polled while the stamp or the unlock plays; they also play its sound.
    bool checkClearMartAnimEnd();
    bool checkKaihoMarkAnimEnd();

    void _loop();
    virtual void _remove();

protected:
    explicit SelectWakuBaseMC(std::string_view symbol);

    /// Of the stage shown; locked while there is none.
    int state() const;

    Main& main;
    const rt::Ref<rt::Clip> dialogMC = child("_dialogMC");

private:
    void _init();
    void setUpBadge();
    void setUpTitles();
    void setUpPictures();
    void setUpOverlay();
    void placeMarks();
    void showLook(bool isSelected);

    const rt::Ref<rt::Clip> clearMark = dialogMC->child("clearMark");
    const rt::Ref<rt::Clip> newMark = dialogMC->child("newMark");
    const rt::Ref<rt::Clip> titleOn = dialogMC->child("titleOn");
    const rt::Ref<rt::Clip> titleOff = dialogMC->child("titleOff");
    const rt::Ref<rt::Clip> stageNoMC = dialogMC->child("stageNoMC");
    const rt::Ref<rt::Clip> samune_on = dialogMC->child("samune_on");
    const rt::Ref<rt::Clip> samune_kaiho = dialogMC->child("samune_kaiho");  ///< The overlay.
    const rt::Ref<rt::Clip> stickerBox = dialogMC->child("stickerBox");
    std::vector<rt::Ref<rt::Clip>> stickers;  ///< The slots, from the first.
    rt::Ref<rt::Clip> kaihoEffectMC;          ///< Null until the stage unlocks.

    int stageNo = 0;
    int useFlg = 1;
    double stdScaleX = 1;
    double stdScaleY = 1;
};

}  // namespace game
