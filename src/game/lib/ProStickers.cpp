// Pro: stickers and hints.
#include "game/lib/Pro.h"

#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SysUtil.h"

#include <algorithm>

namespace game {

namespace {

constexpr int STICKER_NO_KETA_MAX = 3;

/// Keeps the list ascending and free of repeats.
void insertSorted(std::vector<int>& list, int number) {
    // Finds the first entry that is not smaller: 4 goes into {2, 7} between the two, while 7 is
    // already there and is skipped.
    const auto place = std::ranges::lower_bound(list, number);
    if (place == list.end() || *place != number) list.insert(place, number);
}

}  // namespace

// Updates the array and the store together and flushes at once, as the regular save does not carry
// hints.
void Pro::setHintKaihoFlg(int slot, int hintNo) {
    loadTables();
    HINT_KAIHO_ARR.at(slot).at(hintNo) = 1;
    storeHint(slot, hintNo);
    SysUtil::sendStageHintEvent(slot, hintNo);
    main.so->flush();
}

int Pro::getHintKaihoFlg(int slot, int hintNo) const {
    loadTables();
    return HINT_KAIHO_ARR.at(slot).at(hintNo);
}

int Pro::getStickerMAX() const {
    loadTables();
    return STICKER_MAX;
}

// Sticker numbers start at 1. Any number out of range gives null, which also ends the loops that
// walk all stickers. The pointer goes into STICKER_ARR and must not be kept across loadRows.
const Pro::StickerPlace* Pro::findSticker(int stickerNo) const {
    return stickerNo >= 1 && stickerNo <= getStickerMAX() ? &STICKER_ARR[stickerNo - 1] : nullptr;
}

// Turns a slot and local number into the overall number. 0 means there is no such sticker, and
// findSticker answers it with null, so the result can be passed on unchecked.
int Pro::getStickerSeiriNo(int slot, int localNo) const {
    for (int stickerNo = 1; const StickerPlace* sticker = findSticker(stickerNo); ++stickerNo) {
        if (sticker->slot == slot && sticker->localNo == localNo) return stickerNo;
    }
    return 0;
}

int Pro::getStickerStat(int stickerNo) const {
    const StickerPlace* sticker = findSticker(stickerNo);
    return sticker ? stateOf(*sticker) : Tables::STICKER_STEP_MIKAIHO;
}

int Pro::getStickerStatLocal(int stageNo, int localNo) const {
    // Checked first so that getSaveNo is asked only about stages that exist.
    if (stageNo < 1 || stageNo > tables().getStageNum()) return Tables::STICKER_STEP_MIKAIHO;
    return getStickerStat(getStickerSeiriNo(tables().getSaveNo(stageNo), localNo));
}

int Pro::getStickerLocal(int stickerNo) const {
    const StickerPlace* sticker = findSticker(stickerNo);
    return sticker ? sticker->localNo : 0;
}

std::string Pro::getStickerTag(int stickerNo) const {
    const StickerPlace* sticker = findSticker(stickerNo);
    return sticker ? sticker->picture : "";
}

std::vector<int> Pro::getStageSticker(int stageNo) const {
    const int slot = tables().getSaveNo(stageNo);
    // Entry 0 is a filler, so a stage that lacks stickers 7 and 9 gives {0, 7, 9} and a complete
    // one gives {0}.
    std::vector<int> missing{0};
    for (int stickerNo = 1; const StickerPlace* sticker = findSticker(stickerNo); ++stickerNo) {
        if (sticker->slot == slot && !isObtained(*sticker)) missing.push_back(stickerNo);
    }
    return missing;
}

int Pro::getStickerGetMAX() const {
    loadTables();
    return static_cast<int>(std::ranges::count_if(
        STICKER_ARR, [this](const StickerPlace& sticker) { return isObtained(sticker); }));
}

std::string Pro::hoseiStickerNo(int stickerNo) {
    // Sticker 7 becomes "No.007".
    return "No." + SysUtil::zeroPadding(stickerNo, STICKER_NO_KETA_MAX);
}

void Pro::setStickerHintKaiho(int stickerNo) {
    const StickerPlace* sticker = findSticker(stickerNo);
    // Only an untouched sticker takes the hint state; one already obtained would otherwise be
    // lost.
    if (!sticker || stateOf(*sticker) > Tables::STICKER_STEP_MIKAIHO) return;
    STICKER_KAIHO_ARR[sticker->slot][sticker->localNo] = Tables::STICKER_STEP_HINT_KAIHO;
    storeSticker(sticker->slot, sticker->localNo, Tables::STICKER_STEP_HINT_KAIHO);
    SysUtil::sendEventUnique("StickerHint", stickerNo);
    main.so->flush();
}

// Notes a sticker found in the current play without obtaining it; setEndFlg does that at the
// ending. RESULT_STICKER_ARR takes every find, RESULT_NEW_STICKER_ARR only those not yet held. A
// local number the stage lacks is ignored.
void Pro::setStickerStatGameScene(int localNo) {
    const int stickerNo = getStickerSeiriNo(tables().getSaveNo(stageSelectNo), localNo);
    if (stickerNo == 0) return;
    insertSorted(RESULT_STICKER_ARR, stickerNo);
    if (getStickerStat(stickerNo) == Tables::STICKER_STEP_KAIHO) return;
    newgetFlg = true;
    insertSorted(RESULT_NEW_STICKER_ARR, stickerNo);
}

// Anything still listed as new is obtained at the next setEndFlg, so finds that should not count
// must be cleared before then.
void Pro::stickerArrReset() {
    RESULT_STICKER_ARR.clear();
    RESULT_NEW_STICKER_ARR.clear();
}

void Pro::obtainSticker(int stickerNo) {
    const StickerPlace* sticker = findSticker(stickerNo);
    // A sticker already held stops here, so its event is not sent again.
    if (!sticker || isObtained(*sticker)) return;
    // Changes the array only; savePlayData carries it to the store.
    STICKER_KAIHO_ARR[sticker->slot][sticker->localNo] = Tables::STICKER_STEP_KAIHO;
    soFlushFlg = true;
    SysUtil::sendEvent("StickerGet", stickerNo);
}

}  // namespace game
