#pragma once

#include <string>

#include "game/mc/PictureHolder.h"
#include "runtime/display/Clip.h"

namespace game {

class Main;

/// An item's icon, drawn around its origin: a slot of the item bar, the dragged icon, or the notice's
/// picture.
class ItemMC : public rt::Clip {
public:
    /// The name of the picture of a stage's item.
    static std::string tagOf(const std::string& stageTag, int itemNo);

    ItemMC();

    /// Shows the picture of that name.
    void _start(std::string tag, int list = 0);
    /// Empties and hides the icon.
    void _close();
    void _remove();

    /// 1 while it shows an item.
    int getStat() const { return stat; }
    /// The last character of the tag as a number; 0 while closed.
    int itemNo() const { return itemTag.empty() ? 0 : itemTag.back() - '0'; }

    std::string itemTag;  ///< The picture's name; empty while closed.
    int itemListNo = 0;   ///< For the dragged icon: the slot that its item came from.
    int touchFlg = 0;     ///< 1 after a press, until the owner clears it.
    double itemSize = 1;  ///< The scale of the next picture.

private:
    void showPicture(const std::string& name);

    Main& main;
    PictureHolder itemBmp{*this};
    int stat = 0;
};

}  // namespace game
