#pragma once

#include <array>
#include <vector>

#include "game/play/StageRun.h"
#include "runtime/display/PointerEvent.h"

namespace game {

class GamePopups;
class ItemMC;

/// The item box of the game screen: it takes the items that the stage hands out, lets the player drag them
/// onto the stage, and goes up and down as the stage asks.
///
/// The items fill the slots from the left without gaps, but for the slot of the item being dragged.
class ItemBar {
public:
    static constexpr int itemMax = 5;
    /// The dragged icon floats this far above the finger.
    static constexpr double DRAG_LIFT = 100;

    ItemBar(StageRun run, GamePopups& popups);
    void _remove();

    /// Whether the finger was lifted since the last call.
    bool takeRelease();
    /// Before the stage's tick: the drop, then what the stage has asked for.
    void serve(bool released);
    /// After the stage's tick: picks up a pressed item.
    void itemLoop(bool released);

    /// The item numbers from left to right, the dragged one included.
    std::vector<int> items() const;
    /// `slotNo` counts from 1.
    ItemMC& slot(int slotNo) const { return *ITEM_ARR.at(slotNo - 1); }
    const ItemMC& draggedIcon() const { return *catchItem; }
    /// The box moves, or an item or a synthesis is about to come.
    bool isBusy() const;

private:
    bool isDragging() const;
    bool canGrant() const;
    void follow(const rt::PointerEvent& event);
    void drop();
    void returnDraggedItem();
    void parkDraggedIcon();

    void getItem1();
    void getItem2(int itemNo, bool withNotice);
    void itemExchange(int useItemListNo);
    void itemGosei();

    void serveBoxRequests();
    void raiseBox();
    void lowerBox();

    StageRun run;
    GamePopups& popups;
    rt::Ref<rt::Clip> itemBoxPop;
    std::array<rt::Ref<ItemMC>, itemMax> ITEM_ARR;
    rt::Ref<ItemMC> catchItem;  ///< The dragged icon.
    int itemNum = 0;            ///< The dragged item counts.
    bool isItemBoxUp = false;   ///< Up, or on its way there.
    rt::Point mousePoint;       ///< Where the dragged icon belongs.
    bool mouseFlg = false;      ///< The finger was lifted last.
};

}  // namespace game
