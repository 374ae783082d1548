/*
 * Draws one slot of the sticker book. The constructor puts the glow out, and setNo then fills in
 * the number, picture and rarity frame.
 */
#include "game/mc/sticker/StickerMC.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/mc/PictureHolder.h"
#include "runtime/display/TextField.h"

namespace game {

using corvale::McUtil;

StickerMC::StickerMC() : Clip("StickerMC") {
    _hikariMC->hide();
    McUtil::stopAllClips(_hikariMC);
    McUtil::disableTapAll({_hikariMC, _stickerMC});
}

void StickerMC::setNo(int number) {
    const Main& main = *Main::getInstance();
    stickerNo = number;
    child<rt::TextField>("_noTxt")->setText(Pro::hoseiStickerNo(number));

    const bool isCollected = main.pro->getStickerStat(number) >= Tables::STICKER_STEP_KAIHO;
    _stickerMC->setVisible(isCollected);
    // An uncollected sticker's picture is hidden and not even fetched, while its number and rarity
    // still show.
    if (isCollected) PictureHolder(*_stickerMC).show(main.bitmapDataMaster->getStickerBmp(number));

    const int stickerRarity = main.tables->getStickerRarity(number);
    _wakuCloseMC->gotoAndStop(stickerRarity);
    // The glow goes by rarity alone, so a rare sticker glows before it is collected. Rarity 1
    // relies on the constructor having hidden it.
    if (stickerRarity > 1) {
        _hikariMC->show();
        McUtil::playAllClips(_hikariMC);
    }
}

void StickerMC::scaleChange(double scale) {
    _stickerMC->setScale(scale);
    _wakuCloseMC->setScale(scale);
}

void StickerMC::_remove() {
    _stickerMC->removeChildren();
    removeChildren();
}

}  // namespace game
