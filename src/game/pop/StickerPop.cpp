/*
 * Shows one sticker out of a browse list and slides to its neighbours. The list is set first, by
 * setStickerArr or setHintStickerArr, and _open then looks up the sticker's position in it.
 * Buttons only latch a code in btnFlg, which _loop carries out when no slide is running. A slide
 * uses two panels: dialogNext brings the new sticker in, and dialogCenter takes its place at the
 * end. Sharing and slides are reported to the owner through openShareFlg and moveNo.
 */
#include "game/pop/StickerPop.h"

#include <algorithm>
#include <numeric>

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/Pro.h"
#include "game/mc/sticker/StickerCard.h"
#include "game/mc/sticker/WakuCenterHintMC.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/SceneController.h"

namespace game {

using corvale::McUtil;

namespace {
constexpr double SLIDE_DISTANCE = 690;
constexpr double SLIDE_SECONDS = 0.3;
constexpr int FRAME_ENABLED = 1;
constexpr int FRAME_LOCKED = 2;
}  // namespace

// The slide's length is turned into whole frames: at 60 frames a second, 60 * 0.3 gives 18 steps.
StickerPop::StickerPop()
    : BasePop("StickerPop"),
      dialogCenter{child("_dialogMC.dialogCenter"),
                   adopt<StickerPopWakuMCSticker>("_dialogMC.dialogCenter._wakuCenterMC"),
                   adopt<WakuCenterHintMC>("_dialogMC.dialogCenter._wakuCenterHintMC")},
      dialogNext{child("_dialogMC.dialogNext"),
                 adopt<StickerPopWakuMCNext>("_dialogMC.dialogNext._wakuNextMC"),
                 adopt<WakuCenterHintMC>("_dialogMC.dialogNext._wakuNextHintMC")},
      moveCntMax(static_cast<int>(main.fps * SLIDE_SECONDS)) {
    ButtonManager& buttons = *main.buttonManager;
    buttons.addLatchButton(*_leftBtn, btnFlg, PREVIOUS);
    buttons.addLatchButton(*_rightBtn, btnFlg, NEXT);
    buttons.addLatchButton(*_shareBtn, btnFlg, SHARE);
    buttons.addLatchButton(*_gotoStickerBtn, btnFlg, GO_TO_STAGE);
    main.myClickManager->addEventListener(*child("_dialogMC._closeHitAreaMC"),
                                          [this](auto&) { btnFlg = CLOSE; });
}

void StickerPop::setStickerArr(const std::optional<std::vector<int>>& stickers,
                               std::vector<int> newStickers) {
    if (stickers) {
        STICKER_NO_ARR = *stickers;
        // Position 0 is a filler, so that positions count from 1: stickers 7, 12, 30 become 0, 7,
        // 12, 30, and stickerNum gives 3.
        STICKER_NO_ARR.insert(STICKER_NO_ARR.begin(), 0);
    } else {
        STICKER_NO_ARR.resize(main.tables->getStickerMax() + 1);
        // Here each sticker number equals its position.
        std::iota(STICKER_NO_ARR.begin(), STICKER_NO_ARR.end(), 0);
    }
    newMackList = std::move(newStickers);
}

bool StickerPop::setHintStickerArr(int stageNo) {
    // The list is taken as it comes, so it must already carry the filler at position 0. With
    // nothing behind the filler, stickerNum is 0 and the result is false.
    STICKER_NO_ARR = main.pro->getStageSticker(stageNo);
    hintFlg = stickerNum() > 0;
    return hintFlg;
}

void StickerPop::_open(int stickerNo) {
    openCommon();
    Main::playSE("SE_BUTTON");
    dialogNext.card->hide();
    dialogNext.hintCard->hide();
    // Moved away and made transparent rather than hidden, because present sets the button's
    // visibility again for every sticker it shows.
    if (hintFlg) {
        _gotoStickerBtn->setX(PARKED_X);
        _gotoStickerBtn->setAlpha(0);
    }
    present(dialogCenter, stickerNo);
    dialogCenter.clip->setPosition(0, 0);

    // In the list 0, 7, 12, 30, sticker 12 is found at position 2, so both arrows show.
    const auto found = std::ranges::find(STICKER_NO_ARR, stickerNo);
    if (found != STICKER_NO_ARR.end()) stickerIndex = static_cast<int>(found - STICKER_NO_ARR.begin());
    checkMoveButton();
}

// The share and stage buttons are common to both panels, so they already follow the incoming
// sticker when a slide starts.
void StickerPop::present(const Panel& panel, int stickerNo) {
    const bool isCollected = main.pro->getStickerStat(stickerNo) == Tables::STICKER_STEP_KAIHO;
    panel.card->hide();
    panel.hintCard->hide();
    _shareBtn->setVisible(isCollected);
    _gotoStickerBtn->setVisible(!isCollected);
    if (isCollected) return panel.card->setSticker(stickerNo, std::ranges::count(newMackList, stickerNo) > 0);

    panel.hintCard->setSticker(stickerNo);
    // The hint card must have its sticker before it can be asked about the stage.
    const bool isLocked = panel.hintCard->isStageLocked();
    _gotoStickerBtn->gotoAndStop(isLocked ? FRAME_LOCKED : FRAME_ENABLED);
    isLocked ? McUtil::disableTap(_gotoStickerBtn) : McUtil::enableTap(_gotoStickerBtn);
}

void StickerPop::checkMoveButton() {
    const bool canBrowse = stickerNum() > 1;
    _leftBtn->setVisible(canBrowse && stickerIndex > 1);
    _rightBtn->setVisible(canBrowse && stickerIndex < stickerNum());
}

void StickerPop::_loop() {
    // Taken before the checks below, so a tap made while the popup is not ready or a slide runs is
    // dropped, not carried out late.
    const int code = std::exchange(btnFlg, 0);
    if (!isReady()) return;
    if (moveFlg != Slide::None) return stepSlide();
    switch (code) {
        case CLOSE: return closeCommon();
        case PREVIOUS: return startSlide(Slide::ToPrevious);
        case NEXT: return startSlide(Slide::ToNext);
        case SHARE: openShareFlg = STICKER_NO_ARR.at(stickerIndex); return;
        case GO_TO_STAGE: return goToStage();
    }
}

void StickerPop::startSlide(Slide slide) {
    const int direction = slide == Slide::ToNext ? 1 : -1;
    const int index = stickerIndex + direction;
    // Keeps the position off the filler and within the list, whatever the arrows show.
    if (index < 1 || index > stickerNum()) return;

    stickerIndex = index;
    moveNo = nextStageNo = STICKER_NO_ARR[index];
    present(dialogNext, nextStageNo);
    dialogNext.clip->setX(direction * SLIDE_DISTANCE);
    // Both panels move against the direction of browsing: for the next sticker dialogNext starts
    // at 690, and with 18 steps each frame moves them by -38.33.
    moveSpeedX = -direction * SLIDE_DISTANCE / moveCntMax;
    moveCnt = 0;
    moveFlg = slide;
    checkMoveButton();
}

void StickerPop::stepSlide() {
    for (const auto& panel : {dialogCenter.clip, dialogNext.clip}) panel->setX(panel->x() + moveSpeedX);
    if (++moveCnt < moveCntMax) return;

    moveFlg = Slide::None;
    // By now dialogNext has reached the centre. The centre panel is given the same sticker and put
    // back at 0, and only then is the other one parked, so the swap does not show.
    present(dialogCenter, nextStageNo);
    dialogCenter.clip->setPosition(0, 0);
    dialogNext.clip->setX(PARKED_X);
    dialogNext.card->animEnd();
}

void StickerPop::goToStage() {
    const int stageNo = main.tables->getStickerStageNo(STICKER_NO_ARR.at(stickerIndex));
    // A stage that has not reached STEP_TAIKI yet is flagged as new before the scene changes.
    if (main.pro->checkStageStat(stageNo) < Tables::STEP_TAIKI) main.pro->setNewStageFlg(1);
    main.pro->setStageSelectNo(stageNo);
    main.sceneController->toScene(SceneClass::GameScene);
}

void StickerPop::_remove() {
    dialogCenter.card->_remove();
    dialogNext.card->_remove();
    // Only the filler remains, so stickerNum is back to 0.
    STICKER_NO_ARR = {0};
    BasePop::_remove();
}

}  // namespace game
