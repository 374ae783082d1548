#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// A slot of the sticker book: the sticker's number and rarity, and its picture once it is collected.
class StickerMC : public rt::Clip {
public:
    StickerMC();

    void setNo(int number);
    int getStickerNo() const { return stickerNo; }
    /// Scales the picture and the frame, and leaves the number and the glow as they are.
    void scaleChange(double scale);
    void _remove();

private:
    rt::Ref<rt::Clip> _wakuCloseMC = child("_wakuCloseMC");
    rt::Ref<rt::Clip> _stickerMC = child("_stickerMC");
    rt::Ref<rt::Clip> _hikariMC = child("_hikariMC");
    int stickerNo = 0;
};

}  // namespace game
