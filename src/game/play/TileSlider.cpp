/*
 * Moves the stage sideways between its tiles and decides which arrows and start button go with the
 * tile on show. A slide request changes the tile number at once, hides the buttons and tells the
 * stage; `advance` then moves the picture frame by frame and brings the buttons back on arrival.
 * The stage steers the arrows through request flags, which `serveArrowRequests` uses up.
 */
#include "game/play/TileSlider.h"

#include <cmath>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/stage/STAGE_BASE.h"

namespace game {

namespace {
/// The part of the remaining way that is left after a frame.
constexpr double tileMoveSpeed = 0.6;
}  // namespace

// `startingTile` reads `run` and `TILE_STANDARD_NO`, so both must be declared ahead of
// `tileNowNo`.
TileSlider::TileSlider(StageRun stageRun)
    : run(std::move(stageRun)),
      leftBtn(run.screen.child("leftBtn")),
      rightBtn(run.screen.child("rightBtn")),
      startBtn(run.screen.child("startBtn")),
      tileMax(run.main.tables->getStageTile(run.stgNo)),
      TILE_STANDARD_NO(run.main.tables->getStageTileRetry(run.stgNo)),
      tileNowNo(startingTile()) {
    run.stage.setTileNo(tileNowNo);
    // A stage with a single tile keeps the position it already has.
    if (tileMax > 1) run.stage.setX(xOf(tileNowNo));
}

int TileSlider::startingTile() const {
    if (!run.isRetry) return run.main.tables->getStageTileStandard(run.stgNo);
    // With the quirk {1, 1}, a retry at checkpoint 1 starts on tile 1; at other checkpoints the
    // table's retry tile applies.
    const auto& special = run.quirks.retryTile;
    if (special && special->checkpoint == run.main.pro->GameStepFlg) return special->value;
    return TILE_STANDARD_NO;
}

double TileSlider::xOf(int tileNo) const {
    // Tile 1 lies at 0 and tile 3 at minus two stage widths; tile 2 takes its place from the
    // quirks.
    return tileNo == 2 ? run.quirks.secondTileX : (1 - tileNo) * Main::stageWidth;
}

void TileSlider::slideRight() {
    if (tileNowNo >= tileMax) return;
    startSlide(tileNowNo + 1);
    run.stage.pushRightBtn();
    hideButtons();
}

void TileSlider::slideLeft() {
    if (tileNowNo <= 1) return;
    startSlide(tileNowNo - 1);
    run.stage.pushLeftBtn();
    hideButtons();
}

void TileSlider::startSlide(int tileNo) {
    // Both ends must be worked out before `tileNowNo` changes in the next step.
    slide = {xOf(tileNowNo), xOf(tileNo), std::abs(xOf(tileNo) - xOf(tileNowNo))};
    tileNowNo = tileNo;
    run.stage.changeTileMoveFlg(1);
    run.stage.setTileNo(tileNo);
}

void TileSlider::advance() {
    if (!slide) return;
    slide->tileDis *= tileMoveSpeed;
    if (slide->tileDis >= 1) {
        // The sign puts the rest of the way on the side the slide came from. From 0 to -640, the
        // first frame leaves 384 and shows x -256, the second leaves 230.4 and shows -409.6.
        run.stage.setX(slide->tileEndPos +
                       std::copysign(slide->tileDis, slide->tileStartPos - slide->tileEndPos));
        return;
    }
    // Below one unit the stage snaps to its exact place, since shrinking alone would never reach
    // it; a way of 640 ends in the 13th frame.
    run.stage.setX(slide->tileEndPos);
    slide.reset();
    showButtonsOnArrival();
    run.stage.changeTileMoveFlg(0);
}

bool TileSlider::isInPlay() const {
    const int step = run.stage._step;
    return step == STAGE_BASE::STEP_GAME || step == STAGE_BASE::STEP_STOP;
}

void TileSlider::showButtonsOnArrival() {
    if (!isInPlay()) return;

    Tables& tables = *run.main.tables;
    const bool isStartTile = tileNowNo == TILE_STANDARD_NO;
    // The start button needs the table's consent, the right tile and no objection from the stage.
    if (tables.getStageIsStartBtn(run.stgNo) > 0 && isStartTile && !run.stage.getNoStartBtnFlg()) {
        startBtn->show();
    }
    if (tables.getStageIsMoveBtn(run.stgNo) > 0) {
        // Of three tiles, the first shows only the right arrow, the second both and the last only
        // the left.
        leftBtn->setVisible(tileNowNo > 1);
        rightBtn->setVisible(tileNowNo < tileMax);
    }
}

void TileSlider::serveArrowRequests() {
    STAGE_BASE& stage = run.stage;
    if (std::exchange(stage.requests.arrowsHoldFlg, 0) > 0) {
        heldArrows = {leftBtn->visible(), rightBtn->visible()};
        leftBtn->hide();
        rightBtn->hide();
    }
    // The request is used up even when nothing was held or an ending runs, so it cannot bring the
    // arrows back later.
    if (std::exchange(stage.requests.arrowsReturnFlg, 0) > 0 && heldArrows && isInPlay()) {
        leftBtn->setVisible(heldArrows->first);
        rightBtn->setVisible(heldArrows->second);
    }
    // Off comes before on, so an arrow asked for both ways ends up shown.
    if (std::exchange(stage.requests.rightBtnOffFlg, 0) > 0) rightBtn->hide();
    if (std::exchange(stage.requests.leftBtnOffFlg, 0) > 0) leftBtn->hide();
    if (std::exchange(stage.requests.rightBtnOnFlg, 0) > 0) rightBtn->show();
    if (std::exchange(stage.requests.leftBtnOnFlg, 0) > 0) leftBtn->show();
}

bool TileSlider::isBusy() const {
    const STAGE_BASE& stage = run.stage;
    const StageRequests& asked = stage.requests;
    return isSliding() || asked.rightMoveFlg || asked.leftMoveFlg || asked.rightBtnOnFlg ||
           asked.leftBtnOnFlg || asked.rightBtnOffFlg || asked.leftBtnOffFlg || asked.arrowsHoldFlg ||
           asked.arrowsReturnFlg;
}

void TileSlider::takeTileFromStage() {
    tileNowNo = run.stage.setTileNoThis();
}

void TileSlider::hideButtons() {
    for (const auto& button : {leftBtn, rightBtn, startBtn}) button->hide();
}

}  // namespace game
