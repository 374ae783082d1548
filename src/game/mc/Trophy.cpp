/*
 * Fetches a trophy's picture at the scale that bmpSize has when _start() runs, so a later change
 * shows only after another _start().
 */
#include "game/mc/Trophy.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"

namespace game {

Trophy::Trophy() {
    setPointerChildren(false);
}

void Trophy::_start(int trophyNo) {
    dispNo = trophyNo;
    picture.show(Main::getInstance()->bitmapDataMaster->getTrophyBmp(trophyNo, bmpSize));
}

void Trophy::_remove() {
    picture.show(nullptr);
    removeChildren();
}

}  // namespace game
