/*
 * Keeps the player's items in five slots and carries one of them as a separate icon while it is
 * dragged. Pointer events only record the position and the release; `serve` then acts on them
 * before the stage's tick, and `itemLoop` picks up a pressed item after it. Items, syntheses and
 * box movements arrive as flags in the stage's requests, which stay set until the bar can meet
 * them. `itemNum` counts the dragged item too, so its slot stays reserved until the drop is
 * accepted.
 */
#include "game/play/ItemBar.h"

#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/Pro.h"
#include "game/mc/ItemMC.h"
#include "game/play/GamePopups.h"
#include "game/stage/STAGE_BASE.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 0.4;
// Frames of the item box.
constexpr int RAISE_FRAME = 1;
// The box rests here when up, between the raising frames and the lowering ones that start at 19.
constexpr int RAISED_FRAME = 18;
constexpr int LOWER_FRAME = 19;

}  // namespace

ItemBar::ItemBar(StageRun stageRun, GamePopups& popups)
    : run(std::move(stageRun)), popups(popups), itemBoxPop(run.screen.child("itemBoxPop")) {
    for (int slotNo = 1; slotNo <= itemMax; ++slotNo) {
        ITEM_ARR[slotNo - 1] = itemBoxPop->adopt<ItemMC>("itemBox.itemMC_" + std::to_string(slotNo));
        slot(slotNo).itemSize = ICON_SIZE;
        slot(slotNo)._close();
    }
    catchItem = run.screen.addNew<ItemMC>();
    catchItem->itemSize = ICON_SIZE;
    parkDraggedIcon();

    if (run.quirks.hidesItemBoxAtFirst && !run.isRetry) itemBoxPop->hide();
    const int checkpoint = run.main.pro->GameStepFlg;
    // Without a checkpoint of its own the quirk is compared with the current one and so matches.
    // With startItemsCheckpoint 1, the items come only when `GameStepFlg` is 1.
    if (run.quirks.startItemsCheckpoint.value_or(checkpoint) == checkpoint) {
        // A pair must be listed twice, as in {1, 3, 3}, because `getItem2` adds a single item.
        for (const int itemNo : run.quirks.startItems) getItem2(itemNo, false);
    }

    // A press or a move clears the release, so only a lift that is the latest event counts. All
    // three record the point, which gives `itemLoop` a current place for a newly picked icon.
    const auto latch = [this](bool released) {
        return [this, released](const rt::PointerEvent& event) {
            mouseFlg = released;
            follow(event);
        };
    };
    run.main.myClickManager->addEventListenerDownUp(run.screen, latch(false), latch(true));
    run.main.myClickManager->addEventListenerMove(run.screen, latch(false));
}

void ItemBar::_remove() {
    for (const auto& icon : ITEM_ARR) icon->_remove();
    catchItem->_remove();
}

std::vector<int> ItemBar::items() const {
    std::vector<int> numbers;
    for (int slotNo = 1; slotNo <= itemNum; ++slotNo) {
        // The dragged item's slot is closed, so its number is read from the moving icon.
        numbers.push_back(slotNo == catchItem->itemListNo ? catchItem->itemNo() : slot(slotNo).itemNo());
    }
    return numbers;
}

// A request to raise an empty bar does not count, since `serveBoxRequests` leaves it waiting until
// an item comes.
bool ItemBar::isBusy() const {
    const bool isAskedToMove = isItemBoxUp ? run.stage.requests.itemBoxDownFlg > 0
                                           : run.stage.requests.itemBoxUpFlg > 0 && itemNum > 0;
    return itemBoxPop->isPlaying() || isAskedToMove || canGrant() || !run.stage.requests.GOSEI_ARR.empty();
}

bool ItemBar::takeRelease() {
    return std::exchange(mouseFlg, false);
}

// The drop goes first because it may free the slot that a waiting item needs: with five items
// held, a used one lets the next in during the same call.
void ItemBar::serve(bool released) {
    if (released && isDragging()) drop();
    // One notice at a time, and none under another popup.
    if (canGrant() && !itemBoxPop->isPlaying() && !popups.holdsStage()) getItem1();
    if (popups.takeNoticeClosing()) raiseBox();
    // An ingredient may still be on its way into the bar.
    if (!run.stage.requests.GOSEI_ARR.empty() && !canGrant()) itemGosei();
    serveBoxRequests();
}

// Dragging

bool ItemBar::isDragging() const {
    return catchItem->getStat() == 1;
}

void ItemBar::follow(const rt::PointerEvent& event) {
    // A finger at y 500 puts the icon at y 400, where it stays visible.
    mousePoint = {event.stage.x, event.stage.y - DRAG_LIFT};
    if (isDragging()) catchItem->setPosition(mousePoint.x, mousePoint.y);
}

void ItemBar::itemLoop(bool released) {
    for (int slotNo = 1; slotNo <= itemMax; ++slotNo) {
        ItemMC& icon = slot(slotNo);
        // The touch is cleared even when it is not acted on, or it would pick the item up in a
        // later frame.
        const bool pressed = std::exchange(icon.touchFlg, 0) == 1 && icon.getStat() == 1;
        // A tap shorter than a frame has no release left that would drop the item again.
        if (!pressed || released || isDragging()) continue;
        // The icon remembers its slot number, which `drop` and `returnDraggedItem` need to find
        // the way back.
        catchItem->_start(icon.itemTag, slotNo);
        catchItem->setPosition(mousePoint.x, mousePoint.y);
        icon._close();
    }
}

void ItemBar::drop() {
    // An item the stage does not accept returns to its slot, and the count stays as it was.
    if (!run.stage.hitCheck(*catchItem)) return returnDraggedItem();
    itemExchange(catchItem->itemListNo);
    parkDraggedIcon();
    if (itemNum == 0) lowerBox();
}

void ItemBar::returnDraggedItem() {
    slot(catchItem->itemListNo)._start(catchItem->itemTag);
    parkDraggedIcon();
}

void ItemBar::parkDraggedIcon() {
    catchItem->setPosition(PARKED_X, PARKED_X);
    catchItem->_close();
}

// Items coming and going

bool ItemBar::canGrant() const {
    const int itemNo = run.stage.requests.getItemNo;
    // A paired item needs both places at once: with four items held, 4 + 2 exceeds 5 and the
    // request waits.
    const int slotsNeeded = itemNo == run.quirks.pairedItem ? 2 : 1;
    return itemNo > 0 && itemNum + slotsNeeded <= itemMax;
}

void ItemBar::getItem1() {
    STAGE_BASE& stage = run.stage;
    const bool isUnderWay = stage._step != 0 && stage._step != STAGE_BASE::STEP_OP;
    // The exchange stands first so that the flag is used up even before play has begun, when no
    // notice is shown anyway.
    const bool withNotice = std::exchange(stage.requests.itemGetPopNoFlg, 0) != 1 && isUnderWay;
    const int itemNo = stage.takeItem();
    getItem2(itemNo, withNotice);
    if (itemNo == run.quirks.pairedItem) getItem2(itemNo, false);
}

// There must be room: a sixth item would make `slot` throw. With a notice, the box rises only once
// that notice starts to close.
void ItemBar::getItem2(int itemNo, bool withNotice) {
    slot(++itemNum)._start(ItemMC::tagOf(run.stgTag, itemNo));
    withNotice ? popups.openItemNotice(itemNo) : raiseBox();
}

/// Takes the slot's item off the count and closes the gap.
void ItemBar::itemExchange(int useItemListNo) {
    // Using slot 2 of 5 copies the tags of 3, 4 and 5 into 2, 3 and 4, then closes slot 5 and
    // leaves a count of 4.
    for (int slotNo = useItemListNo; slotNo < itemNum; ++slotNo)
        slot(slotNo)._start(slot(slotNo + 1).itemTag);
    slot(itemNum--)._close();
}

void ItemBar::itemGosei() {
    // `itemExchange` shifts the slots, which would make the dragged icon's remembered slot number
    // wrong.
    if (isDragging()) returnDraggedItem();
    // The first entry is the product and the rest are ingredients: {7, 1, 2} removes 1 and 2 and
    // queues 7. The list must not be empty, which `serve` checks.
    const std::vector<int> recipe = std::exchange(run.stage.requests.GOSEI_ARR, {});
    for (auto ingredient = recipe.begin() + 1; ingredient != recipe.end(); ++ingredient) {
        for (int slotNo = 1; slotNo <= itemNum; ++slotNo) {
            if (slot(slotNo).itemNo() == *ingredient) itemExchange(slotNo);
        }
    }
    run.stage.queueItem(recipe.front());
}

// The box

void ItemBar::serveBoxRequests() {
    STAGE_BASE& stage = run.stage;
    const bool isEnding = stage._step == STAGE_BASE::STEP_CLEAR || stage._step == STAGE_BASE::STEP_BAD;
    // A box still rising has not reached this frame, so the request is kept until it has.
    if ((isEnding || stage.requests.itemBoxDownFlg > 0) && itemBoxPop->currentFrame() == RAISED_FRAME) {
        stage.requests.itemBoxDownFlg = 0;
        lowerBox();
        catchItem->hide();
    }
    // Coming after the lowering, this wins when both are requested and the bar holds an item.
    if (stage.requests.itemBoxUpFlg > 0 && itemNum > 0 && !isItemBoxUp) {
        stage.requests.itemBoxUpFlg = 0;
        itemBoxPop->show();
        raiseBox();
        catchItem->setVisible(isDragging());
    }
}

// The flag changes as the movement starts, so repeated calls do not restart the animation.
void ItemBar::raiseBox() {
    if (!std::exchange(isItemBoxUp, true)) itemBoxPop->gotoAndPlay(RAISE_FRAME);
}

void ItemBar::lowerBox() {
    if (std::exchange(isItemBoxUp, false)) itemBoxPop->gotoAndPlay(LOWER_FRAME);
}

}  // namespace game
