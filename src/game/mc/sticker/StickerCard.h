#pragma once

#include <string>

#include "game/mc/PictureHolder.h"
#include "runtime/display/Clip.h"

namespace game {

/// The large card of a collected sticker: picture, number, name, and an underlay and a glow by its rarity.
class StickerCard : public rt::Clip {
public:
    /// Fills the card and shows it. Only a card that has a NEW mark heeds `newMark`.
    virtual void setSticker(int no, bool newMark);
    int getStickerNo() const { return stickerNo; }
    /// Hides the card and rests its glow.
    virtual void animEnd();
    void _remove();

protected:
    /// `prefix` starts the names of the art's children.
    StickerCard(std::string_view symbol, std::string prefix);

    PictureHolder picture;

private:
    void setGlow(bool isOn);

    std::string prefix;
    int stickerNo = 0;
    std::string stickerName;
};

/// The viewer's centre card.
class StickerPopWakuMCSticker : public StickerCard {
public:
    StickerPopWakuMCSticker() : StickerCard("StickerPopWakuMCSticker", "_") {}
    void setSticker(int no, bool newMark) override;
};

/// The card that slides into the viewer.
class StickerPopWakuMCNext : public StickerCard {
public:
    StickerPopWakuMCNext() : StickerCard("StickerPopWakuMCNext", "_") {}
};

/// The card of the share popup and its picture. It shows the sample sticker until it is filled.
class StickerPopWakuMC : public StickerCard {
public:
    StickerPopWakuMC();
    /// Also parks the card.
    void animEnd() override;
};

}  // namespace game
