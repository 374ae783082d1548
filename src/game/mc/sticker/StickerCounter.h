#pragma once

namespace rt {
class Clip;
}

namespace game {

/// Fills in the counter of the stage select or the sticker book: the stickers held out of all, or the mark
/// that none is missing.
void showStickerCount(const rt::Clip& counter);

}  // namespace game
