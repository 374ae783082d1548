/*
 * Fills the large sticker card from a sticker number and switches its glow. The variants differ in
 * the prefix of their art's child names and in what they add to setSticker or animEnd; animEnd
 * hides a card until the next setSticker shows it again.
 */
#include "game/mc/sticker/StickerCard.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"

namespace game {

using corvale::McUtil;

// The picture member is declared before the prefix, so childPrefix is still whole when the
// picture's child is looked up. In the other order it would already have been moved from.
StickerCard::StickerCard(std::string_view symbol, std::string childPrefix)
    : Clip(symbol), picture(*child(childPrefix + "stickerMC")), prefix(std::move(childPrefix)) {
    McUtil::disableTap(child(prefix + "stickerMC"));
    setGlow(false);
}

void StickerCard::setSticker(int no, bool /*newMark*/) {
    const Main& main = *Main::getInstance();
    show();
    stickerNo = no;
    stickerName = main.tables->getStickerName(no);
    child<rt::TextField>(prefix + "nameTxt")->setText(stickerName);
    child<rt::TextField>(prefix + "noTxt")->setText(Pro::hoseiStickerNo(no));

    const int rarity = main.tables->getStickerRarity(no);
    child(prefix + "sitaziMC")->gotoAndStop(rarity);
    // Rarity 1 has no glow; higher ones do.
    setGlow(rarity > 1);
    picture.show(main.bitmapDataMaster->getStickerBmp(no));
}

void StickerCard::setGlow(bool isOn) {
    const auto glow = child(prefix + "hikariMC");
    glow->setVisible(isOn);
    isOn ? McUtil::playAllClips(glow) : McUtil::stopAllClips(glow);
}

void StickerCard::animEnd() {
    hide();
    setGlow(false);
}

void StickerCard::_remove() {
    // Lets go of the picture before the clips that carry it are detached.
    picture.show(nullptr);
    removeChildren();
}

void StickerPopWakuMCSticker::setSticker(int no, bool newMark) {
    StickerCard::setSticker(no, newMark);
    child("_newMark")->setVisible(newMark);
}

StickerPopWakuMC::StickerPopWakuMC() : StickerCard("StickerPopWakuMC", "") {
    picture.show(Main::getInstance()->bitmapDataMaster->sharePopSampleBmp());
}

void StickerPopWakuMC::animEnd() {
    StickerCard::animEnd();
    setX(PARKED_X);
}

}  // namespace game
