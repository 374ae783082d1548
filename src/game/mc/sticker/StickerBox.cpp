/*
 * Marks a stage's sticker places once, in the constructor, and keeps the number missing for
 * showRemaining. That number isn't refreshed, so a sticker won later needs a new StickerBox.
 */
#include "game/mc/sticker/StickerBox.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/lib/Pro.h"

namespace game {

using corvale::McUtil;

StickerBox::StickerBox(rt::Ref<rt::Clip> boxArt, int stageNo) : art(std::move(boxArt)) {
    const Main& main = *Main::getInstance();
    const int count = main.tables->getStickerNum(stageNo);
    McUtil::stopAllClips(art);
    art->child("sticker_boxoff")->gotoAndStop(count);

    missing = count;
    for (int localNo = 1; localNo <= PLACE_MAX; ++localNo) {
        // The bound is tested first, so progress is never asked for a sticker the stage doesn't
        // have. With 5 stickers and 3 held, missing ends at 2, and place 6 is drawn empty without
        // being counted.
        const bool isHeld =
            localNo <= count && main.pro->getStickerStatLocal(stageNo, localNo) == Tables::STICKER_STEP_KAIHO;
        place(localNo).gotoAndStop(isHeld ? FRAME_HELD : FRAME_EMPTY);
        if (isHeld) --missing;
    }
    if (stageNo == main.tables->getMaximumStageNum()) art->hide();
}

rt::Clip& StickerBox::place(int localNo) const {
    return *art->child("sticker_boxon.sticker" + std::to_string(localNo));
}

void StickerBox::showRemaining() const {
    const auto badge = art->child("stickerNokori");
    const auto completeMark = art->child("stickerComplete");
    badge->setVisible(missing > 0);
    completeMark->setVisible(missing == 0);
    if (missing > 0) {
        badge->gotoAndPlay(2);
        // The frame number is the missing count itself, which is why zero takes the other branch.
        badge->child("num")->gotoAndStop(missing);
    } else {
        McUtil::disableTap(badge);
        McUtil::playAllClips(completeMark);
    }
}

}  // namespace game
