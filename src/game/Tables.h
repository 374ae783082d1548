#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Main;

/// The stage, hint and sticker tables, each parsed from its data file on first use.
///
/// `stageNo` is the game order, from 1. `stickerNo` counts from 1 over all stickers, stage by stage.
/// A number outside its table throws std::out_of_range.
class Tables {
public:
    // Stage states. A stage counts as cleared from STEP_CLEAR_TAIKI on.
    static constexpr int STEP_MIKAIHO = 0;      ///< Locked.
    static constexpr int STEP_KAIHO_TAIKI = 1;  ///< Unlocked; the unlock animation is still to play.
    static constexpr int STEP_NEW = 2;          ///< Open, with the NEW mark.
    static constexpr int STEP_TAIKI = 3;        ///< Open and entered before.
    static constexpr int STEP_CLEAR_TAIKI = 4;  ///< Cleared; the stamp animation is still to play.
    static constexpr int STEP_CLEAR = 5;        ///< Cleared and stamped.

    // Sticker states.
    static constexpr int STICKER_STEP_MIKAIHO = 0;     ///< Not obtained, hint hidden.
    static constexpr int STICKER_STEP_HINT_KAIHO = 1;  ///< Not obtained, hint opened.
    static constexpr int STICKER_STEP_KAIHO = 100;     ///< Obtained.

    static constexpr const char* STAGE_FILE = "stageData.txt";
    static constexpr const char* HINT_FILE = "hintData.txt";
    static constexpr const char* STICKER_FILE = "stickerData.txt";

    static constexpr int SAVE_SLOT_MAX = 50;
    static constexpr int HINT_MAX = 3;

    /// The number in an ending tag: its first digit, with the next one unless the first is 0.
    static std::optional<int> numberExp(std::string_view endTag);
    /// The stage number as it would be if every sixth stage were not counted.
    static int getDispStageNo(int stageNo);

    Tables();

    /// Parses the stage and sticker files, once, and lets Pro create and load its per-stage rows.
    /// Throws std::runtime_error for a table that the progress could not be kept for.
    void loadStageData();
    /// The sticker step of loadStageData.
    void loadStickerNameData();

    int getStageNum();
    int getMaximumStageNum() { return getStageNum(); }
    int MAXIMUM_STAGE_NUM() { return getStageNum(); }

    int getSaveNo(int stageNo);
    std::string getStageTag(int stageNo);
    std::string getStageName(int stageNo);
    /// How many screens the stage spans.
    int getStageTile(int stageNo);
    /// The tile shown first on a fresh start.
    int getStageTileStandard(int stageNo);
    /// The tile shown first on a retry.
    int getStageTileRetry(int stageNo);
    int getStageIsMoveBtn(int stageNo);
    int getStageIsUpDownBtn(int stageNo);
    int getStageIsStartBtn(int stageNo);
    int getOpeningFlg(int stageNo);
    int getChangeLogo(int stageNo);

    // Where the clear stamp and the NEW mark sit on the stage's select frame.
    int getClearPosX(int stageNo);
    int getClearPosY(int stageNo);
    int getClearRotation(int stageNo);
    int getNewPosX(int stageNo);
    int getNewPosY(int stageNo);

    /// An unknown tag gives the count of the first stage.
    int getHintNum(std::string_view tag);
    /// "none" for a hint that the stage lacks, "" for an unknown tag.
    std::string getHintContent(std::string_view tag, int hintNo);

    int getStickerMax();
    int getStickerNum(int stageNo);
    int getStickerStageNo(int stickerNo);
    std::string getStickerName(int stickerNo);
    std::string getStickerHint(int stickerNo);
    /// 1 to 3.
    int getStickerRarity(int stickerNo);

private:
    using Row = std::vector<std::string>;
    enum class StageColumn;

    std::vector<Row> readTable(const std::string& fileName, std::size_t columns) const;
    const std::string& stageText(int stageNo, StageColumn column);
    int stageNumber(int stageNo, StageColumn column);
    template <class Value>
    const Value& ofSticker(const std::vector<Value>& column, int stickerNo);
    std::optional<std::size_t> findHintRow(std::string_view tag);
    void loadHintData();

    Main& main;
    std::vector<Row> STAGE_DATA_ARR;    ///< Row 0 is the header, row n stage n.
    std::vector<Row> HINT_DATA_ARR;     ///< Row 0 is the header.
    std::vector<int> HINT_NUM_ARR;      ///< Hint count by hint row.
    std::vector<Row> STICKER_DATA_ARR;  ///< Row 0 is the header; the others stand in file order.
    std::vector<int> STICKER_NUM_ARR;   ///< Sticker count by stage number.
    // In sticker-number order, from number 1.
    std::vector<int> STICKER_STAGE_ARR;
    std::vector<std::string> STICKER_NAME_ARR;
    std::vector<std::string> STICKER_HINT_ARR;
    std::vector<int> STICKER_RARITY_ARR;

    int maximumStageNum = 0;
    int stickerMax = 0;
    bool stageDataLoadFlg = false;
    bool hintDataLoadFlg = false;
    bool stickerDataLoadFlg = false;
};

}  // namespace game
