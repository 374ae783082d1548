/*
 * Turns three tab-separated files into rows of text cells and answers lookups from them. Lookups
 * run the loader they depend on first, and flags keep a finished load from being repeated. Stages
 * and stickers load together, because stickers are numbered by walking the stages; hints load
 * separately. Stage lookups share one range check and convert cells to numbers on each call, while
 * stickers are spread over parallel vectors that share one index.
 */
#include "game/Tables.h"

#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/lib/Pro.h"
#include "game/system/SaveData/SaveValue.h"
#include "game/system/Text/TextManager.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

namespace game {

// The order is that of the columns in the stage file, since each value is used as a cell index.
// `count` must stay last: it sets the width of every row.
enum class Tables::StageColumn {
    no,
    tag,
    title,
    tile,
    firstTile,
    isMoveButton,
    isUpDownButton,
    isStartButton,
    clearX,
    clearY,
    clearR,
    retry,
    logo,
    hasOp,
    newX,
    newY,
    count
};

namespace {

// Cell 0 is not read. With HINT_MAX at 3 the hint texts take cells 2 to 4 and a row has 5 cells.
enum HintColumn { HINT_TAG = 1, HINT_FIRST_TEXT, HINT_COLUMNS = HINT_FIRST_TEXT + Tables::HINT_MAX };
enum StickerColumn { STICKER_TAG = 1, STICKER_NAME, STICKER_HINT, STICKER_RARITY, STICKER_COLUMNS };

/// A fraction is cut off; what is no number reads as 0.
int toInt(const std::string& cell) {
    return SaveValue(cell).asInt();
}

std::string withLineBreaks(const std::string& cell) {
    return corvale::Str::replaceAll(cell, "<br/>", "\n");
}

// Empty cells also come from the padding of short rows, so a column left out at the end counts as
// absent.
bool isAbsent(const std::string& cell) {
    return cell.empty() || cell == "none";
}

}  // namespace

// "end12" gives 12, "end07" gives 0, and "end3a" gives 3 because the parse stops at the letter.
std::optional<int> Tables::numberExp(std::string_view endTag) {
    const std::size_t first = endTag.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view digits = endTag.substr(first, endTag[first] == '0' ? 1 : 2);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// The integer division makes a sixth stage share its predecessor's number: 5 gives 5, 6 gives 5, 7
// gives 6, and 12 gives 10.
int Tables::getDispStageNo(int stageNo) {
    return stageNo - stageNo / 6;
}

Tables::Tables() : main(*Main::getInstance()) {}

/// Rows that end early are filled up with empty cells.
std::vector<Tables::Row> Tables::readTable(const std::string& fileName, std::size_t columns) const {
    // Offset 0 for rows keeps the header at index 0, so that row n is stage n. The parser ends a
    // row at its first empty cell, so a blank in the middle must be written out, as with "none",
    // or the cells after it are lost.
    auto rows = MyUtil::textFieldToArrayArray(main.textManager->getLoadText(fileName), "\t", 0, 0);
    // A header alone is refused. Later code relies on row 1 being there.
    if (rows.size() < 2) throw std::runtime_error("データファイルに行がありません: " + fileName);
    for (Row& row : rows) row.resize(columns);
    return rows;
}

void Tables::loadStageData() {
    if (stageDataLoadFlg) return;
    // Set first: the steps below call back into the getters.
    stageDataLoadFlg = true;
    STAGE_DATA_ARR = readTable(STAGE_FILE, static_cast<std::size_t>(StageColumn::count));
    // Must be set before the loop, which reads it through `getStageNum`.
    maximumStageNum = static_cast<int>(STAGE_DATA_ARR.size()) - 1;
    for (int stageNo = 1; stageNo <= getStageNum(); ++stageNo) {
        // A cell that is no number reads as 0 and is refused here as well.
        const int slot = getSaveNo(stageNo);
        if (slot < 1 || slot > SAVE_SLOT_MAX) {
            throw std::runtime_error("セーブ番号 " + std::to_string(slot) + " は範囲外です: " + STAGE_FILE);
        }
    }
    // Stickers come before the call to Pro, so that both tables are filled by then.
    loadStickerNameData();
    main.pro->addToPlayData();
}

void Tables::loadStickerNameData() {
    // Called on its own, this runs the whole stage load, which calls back here and fills the
    // stickers; the outer call then stops at the flag. Called from `loadStageData`, it returns at
    // once.
    loadStageData();
    if (stickerDataLoadFlg) return;
    stickerDataLoadFlg = true;
    STICKER_DATA_ARR = readTable(STICKER_FILE, STICKER_COLUMNS);
    // One entry per row, header included, so that the index is the stage number.
    STICKER_NUM_ARR.assign(STAGE_DATA_ARR.size(), 0);
    for (int stageNo = 1; stageNo <= getStageNum(); ++stageNo) {
        const std::string tag = getStageTag(stageNo);
        if (isAbsent(tag) || tag == "NONE") continue;
        // The whole file is scanned for each stage, so numbers follow stage order first and file
        // order within a stage. A sticker whose tag matches no stage gets no number.
        for (const Row& cells : std::span(STICKER_DATA_ARR).subspan(1)) {
            if (cells[STICKER_TAG] != tag) continue;
            ++STICKER_NUM_ARR[stageNo];
            ++stickerMax;
            STICKER_STAGE_ARR.push_back(stageNo);
            STICKER_NAME_ARR.push_back(cells[STICKER_NAME]);
            STICKER_HINT_ARR.push_back(withLineBreaks(cells[STICKER_HINT]));
            STICKER_RARITY_ARR.push_back(toInt(cells[STICKER_RARITY]));
        }
    }
}

void Tables::loadHintData() {
    if (hintDataLoadFlg) return;
    HINT_DATA_ARR = readTable(HINT_FILE, HINT_COLUMNS);
    // Set only after the read, so that a failed read is tried again on the next call.
    hintDataLoadFlg = true;
    for (Row& row : HINT_DATA_ARR) {
        std::ranges::transform(row, row.begin(), withLineBreaks);
        const auto hints = row.begin() + HINT_FIRST_TEXT;
        // Counts up to the first absent hint: "a", "none", "c" gives 1. The header row gets an
        // entry too, which keeps this vector's index equal to the row index.
        HINT_NUM_ARR.push_back(static_cast<int>(std::find_if(hints, row.end(), isAbsent) - hints));
    }
}

int Tables::getStageNum() {
    loadStageData();
    return maximumStageNum;
}

const std::string& Tables::stageText(int stageNo, StageColumn column) {
    // The call to `getStageNum` also loads the table, so the access below depends on this check.
    if (stageNo < 1 || stageNo > getStageNum()) {
        throw std::out_of_range("ステージ " + std::to_string(stageNo) + " はありません: " + STAGE_FILE);
    }
    return STAGE_DATA_ARR[stageNo][static_cast<std::size_t>(column)];
}

int Tables::stageNumber(int stageNo, StageColumn column) {
    return toInt(stageText(stageNo, column));
}

std::string Tables::getStageTag(int stageNo) {
    return stageText(stageNo, StageColumn::tag);
}

std::string Tables::getStageName(int stageNo) {
    return stageText(stageNo, StageColumn::title);
}

int Tables::getSaveNo(int stageNo) {
    return stageNumber(stageNo, StageColumn::no);
}

int Tables::getStageTile(int stageNo) {
    return stageNumber(stageNo, StageColumn::tile);
}

int Tables::getStageTileStandard(int stageNo) {
    return stageNumber(stageNo, StageColumn::firstTile);
}

int Tables::getStageTileRetry(int stageNo) {
    return stageNumber(stageNo, StageColumn::retry);
}

int Tables::getStageIsMoveBtn(int stageNo) {
    return stageNumber(stageNo, StageColumn::isMoveButton);
}

int Tables::getStageIsUpDownBtn(int stageNo) {
    return stageNumber(stageNo, StageColumn::isUpDownButton);
}

int Tables::getStageIsStartBtn(int stageNo) {
    return stageNumber(stageNo, StageColumn::isStartButton);
}

int Tables::getOpeningFlg(int stageNo) {
    return stageNumber(stageNo, StageColumn::hasOp);
}

int Tables::getChangeLogo(int stageNo) {
    return stageNumber(stageNo, StageColumn::logo);
}

int Tables::getClearPosX(int stageNo) {
    return stageNumber(stageNo, StageColumn::clearX);
}

int Tables::getClearPosY(int stageNo) {
    return stageNumber(stageNo, StageColumn::clearY);
}

int Tables::getClearRotation(int stageNo) {
    return stageNumber(stageNo, StageColumn::clearR);
}

int Tables::getNewPosX(int stageNo) {
    return stageNumber(stageNo, StageColumn::newX);
}

int Tables::getNewPosY(int stageNo) {
    return stageNumber(stageNo, StageColumn::newY);
}

std::optional<std::size_t> Tables::findHintRow(std::string_view tag) {
    loadHintData();
    for (std::size_t row = 1; row < HINT_DATA_ARR.size(); ++row) {
        if (HINT_DATA_ARR[row][HINT_TAG] == tag) return row;
    }
    return std::nullopt;
}

int Tables::getHintNum(std::string_view tag) {
    // Row 1 exists for any loaded table, as `readTable` refuses fewer than two rows.
    const std::size_t row = findHintRow(tag).value_or(1);
    return HINT_NUM_ARR[row];
}

std::string Tables::getHintContent(std::string_view tag, int hintNo) {
    const auto row = findHintRow(tag);
    // `hintNo` counts from 1, so hint 1 is cell 2. Hint 4 would be cell 5, past the end, and `at`
    // throws.
    return row ? HINT_DATA_ARR[*row].at(HINT_FIRST_TEXT + hintNo - 1) : "";
}

int Tables::getStickerMax() {
    loadStageData();
    return stickerMax;
}

int Tables::getStickerNum(int stageNo) {
    loadStageData();
    return STICKER_NUM_ARR.at(stageNo);
}

// The caller binds the column before the load has filled it. That works because loading fills the
// same vector object. A `stickerNo` of 0 wraps to a huge index, so `at` throws.
template <class Value>
const Value& Tables::ofSticker(const std::vector<Value>& column, int stickerNo) {
    loadStageData();
    return column.at(stickerNo - 1);
}

int Tables::getStickerStageNo(int stickerNo) {
    return ofSticker(STICKER_STAGE_ARR, stickerNo);
}

std::string Tables::getStickerName(int stickerNo) {
    return ofSticker(STICKER_NAME_ARR, stickerNo);
}

std::string Tables::getStickerHint(int stickerNo) {
    return ofSticker(STICKER_HINT_ARR, stickerNo);
}

int Tables::getStickerRarity(int stickerNo) {
    return ofSticker(STICKER_RARITY_ARR, stickerNo);
}

}  // namespace game
