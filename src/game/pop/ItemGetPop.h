#pragma once

#include <string>

#include "game/pop/BasePop.h"

namespace game {

class ItemMC;

/// The notice of a new item. Its close callback gets the item's number.
class ItemGetPop : public BasePop {
public:
    ItemGetPop();

    /// Item `no` of the stage, shown as picture `pictureNo`.
    void _open(const std::string& tag, int no, int pictureNo);
    /// True while the notice is open.
    bool _loop() const { return stat == 1; }
    void setCallBackFunction(std::function<void(int itemNo)> callback);
    void _remove() override;

private:
    rt::Ref<ItemMC> _itemMC;
    int itemNo = 0;
};

}  // namespace game
