#pragma once

#include "runtime/Ref.h"

namespace rt {
class Clip;
}

namespace game {

/// Fills in the art of a stage's sticker box: which of its stickers the player holds, and how many are
/// missing.
class StickerBox {
public:
    static constexpr int PLACE_MAX = 6;
    // The frames of a place.
    static constexpr int FRAME_HELD = 1;
    static constexpr int FRAME_NEW = 3;
    static constexpr int FRAME_EMPTY = 4;

    /// Marks the places. The secret stage has no stickers, and its box is hidden.
    StickerBox(rt::Ref<rt::Clip> art, int stageNo);

    /// `localNo` counts from 1.
    rt::Clip& place(int localNo) const;
    /// For art that has them: shows the badge `stickerNokori` with the missing count, or `stickerComplete`.
    void showRemaining() const;

private:
    rt::Ref<rt::Clip> art;
    int missing = 0;
};

}  // namespace game
