/*
 * Shows the picture of an item and remembers its number for the close callback. The close button
 * calls `closeCommon` directly rather than latching a code, so `_loop` has nothing to serve and
 * only reports `stat`.
 */
#include "game/pop/ItemGetPop.h"

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/mc/ItemMC.h"

namespace game {

ItemGetPop::ItemGetPop() : BasePop("ItemGetPop"), _itemMC(adopt<ItemMC>("_dialogMC._itemMC")) {
    corvale::McUtil::disableTap(_itemMC);
    addCloseButton(
        child("_dialogMC._closeBtn"), [this](auto&) { closeCommon(); }, ButtonManager::PRESS_SCALE);
}

void ItemGetPop::_open(const std::string& tag, int no, int pictureNo) {
    openCommon();
    itemNo = no;
    _itemMC->_start(ItemMC::tagOf(tag, pictureNo));
}

void ItemGetPop::setCallBackFunction(std::function<void(int)> callback) {
    // Hands over the number and clears it, so running the callback again without a new `_open`
    // would pass 0.
    callBackFunction = [this, callback = std::move(callback)] { callback(std::exchange(itemNo, 0)); };
}

void ItemGetPop::_remove() {
    _itemMC->_remove();
    BasePop::_remove();
}

}  // namespace game
