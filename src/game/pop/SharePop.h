#pragma once

#include <array>

#include "game/pop/BaseSharePop.h"

namespace game {

class StickerCard;

/// Shares one collected sticker. Owners call `_open` and then `setSticker`.
class SharePop : public BaseSharePop {
public:
    SharePop();

    void _open();
    void setSticker(int stickerNo);
    rt::PicturePtr getShareBitmapData() const override { return photograph(*_satueiSetMC); }
    void _remove() override;

private:
    rt::Ref<rt::Clip> _satueiSetMC = hidePhotoSet();
    std::array<rt::Ref<StickerCard>, 2> cards;  ///< On screen, and in the photo set.
};

}  // namespace game
