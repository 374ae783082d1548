/*
 * Writes the stickers held and the total, then shows either the total with its label or the
 * completion mark, by whether the two numbers are equal.
 */
#include "game/mc/sticker/StickerCounter.h"

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"

namespace game {

void showStickerCount(const rt::Clip& counter) {
    const Pro& pro = *Main::getInstance()->pro;
    const int held = pro.getStickerGetMAX();
    const int all = pro.getStickerMAX();
    const auto total = counter.child<rt::TextField>("stickerCmpCnt");
    // The held count stays visible in both cases.
    counter.child<rt::TextField>("_perTxt")->setText(std::to_string(held));
    total->setText(std::to_string(all));
    total->setVisible(held != all);
    counter.child("sticker_get")->setVisible(held != all);
    counter.child("stickerComp")->setVisible(held == all);
}

}  // namespace game
