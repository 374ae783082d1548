/*
 * Keeps one bitmap in a clip and swaps its picture, shifting it by half its size to centre it.
 */
#include "game/mc/PictureHolder.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace game {

PictureHolder::PictureHolder(rt::Container& holder) {
    holder.removeChildren();
    bitmap = holder.addNew<rt::Bitmap>();
}

void PictureHolder::show(rt::PicturePtr picture) {
    // Must come before the move, which empties `picture`. A picture of 100 by 60 goes to (-50,
    // -30).
    if (picture) bitmap->setPosition(-picture->width() / 2.0, -picture->height() / 2.0);
    bitmap->setPicture(std::move(picture));
}

const rt::PicturePtr& PictureHolder::picture() const {
    return bitmap->picture();
}

}  // namespace game
