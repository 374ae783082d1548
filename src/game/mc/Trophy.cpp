#include "game/mc/Trophy.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "runtime/display/Bitmap.h"

namespace game {

Trophy::Trophy() : bitmap(addNew<rt::Bitmap>()) {
    setPointerChildren(false);
}

void Trophy::_start(int trophyNo) {
    dispNo = trophyNo;
    bitmap->setPicture(Main::getInstance()->bitmapDataMaster->getTrophyBmp(trophyNo, bmpSize));
    bitmap->setPosition(-bitmap->width() / 2, -bitmap->height() / 2);
}

void Trophy::_remove() {
    bitmap->setPicture(nullptr);
    removeChildren();
}

}  // namespace game
