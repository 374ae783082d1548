/*
 * Fills a page of the sticker book with sixteen numbered slots and listens for taps on them. A
 * release leaves the sticker's number in stickerPopCallFlg for the scene to collect. listEnd
 * relies on the page number that setFirstStat stores.
 */
#include "game/mc/sticker/StickerListMC.h"

#include <cmath>

#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/Pro.h"
#include "game/mc/sticker/StickerMC.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

StickerListMC::StickerListMC() : Clip("StickerListMC"), main(*Main::getInstance()) {
    for (int k = 1; k <= ONE_LIST_STICKER_MAX; ++k) {
        slots[k - 1] = adopt<StickerMC>("_stickerMC" + std::to_string(k));
    }
}

void StickerListMC::setFirstStat(int page) {
    listNo = page;
    setPosition(REST.x, REST.y);
    if (page != main.pro->lastStickerPage) putAway(*this);

    // Page 2 starts from 16, so its slots get 17 to 32. Slots past the last sticker get neither a
    // number nor listeners.
    int stickerNo = (page - 1) * ONE_LIST_STICKER_MAX;
    for (const auto& slot : slots) {
        if (++stickerNo > main.tables->getStickerMax()) break;
        listenTo(*slot, stickerNo);
        slot->setNo(stickerNo);
    }
}

void StickerListMC::listenTo(StickerMC& slot, int stickerNo) {
    const auto onPress = [&slot](auto&) { slot.scaleChange(ButtonManager::PRESS_SCALE); };
    const auto onRelease = [this, &slot, stickerNo](auto&) {
        stickerPopCallFlg = stickerNo;
        slot.scaleChange(1);
    };
    main.myClickManager->addEventListenerDownUp(slot, onPress, onRelease);
    // Sliding off the slot only restores its size and requests no popup.
    main.myClickManager->addEventListenerOut(slot, [&slot](auto&) { slot.scaleChange(1); });
    slot.setPointerChildren(false);
}

void StickerListMC::listEnd() {
    // With 42 stickers, page 3 shows 10, so indexes 10 to 15 are hidden. The last line holds 10 %
    // 4 = 2, and indexes 8 and 9 move to half a pitch left and right of the centre. A full last
    // line gives 0 and stays put.
    const int shown = main.pro->getStickerMAX() - (listNo - 1) * ONE_LIST_STICKER_MAX;
    for (int i = shown; i < ONE_LIST_STICKER_MAX; ++i) slots[i]->hide();

    const int inLastLine = shown % ONE_LINE_MAX;
    const double pitch = std::trunc(slots[3]->x() - slots[2]->x());
    for (int i = 0; i < inLastLine; ++i) {
        slots[shown - inLastLine + i]->setX((i - (inLastLine - 1) / 2.0) * pitch);
    }
}

void StickerListMC::_remove() {
    for (const auto& slot : slots) {
        // The listeners hold references to the slots, so they go first.
        main.myClickManager->removeEventListener(*slot);
        slot->_remove();
    }
    removeChildren();
}

}  // namespace game
