/*
 * Keeps two cards of the same sticker in step, one on screen and one in the hidden photo set, so
 * that the shared picture matches what the player sees.
 */
#include "game/pop/SharePop.h"

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/mc/sticker/StickerCard.h"

namespace game {

SharePop::SharePop()
    : BaseSharePop("SharePop"),
      cards{adopt<StickerPopWakuMC>("_dialogMC._stickerMC"),
            _satueiSetMC->adopt<StickerPopWakuMC>("_stickerMC")} {}

void SharePop::_open() {
    openCommon();
    // Hidden until setSticker fills them, which is why it has to come after _open and not before.
    for (const auto& card : cards) card->hide();
    updateHaikei(*_satueiSetMC);
}

void SharePop::setSticker(int stickerNo) {
    for (const auto& card : cards) card->setSticker(stickerNo, false);
    setShareLine(Pro::hoseiStickerNo(stickerNo) + " - " + main.tables->getStickerName(stickerNo),
                 "_dialogMC._shareTxt");
    updateHaikei(*_satueiSetMC);
}

void SharePop::_remove() {
    for (const auto& card : cards) card->_remove();
    BasePop::_remove();
}

}  // namespace game
