#pragma once

#include "game/Tables.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Main;

/// The player's progress, and the flags that scenes pass to each other.
///
/// Changes stay in memory until the deferred save (_loop) at the end of the scene's frame; opened hints and
/// the settings are written at once. `stageNo` and `stickerNo` are those of Tables, `slot` is a stage's save
/// slot, and `localNo` counts from 1 over the stickers of one stage.
///
/// The bodies are split by concern: ProSave, ProStages, ProStickers, ProPrompts and ProDebug.
class Pro {
public:
    static constexpr int COMPLETE_KAIHO_CNT = 100;  ///< Stickers needed to open the secret stage.
    static constexpr int SELECT_PAGE_MAX = 8;
    static constexpr std::array<int, 4> MINIGAME_TROPHY_SCORES{10, 15, 20, 25};

    // Values of isBGMFlg, isSEFlg and isStickerFlg.
    static constexpr int SETTING_ON = 1;
    static constexpr int SETTING_OFF = 2;

    // States of the review prompt and of the secret-stage lead-in.
    static constexpr int PROMPT_UNSEEN = 0;
    static constexpr int PROMPT_SEEN_ONCE = 1;
    static constexpr int PROMPT_DONE = 100;

    // Variants of the secret-stage lead-in.
    static constexpr int YUDO_NONE = 0;
    static constexpr int YUDO_COLLECT_MORE = 1;
    static constexpr int YUDO_SECRET_OPEN = 2;

    explicit Pro(Main& main);

    // Loading and saving

    /// Writes the defaults on the first start, then loads everything that needs no table.
    void createPlayData();
    /// Creates missing per-stage rows and loads them all. Tables calls it; effective once.
    void addToPlayData();
    /// The deferred save: writes the progress if it changed.
    void _loop();
    void save();
    void saveSettingData();

    // Stages

    /// Applies the move if it is a legal one: 0→1, 1→2, 1→3, 2→3, 3→4 or 4→5.
    void changeStageStat(int stageNo, int state);
    int checkStageStat(int stageNo) const;
    int getStageState(int slot) const;
    bool isStageCleared(int slot) const;
    /// The player enters the stage.
    void setStageSelectNo(int stageNo);
    int getStageSelectNo() const { return stageSelectNo; }
    int getLastStageNo();
    /// True until the tutorial has been played to its end.
    bool getTutorialFlg() const { return isTutorial == 0; }
    int getPageMax() const { return SELECT_PAGE_MAX; }

    // Endings

    /// Records the selected stage's ending, "CLEAR1" or "BAD<n>", and the stickers earned on the way.
    void setEndFlg(std::string_view endTag);
    /// Records the ending of the final stage, which has no tag and no result screen.
    void setLastEndFlg();
    /// Records the end of the first tutorial play.
    void tutorialEnd();
    /// Notes a sticker of the selected stage as earned. It is obtained only if the run reaches an ending.
    void setStickerStatGameScene(int localNo);
    void stickerArrReset();
    /// Whether this run earned a sticker that was not held before.
    bool getNewflg() const { return newgetFlg; }
    void resetNewflg() { newgetFlg = false; }
    /// 1 if a stage was cleared since the ad policy last looked.
    int getInterClearFlg() const { return interClearFlg; }
    void resetInterClearFlg() { interClearFlg = 0; }

    // Hints and stickers

    void setHintKaihoFlg(int slot, int hintNo);
    int getHintKaihoFlg(int slot, int hintNo) const;
    /// Opens the hint of a sticker that is not obtained yet.
    void setStickerHintKaiho(int stickerNo);
    /// One of Tables::STICKER_STEP_*; 0 for a sticker that does not exist.
    int getStickerStat(int stickerNo) const;
    int getStickerStatLocal(int stageNo, int localNo) const;
    int getStickerLocal(int stickerNo) const;
    /// The sticker number of a slot's sticker, 0 if it has no such sticker.
    int getStickerSeiriNo(int slot, int localNo) const;
    /// The name of the sticker's picture.
    std::string getStickerTag(int stickerNo) const;
    /// A 0, then the numbers of the stage's stickers that are still missing.
    std::vector<int> getStageSticker(int stageNo) const;
    /// How many stickers exist.
    int getStickerMAX() const;
    /// How many stickers are obtained.
    int getStickerGetMAX() const;
    /// The number as it is shown: "No.007".
    static std::string hoseiStickerNo(int stickerNo);

    // Prompts

    /// Whether at least `limit` stages are cleared.
    bool checkInterConditions(int limit = 3) const;
    bool getReviewTiming() const;
    int getReviewFlg() const { return reviewFlg; }
    /// Setting the state that it already has ends the prompt for good.
    void setReviewFlg(int state);
    /// The lead-in variant (YUDO_*) that fits the progress, shown before or not.
    int checkStickerPop() const;
    /// The lead-in variant (YUDO_*) that is due now.
    int getStickerYudoTiming() const;
    void setStickerYudoFlg(int state);
    /// Whether every sticker is obtained and the secret stage cleared.
    bool checkStickerComp() const;
    /// Marks the completion certificate as shown.
    void finishCompletePop();

    // Mini game

    /// Returns whether the score is a new best.
    bool updateMinigameBestScore(int score);
    int getMinigameBestScore() const { return miniGameBestScore; }
    /// An index into MINIGAME_TROPHY_SCORES, or -1 for no trophy.
    static int getTrophyIndexByScore(int score);

    // Small services

    void playMainBgm();
    /// Turns at signs into line breaks (CR) and "none" into "".
    static std::string kaigyo_henkan(const std::string& text);

    // Flags between scenes; none is saved

    int getRetryFlg() const { return retryFlg; }
    void setRetryFlg(int flag) { retryFlg = flag; }
    int getNewStageFlg() const { return newStageFlg; }
    void setNewStageFlg(int flag) { newStageFlg = flag; }
    int getNextFlg() const { return nextFlg; }
    void setNextFlg(int flag) { nextFlg = flag; }
    int getChangeBGMFlg() const { return changeBGMFlg; }
    void setChangeBGMFlg(int flag) { changeBGMFlg = flag; }
    const std::string& getSceneChangeTimingFlg() const { return sceneChangeTimingFlg; }
    void setSceneChangeTimingFlg(std::string_view timing) { sceneChangeTimingFlg = timing; }

    // Debug buttons; they do nothing unless TEST_DEBUG is on

    void testAllKaiho();
    void testLastStageEnshutsu();
    void testTutorial();
    void testStickerKaiho(int stageNo);

    int STAGE_MAX = Tables::SAVE_SLOT_MAX;    ///< The stage count, once the tables are loaded.
    std::vector<int> RESULT_STICKER_ARR;      ///< Stickers earned in this run, ascending.
    std::vector<int> RESULT_NEW_STICKER_ARR;  ///< Those of them that were not held before.

    // Saved.
    int completeFlg = 0;        ///< 1 once the completion certificate was shown.
    int selectedTitleMode = 0;  ///< 0 the standard title picture, 1 the other.
    int isBGMFlg = SETTING_ON;
    int isSEFlg = SETTING_ON;
    int isStickerFlg = SETTING_ON;  ///< Whether the result card names its sticker.

    // Not saved.
    int GameStepFlg = 0;  ///< The stage's checkpoint, which survives a retry.
    int skipFlg = 0;      ///< 1: no interstitial at the next scene change.
    bool cameraVisible = true;
    int lastStickerPage = 1;
    int StopBgm = 0;
    int currentMinigameScore = 0;

    // Build switches, on above 0.
    int TEST_MODE = 0;     ///< 1 to 3: the first start makes a prepared save.
    int TEST_DEBUG = 0;    ///< Scenes show their debug buttons.
    int TUTORIAL_OFF = 0;  ///< The tutorial counts as played.
    int NOAD_MODE = 0;     ///< Video ads are skipped.
    int YOYAKU_MODE = 0;   ///< Pre-registration build.
    int AD_MAKE_MODE = 0;  ///< No opening-skip button, for filming.

private:
    template <class T>
    using BySlot = std::array<T, Tables::SAVE_SLOT_MAX + 1>;

    /// Where a sticker's state is kept, and what its picture is called.
    struct StickerPlace {
        std::string picture;
        int slot;
        int localNo;
    };

    struct SavedField;
    static const SavedField PROGRESS_FIELDS[];  ///< Written by the deferred save.
    static const SavedField SETTING_FIELDS[];   ///< Written by saveSettingData.

    /// The first read of the tables also loads the per-stage rows; any getter of theirs does as well.
    void loadTables() const;
    Tables& tables() const;
    int finalStageNo() const { return tables().getStageNum() - 1; }
    int secretStageNo() const { return tables().getStageNum(); }
    bool isCleared(int stageNo) const;
    int countCleared(int lastStage) const;
    const StickerPlace* findSticker(int stickerNo) const;
    int stateOf(const StickerPlace& sticker) const {
        return STICKER_KAIHO_ARR[sticker.slot][sticker.localNo];
    }
    bool isObtained(const StickerPlace& sticker) const {
        return stateOf(sticker) == Tables::STICKER_STEP_KAIHO;
    }

    void loadPlayData();
    void createMissingRows();
    void writeFirstStart();
    void writeTestSave();
    void loadRows();
    void savePlayData();
    void storeStageState(int slot, int state);
    void storeHint(int slot, int hintNo);
    void storeSticker(int slot, int localNo, int state);
    void forgetFirstStart();
    void restartInTestMode(int mode);

    bool recordClear(int stageNo);
    void obtainSticker(int stickerNo);
    void getLastSticker();
    bool unlock(int stageNo);
    void newStageKaiho();
    void newSecretStageKaiho();

    Main& main;
    BySlot<int> STAGE_STAT_ARR{};
    BySlot<std::array<int, Tables::HINT_MAX + 1>> HINT_KAIHO_ARR{};  ///< By hint number: 1 when opened.
    BySlot<std::vector<int>> STICKER_KAIHO_ARR;                      ///< Sticker states by local number.
    std::vector<StickerPlace> STICKER_ARR;  ///< In sticker-number order, from number 1.
    int STICKER_MAX = 0;                    ///< Its length.
    bool iniStageFlg = false;               ///< The per-stage rows are loaded.
    bool soFlushFlg = false;                ///< The deferred save has something to write.

    int lastStageNo = 0;
    int isTutorial = 0;  ///< 1 once the tutorial has ended.
    int reviewFlg = PROMPT_UNSEEN;
    int stickerYudoFlg = PROMPT_UNSEEN;
    int miniGameBestScore = 0;

    int stageSelectNo = 0;
    int interClearFlg = 0;
    bool newgetFlg = false;
    int retryFlg = 0;     ///< 1: the run is a retry, without its opening.
    int newStageFlg = 0;  ///< 1: the stage is entered for the first time.
    int nextFlg = 0;
    int changeBGMFlg = 0;
    std::string sceneChangeTimingFlg;
};

}  // namespace game
