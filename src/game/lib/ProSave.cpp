// Pro: what it keeps in the save store, and when.
#include "game/lib/Pro.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/SoundMaster.h"
#include "game/system/SaveData/BaseSharedObject.h"

#include <algorithm>

namespace game {

namespace {

// Marks that the first-start values were written.
constexpr const char* KEY_INI = "ini";
constexpr const char* KEY_INI_STAGE = "iniStage";
constexpr const char* KEY_TUTORIAL = "tutorial";
// Arrays by save slot.
constexpr const char* KEY_STAGE_STATES = "stageStatArr";
constexpr const char* KEY_HINTS = "hintKaihoArr";
constexpr const char* KEY_STICKERS = "stickerKaihoArr";
constexpr const char* KEY_HAS_ROWS = "initDataFlgArr";
/// Stage numbers that start unlocked when a later version of the game adds them.
constexpr const char* KEY_UNLOCK_STOCK = "kaihoStageNoStock";

constexpr int STICKER_STAGE_MAX = 10;  ///< Sticker columns made for each slot.
constexpr int FIRST_OPEN_STAGES = 5;

/// Entries 1 to `count` are 0; entry 0 is unused.
SaveValue zeroRow(int count) {
    SaveValue row;
    for (int i = 1; i <= count; ++i) row[i] = 0;
    return row;
}

/// Returns whether the list held the number.
bool takeFromList(SaveValue& list, int number) {
    std::vector<int> numbers = list.asInts();
    const auto found = std::ranges::find(numbers, number);
    if (found == numbers.end()) return false;
    numbers.erase(found);
    list = numbers;
    return true;
}

}  // namespace

/// A field that is kept under a key of its own.
struct Pro::SavedField {
    const char* key;
    int Pro::*field;
};

// One table drives the first write, the load and the save, so a field added here takes part in all
// three.
const Pro::SavedField Pro::PROGRESS_FIELDS[] = {
    {"lastStageNo", &Pro::lastStageNo},
    {KEY_TUTORIAL, &Pro::isTutorial},
    {"reviewFlg", &Pro::reviewFlg},
    {"stickerYudoFlg", &Pro::stickerYudoFlg},
    {"completeFlg", &Pro::completeFlg},
    {"miniGameBestScore", &Pro::miniGameBestScore},
    {"selectedTitleMode", &Pro::selectedTitleMode},
};

// Kept apart from the progress because save() does not write these; saveSettingData does.
const Pro::SavedField Pro::SETTING_FIELDS[] = {
    {"isBGMFlg", &Pro::isBGMFlg},
    {"isSEFlg", &Pro::isSEFlg},
    {"isStickerFlg", &Pro::isStickerFlg},
};

// Writes first values only while the "ini" mark reads 0, then loads in either case. The arrays
// start empty here, and addToPlayData must follow to give them rows.
void Pro::createPlayData() {
    SaveData& data = main.so->data;
    if (data.get(KEY_INI).asInt() == 0) {
        data[KEY_INI] = 1;
        data["soundFlg"] = 0;
        for (const auto& [key, field] : PROGRESS_FIELDS) data[key] = 0;
        for (const auto& [key, field] : SETTING_FIELDS) data[key] = SETTING_ON;
        for (const char* key : {KEY_STAGE_STATES, KEY_HINTS, KEY_STICKERS, KEY_HAS_ROWS, KEY_UNLOCK_STOCK}) {
            data[key] = SaveValue::Array{};
        }
        main.so->flush();
    }
    loadPlayData();
}

void Pro::loadPlayData() {
    SaveData& data = main.so->data;
    for (const auto& [key, field] : PROGRESS_FIELDS) this->*field = data.get(key).asInt();
    for (const auto& [key, field] : SETTING_FIELDS) this->*field = data.get(key).asInt();

    // Skipping the tutorial stores its mark at once, while lastStageNo waits for the next save().
    if (TUTORIAL_OFF > 0 && getTutorialFlg()) {
        lastStageNo = 1;
        isTutorial = 1;
        data[KEY_TUTORIAL] = isTutorial;
        main.so->flush();
    }
    if (isBGMFlg == SETTING_OFF) main.soundMaster->volOffBGM();
    if (isSEFlg == SETTING_OFF) main.soundMaster->volOffSE();
}

// Works once until forgetFirstStart clears iniStageFlg. STAGE_MAX comes first because the steps
// below loop up to it. Rows must exist before writeFirstStart fills them, and loadRows comes last
// so that the arrays hold what was written.
void Pro::addToPlayData() {
    if (iniStageFlg) return;
    iniStageFlg = true;
    STAGE_MAX = tables().getStageNum();

    createMissingRows();
    SaveData& data = main.so->data;
    if (data.get(KEY_INI_STAGE).asInt() == 0) {
        data[KEY_INI_STAGE] = 1;
        writeFirstStart();
    }
    main.so->flush();
    loadRows();
}

// Gives rows only to slots without a mark, so progress in an existing save survives when stages
// are added. If 28 of 30 stages have rows, only the other two are written. Rows and marks go by
// save slot, not by stage number.
void Pro::createMissingRows() {
    SaveData& data = main.so->data;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = tables().getSaveNo(stageNo);
        if (data.get(KEY_HAS_ROWS).at(slot).asInt() > 0) continue;
        data[KEY_HAS_ROWS][slot] = 1;
        // The stock holds stage numbers, not slots. A number is used up here, and its stage starts
        // at STEP_KAIHO_TAIKI instead of locked.
        const bool unlocked = takeFromList(data[KEY_UNLOCK_STOCK], stageNo);
        storeStageState(slot, unlocked ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO);
        data[KEY_HINTS][slot] = zeroRow(Tables::HINT_MAX);
        data[KEY_STICKERS][slot] = zeroRow(STICKER_STAGE_MAX);
    }
}

void Pro::writeFirstStart() {
    // The first tutorial play ends without a result screen, so its sticker is held from the start.
    storeSticker(1, 1, Tables::STICKER_STEP_KAIHO);
    // A test save sets the state of every stage itself, so the ordinary opening below must not run
    // over it.
    if (TEST_MODE > 0) {
        writeTestSave();
        return;
    }
    // Stage 1 starts at STEP_TAIKI, the state from which recordClear accepts a first clear. Stages
    // 2 to 5 start at STEP_NEW and move on when they are selected. A game with fewer stages stops
    // at STAGE_MAX.
    for (int stageNo = 1; stageNo <= std::min(FIRST_OPEN_STAGES, STAGE_MAX); ++stageNo) {
        storeStageState(tables().getSaveNo(stageNo), stageNo == 1 ? Tables::STEP_TAIKI : Tables::STEP_NEW);
    }
}

// Fills the arrays from the store and numbers the stickers. A sticker's number is its place in
// STICKER_ARR plus one, in stage order: if stage 1 has 6 stickers, the second one of stage 2 is
// number 8. Clearing the list first keeps a second load from doubling it.
void Pro::loadRows() {
    const SaveData& data = main.so->data;
    STICKER_ARR.clear();
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = tables().getSaveNo(stageNo);
        STAGE_STAT_ARR[slot] = data.get(KEY_STAGE_STATES).at(slot).asInt();
        for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) {
            HINT_KAIHO_ARR[slot][hintNo] = data.get(KEY_HINTS).at(slot).at(hintNo).asInt();
        }

        const std::string pictures = BitmapDataMaster::stickerTag + tables().getStageTag(stageNo) + "_";
        // The leading 0 fills entry 0, so a local number is also the index.
        STICKER_KAIHO_ARR[slot] = {0};
        for (int localNo = 1; localNo <= tables().getStickerNum(stageNo); ++localNo) {
            STICKER_KAIHO_ARR[slot].push_back(data.get(KEY_STICKERS).at(slot).at(localNo).asInt());
            STICKER_ARR.push_back({pictures + std::to_string(localNo), slot, localNo});
        }
    }
    STICKER_MAX = static_cast<int>(STICKER_ARR.size());
}

// With the marks emptied, createPlayData and addToPlayData treat the save as new and write it
// again, settings included.
void Pro::forgetFirstStart() {
    for (const char* key : {KEY_INI, KEY_INI_STAGE, KEY_HAS_ROWS}) main.so->data[key] = nullptr;
    iniStageFlg = false;
}

void Pro::_loop() {
    // Changes only raise the flag, so however many came since the last pass cost one write.
    if (soFlushFlg) save();
}

void Pro::save() {
    savePlayData();
    main.so->flush();
    soFlushFlg = false;
}

// Copies the arrays over the store, so a stage or sticker state changed only in the store after
// loadRows is lost here. Hints are not copied, because setHintKaihoFlg stores them itself.
void Pro::savePlayData() {
    for (int stageNo = 1; stageNo <= tables().getStageNum(); ++stageNo) {
        const int slot = tables().getSaveNo(stageNo);
        storeStageState(slot, STAGE_STAT_ARR[slot]);
    }
    for (const StickerPlace& sticker : STICKER_ARR) {
        storeSticker(sticker.slot, sticker.localNo, stateOf(sticker));
    }
    for (const auto& [key, field] : PROGRESS_FIELDS) main.so->data[key] = this->*field;
}

void Pro::saveSettingData() {
    for (const auto& [key, field] : SETTING_FIELDS) main.so->data[key] = this->*field;
    main.so->flush();
}

// Like the two below, writes to the store only: the caller sees to the array and to the flush.
void Pro::storeStageState(int slot, int state) {
    main.so->data[KEY_STAGE_STATES][slot] = state;
}

void Pro::storeHint(int slot, int hintNo) {
    main.so->data[KEY_HINTS][slot][hintNo] = 1;
}

void Pro::storeSticker(int slot, int localNo, int state) {
    main.so->data[KEY_STICKERS][slot][localNo] = state;
}

}  // namespace game
