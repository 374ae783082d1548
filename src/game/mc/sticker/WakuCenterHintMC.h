#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The viewer's card for a missing sticker: its stage and, unless that is locked, how to get it.
class WakuCenterHintMC : public rt::Clip {
public:
    WakuCenterHintMC() : Clip("WakuCenterHintMC") {}

    /// Fills the card and shows it.
    void setSticker(int no);
    int getStickerNo() const { return stickerNo; }
    bool isStageLocked() const;

private:
    int stickerNo = 0;
    int stageNo = 0;
};

}  // namespace game
