/*
 * Shows an item's picture by its tag and notes a press in touchFlg while stat is 1. itemSize is
 * read when the picture is fetched, so it must be set before _start().
 */
#include "game/mc/ItemMC.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

// The number stays last because itemNo() reads one character back: stage "A" and item 3 give
// "ITEM_BMP_A_3", read as 3. It must therefore be a single digit.
std::string ItemMC::tagOf(const std::string& stageTag, int itemNo) {
    return "ITEM_BMP_" + stageTag + "_" + std::to_string(itemNo);
}

ItemMC::ItemMC() : main(*Main::getInstance()) {
    showPicture("ITEM_BMP_SAMPLE");
    main.myClickManager->addEventListenerDown(*this, [this](auto&) {
        if (stat == 1) touchFlg = 1;
    });
}

void ItemMC::_start(std::string tag, int list) {
    show();
    stat = 1;
    itemTag = std::move(tag);
    itemListNo = list;
    showPicture(itemTag);
}

void ItemMC::_close() {
    hide();
    stat = 0;
    itemTag.clear();
    itemListNo = 0;
}

void ItemMC::_remove() {
    main.myClickManager->removeEventListenerAll(*this);
    itemBmp.show(nullptr);
    removeChildren();
}

void ItemMC::showPicture(const std::string& name) {
    itemBmp.show(main.bitmapDataMaster->getItemBmp(name, itemSize));
}

}  // namespace game
