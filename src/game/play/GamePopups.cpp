/*
 * Builds the game screen's popups on demand and drives them once a frame. Opening a popup that
 * pauses the stage sets `stagepauseFlg` at once, and its closing callback informs the stage and
 * clears the flag. `pump` runs the loops and turns the request codes left by the result, the menu
 * and the continue offer into further popups or a rewarded ad. Whatever is built is also recorded
 * in `built`, which teardown and `isMoving` walk.
 */
#include "game/play/GamePopups.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/pop/CameraPop.h"
#include "game/pop/HintPop.h"
#include "game/pop/ItemGetPop.h"
#include "game/pop/MenuPop.h"
#include "game/pop/MiniGameAdPop.h"
#include "game/pop/ResultPop.h"
#include "game/pop/SettingPop.h"
#include "game/pop/SharePop.h"
#include "game/pop/StageSharePop.h"
#include "game/pop/StickerPop.h"
#include "game/stage/STAGE_BASE.h"
#include "game/stage/StageQuirks.h"
#include "game/system/Ad/AdManager.h"
#include "runtime/Player.h"

namespace game {

namespace {
constexpr const char* STAGE_LAYER = "stagePopLayer";
constexpr const char* MENU_LAYER = "menupopLayer";
}  // namespace

// The placeholder's index is looked up only when the popup is built; later calls leave its depth
// alone, unlike `onTop`.
template <class Pop>
Pop& GamePopups::inLayer(rt::Ref<Pop>& pop, const char* layer) {
    if (!pop) {
        built.push_back(pop = rt::make<Pop>());
        run.screen.addChildAt(pop, run.screen.childIndex(*run.screen.child(layer)));
    }
    return *pop;
}

// Adding the child again on every call moves a kept popup above those opened since.
template <class Pop>
Pop& GamePopups::onTop(rt::Ref<Pop>& pop) {
    if (!pop) built.push_back(pop = rt::make<Pop>());
    run.screen.addChild(pop);
    return *pop;
}

// The deferred pause and the ad's answer both hold a bare `this`, so they are cut off before the
// popups go. Emptying `built` first makes a second call find nothing to remove.
void GamePopups::_remove() {
    pendingPause.reset();
    lifetime.revoke();
    for (const auto& pop : std::exchange(built, {})) {
        pop->_remove();
        pop->removeFromParent();
    }
}

// Popups that pause the stage

/// The stage stops only after this frame's scripts, which may still start or stop its clips.
void GamePopups::pauseStage(std::string seAfterFrameScript) {
    stagepauseFlg = true;
    // The flag above holds even off the display list; only the freezing of clips and the sound are
    // skipped then.
    if (!run.screen.isOnStage()) return;
    pendingPause = rt::player().rendering.subscribe([this, se = std::move(seAfterFrameScript)] {
        // Dropping the subscription makes this run for one rendering only.
        pendingPause.reset();
        run.stage.mcAllStop();
        run.main.soundMaster->playSE(se);
    });
    rt::player().invalidate();
}

// The stage hears of the close before the flag falls, so `holdsStage` is still true during its
// callback. The menu and the settings pass the default 1, the photo its own result.
void GamePopups::popClouseCallBack(int n) {
    run.stage.callBackClosePop(n);
    stagepauseFlg = false;
}

void GamePopups::callBackItemPop(int n) {
    run.stage.callBackItemGet(n);
    stagepauseFlg = false;
}

void GamePopups::openItemNotice(int itemNo) {
    pauseStage("SE_ITEM_GET");
    inLayer(itemGetPop, STAGE_LAYER).setCallBackFunction([this](int n) { callBackItemPop(n); });
    // With pairedItem 3 and pairPicture 4, item 3 opens with picture 4, while item 1 keeps picture
    // 1.
    const bool isPair = itemNo == run.quirks.pairedItem;
    itemGetPop->_open(run.stgTag, itemNo, isPair ? run.quirks.pairPicture : itemNo);
}

void GamePopups::openMenu() {
    pauseStage("SE_BUTTON");
    inLayer(menuPop, MENU_LAYER).setCallBackFunction([this] { popClouseCallBack(); });
    menuPop->_open();
}

void GamePopups::openSettings() {
    pauseStage("SE_BUTTON");
    inLayer(settingPop, MENU_LAYER).setCallBackFunction([this] { popClouseCallBack(); });
    settingPop->_open();
}

void GamePopups::openCamera(rt::PicturePtr photo, int tileNo) {
    pauseStage("SE_CAMERA");
    inLayer(cameraPop, STAGE_LAYER).setCallBackFunction([this](int n) { popClouseCallBack(n); });
    cameraPop->_open(std::move(photo), tileNo);
}

// Popups over the menu and the result

void GamePopups::openResult() {
    onTop(resultPop)._set(run.stage.endTag, run.stage.resultAnimPatern);
    // A hint opened from the menu before the result existed was given no callback, so it is
    // connected here.
    if (hintPop) reportCloseToResult(*hintPop);
    resultPop->_open();
}

// Without a result there is nobody to report to, and the popup keeps whatever callback it has.
void GamePopups::reportCloseToResult(BasePop& pop) {
    if (resultPop) pop.setCallBackFunction([this] { resultPop->closeCallBack(); });
}

void GamePopups::openHint() {
    reportCloseToResult(onTop(hintPop));
    hintPop->_open();
}

void GamePopups::openStageShare() {
    reportCloseToResult(onTop(stageSharePop));
    stageSharePop->_open(run.stgNo);
    run.main.soundMaster->playSE("SE_BUTTON");
}

void GamePopups::openStickerShare(int stickerNo) {
    onTop(sharePop)._open();
    sharePop->delateCallBackFunction();
    sharePop->setSticker(stickerNo);
}

void GamePopups::openMissingStickers() {
    onTop(stickerPopHint).setHintStickerArr(run.stgNo);
    stickerPopHint->_open(run.main.pro->getStageSticker(run.stgNo).at(1));
}

// Every frame

bool GamePopups::pump() {
    // These loops come before the result's and the menu's, so a hint or share popup opened by a
    // request below gets its first loop in the next call.
    if (itemGetPop) itemGetPop->_loop();
    if (cameraPop) cameraPop->_loop();

    if (hintPop) hintPop->_loop();

    if (stickerPopHint) stickerPopHint->_loop();
    if (stageSharePop) stageSharePop->_loop();
    if (sharePop) sharePop->_loop();
    serveContinueOffer();
    if (resultPop) serveResult();
    if (menuPop) serveMenu();
    return settingPop && settingPop->_loop();
}

void GamePopups::serveResult() {
    resultPop->_loop();
    // Reading and clearing in one step keeps a request from opening its popup again in the next
    // frame.
    const int request = std::exchange(resultPop->openFlg, 0);
    if (request == ResultPop::OPEN_HINT) openHint();
    if (request == ResultPop::OPEN_SHARE) openStageShare();
    // The sticker number travels inside the code: OPEN_STICKER_SHARE + 7 shares sticker 7. The
    // other codes must therefore not lie above that constant.
    if (request > ResultPop::OPEN_STICKER_SHARE) openStickerShare(request - ResultPop::OPEN_STICKER_SHARE);
}

void GamePopups::serveMenu() {
    menuPop->_loop();
    switch (std::exchange(menuPop->openFlg, 0)) {
        case MenuPop::OPEN_HINT: return openHint();
        case MenuPop::OPEN_SHARE: return openStageShare();
        case MenuPop::OPEN_STICKERS: return openMissingStickers();
    }
}

void GamePopups::serveContinueOffer() {
    STAGE_BASE& stage = run.stage;
    if (miniGameAdPop) {
        // A pause asked for in the frame in which the offer opened comes first.
        if (stage._step == STAGE_BASE::STEP_STOP) {
            // Off the screen the offer gets no loop either; the first frame outside STEP_STOP adds
            // it back on top.
            miniGameAdPop->removeFromParent();
        } else {
            if (!miniGameAdPop->parent()) run.screen.addChild(miniGameAdPop);
            miniGameAdPop->_loop();
            if (std::exchange(miniGameAdPop->adFlg, 0) > 0) requestContinue();
        }
    }
    // Opened after the others' turn, so that its first frame comes with the next tick.
    if (std::exchange(stage.requests.continueOfferFlg, 0) == 0) return;
    const bool isNew = !miniGameAdPop;
    onTop(miniGameAdPop);
    // One callback serves all later offers, since it captures only `this`. Closing the offer tells
    // the stage that the player does not go on.
    if (isNew) miniGameAdPop->setCallBackFunction([this] { run.stage.callBackContinue(false); });
    miniGameAdPop->_open();
}

void GamePopups::requestContinue() {
    // Without ads the continue is granted at once, along the same path as a finished video.
    if (run.main.adManager->isNoAdMode()) return adCallBack(VideoAdResult::FINISHED);
    // The button stays off until the answer arrives, so that one offer does not start two videos.
    miniGameAdPop->changeAdBtnEnabled(false);
    run.main.adManager->playRewardedAd("MinigameRetry",
                                       lifetime.guard([this](const auto& result) { adCallBack(result); }));
}

// Any result but FINISHED turns the button back on for another try. A finished video leaves it off
// while the offer closes.
void GamePopups::adCallBack(std::string_view result) {
    const bool isGranted = result == VideoAdResult::FINISHED;
    miniGameAdPop->changeAdBtnEnabled(!isGranted);
    if (!isGranted) return;
    // Unlike `closeCommon`, this also works while the offer is still animating.
    miniGameAdPop->dogaCloseCommon();
    run.stage.callBackContinue(true);
    run.main.pro->skipFlg = 1;
}

// Clearing `closeFlg` here reports each closing once; `ItemBar::serve` raises the box on it.
bool GamePopups::takeNoticeClosing() {
    return itemGetPop && std::exchange(itemGetPop->closeFlg, 0) == 1;
}

bool GamePopups::isMoving() const {
    return std::ranges::any_of(built, [](const auto& pop) { return pop->isBusy(); });
}

}  // namespace game
