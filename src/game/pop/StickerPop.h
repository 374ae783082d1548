#pragma once

#include <optional>
#include <vector>

#include "game/pop/BasePop.h"

namespace game {

class StickerCard;
class WakuCenterHintMC;

/// The sticker viewer: one large card at a time out of a browse list. A collected sticker can be shared; a
/// missing one shows its hint and leads to its stage.
class StickerPop : public BasePop {
public:
    StickerPop();

    /// Browses these stickers, or all of them. Those in `newStickers` wear the NEW mark.
    void setStickerArr(const std::optional<std::vector<int>>& stickers = std::nullopt,
                       std::vector<int> newStickers = {});
    /// Browses the stage's missing stickers, without a way into the stage. False when none is missing.
    bool setHintStickerArr(int stageNo);
    /// The sticker must be in the browse list.
    void _open(int stickerNo);
    void _loop();
    bool isBusy() const override { return BasePop::isBusy() || moveFlg != Slide::None; }
    void _remove() override;

    // Requests to the owner, who resets them.
    int openShareFlg = 0;  ///< The sticker to share.
    int moveNo = 0;        ///< The sticker that a slide has set out for.

private:
    enum Button { CLOSE = 1, PREVIOUS, NEXT, SHARE, GO_TO_STAGE };
    enum class Slide { None, ToPrevious, ToNext };

    /// Holds a card for a collected sticker and one for a missing sticker, and shows one of them.
    struct Panel {
        rt::Ref<rt::Clip> clip;
        rt::Ref<StickerCard> card;
        rt::Ref<WakuCenterHintMC> hintCard;
    };

    int stickerNum() const { return static_cast<int>(STICKER_NO_ARR.size()) - 1; }
    /// Fills the panel, and shows the button that goes with the sticker.
    void present(const Panel& panel, int stickerNo);
    void checkMoveButton();
    void startSlide(Slide slide);
    void stepSlide();
    void goToStage();

    rt::Ref<rt::Clip> _leftBtn = child("_dialogMC._leftBtn");
    rt::Ref<rt::Clip> _rightBtn = child("_dialogMC._rightBtn");
    rt::Ref<rt::Clip> _shareBtn = child("_dialogMC._shareBtn");
    rt::Ref<rt::Clip> _gotoStickerBtn = child("_dialogMC._gotoStickerBtn");
    Panel dialogCenter;
    Panel dialogNext;

    std::vector<int> STICKER_NO_ARR{0};  ///< The browse list, from position 1.
    int stickerIndex = 0;                ///< The position of the sticker in the centre.
    std::vector<int> newMackList;
    bool hintFlg = false;

    Slide moveFlg = Slide::None;
    int moveCnt = 0;
    int moveCntMax;
    double moveSpeedX = 0;  ///< Signed.
    int nextStageNo = 0;    ///< The sticker that the slide brings.
};

}  // namespace game
