/*
 * Takes a copy of the stickers a run has won and writes the first of them onto the award card.
 * When the progress reports new stickers, the constructor moves them to the front, so that fill()
 * shows a new one rather than a repeat. Later changes to the progress do not reach an award
 * already made.
 */
#include "game/mc/result/StickerAward.h"

#include <algorithm>

#include "corvale/utility/McUtil.h"
#include "corvale/utility/Utf8.h"
#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/mc/PictureHolder.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
constexpr std::size_t NAME_LENGTH_MAX = 7;
constexpr int COMMON_RARITY = 1;
}  // namespace

// Counts characters, not UTF-8 bytes, so that a Japanese name is not cut inside a character. Seven
// characters stay whole; "ABCDEFGH" has eight and becomes "ABCDEF…", which is seven again.
std::string StickerAward::shortName(const std::string& name) {
    const std::u32string characters = corvale::Utf8::decode(name);
    if (characters.size() <= NAME_LENGTH_MAX) return name;
    return corvale::Utf8::encode(characters.substr(0, NAME_LENGTH_MAX - 1)) + "…";
}

StickerAward::StickerAward() {
    const Pro& pro = *Main::getInstance()->pro;
    resultStickerArr = pro.RESULT_STICKER_ARR;
    resultnewStickerArr = pro.RESULT_NEW_STICKER_ARR;
    if (pro.getNewflg()) stickerSort();
}

void StickerAward::stickerSort() {
    // Erasing first keeps a new sticker from standing in the list twice: {3, 8, 5} with 5 new
    // becomes {5, 3, 8}.
    for (const int stickerNo : resultnewStickerArr) std::erase(resultStickerArr, stickerNo);
    resultStickerArr.insert(resultStickerArr.begin(), resultnewStickerArr.begin(), resultnewStickerArr.end());
}

void StickerAward::fill(rt::Clip& card) const {
    const Main& main = *Main::getInstance();
    const int stickerNo = resultStickerArr.front();
    const int rarity = main.tables->getStickerRarity(stickerNo);

    const auto newMark = card.child("_newMarkMC");
    newMark->gotoAndPlay("newmark");
    newMark->setVisible(main.pro->getNewflg());

    // The holder is a temporary that only places the bitmap; the bitmap stays in the clip as its
    // child.
    PictureHolder(*card.child("_stickerMC")).show(main.bitmapDataMaster->getStickerBmp(stickerNo));
    card.child("_wakuOpneMC")->gotoAndStop(rarity);
    card.child("_hikariMC")->setVisible(rarity > COMMON_RARITY);
    if (rarity <= COMMON_RARITY) corvale::McUtil::stopAllClips(card.child("_hikariMC"));

    card.child<rt::TextField>("_noTxt")->setText(Pro::hoseiStickerNo(stickerNo));
    const std::string name = shortName(main.tables->getStickerName(stickerNo));
    card.child<rt::TextField>("_stickerName._stickerNameText")->setText(name);
    card.child("_stickerName")->setVisible(main.pro->isStickerFlg != Pro::SETTING_OFF);

    // Counts the whole award, not just the sticker shown, so the number appears from two upwards.
    card.child<rt::TextField>("_stickerNumMC._numTxt")->setText(std::to_string(resultStickerArr.size()));
    card.child("_stickerNumMC")->setVisible(resultStickerArr.size() > 1);
}

}  // namespace game
