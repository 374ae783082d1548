// Pro: prepared saves for testing, behind the build switches.
#include "game/lib/Pro.h"

#include <algorithm>

namespace game {

namespace {

enum TestMode { NEW_GAME, ALL_DONE, FINAL_STAGE_OPENS, SECRET_STAGE_OPENS };

/// The stickers of these stages fall a few short of opening the secret stage.
constexpr int NEARLY_ENOUGH_STAGES = 22;

}  // namespace

// Runs from writeFirstStart, after createPlayData has loaded the fields and createMissingRows has
// zeroed the rows. The states, stickers and hints go to the store only, and loadRows then copies
// them to the arrays. The prompt fields are set on the object and reach the store with the next
// save.
void Pro::writeTestSave() {
    int stagesWithStickers = STAGE_MAX;
    int finalState = Tables::STEP_CLEAR;
    int secretState = Tables::STEP_CLEAR;
    switch (TEST_MODE) {
        case ALL_DONE:
            reviewFlg = PROMPT_DONE;
            stickerYudoFlg = PROMPT_DONE;
            finishCompletePop();
            break;
        case FINAL_STAGE_OPENS:
            reviewFlg = PROMPT_SEEN_ONCE;
            stagesWithStickers = NEARLY_ENOUGH_STAGES;
            finalState = Tables::STEP_KAIHO_TAIKI;
            secretState = Tables::STEP_MIKAIHO;
            break;
        case SECRET_STAGE_OPENS:
            stickerYudoFlg = PROMPT_DONE;
            lastStageNo = finalStageNo();
            finalState = Tables::STEP_CLEAR_TAIKI;
            secretState = Tables::STEP_KAIHO_TAIKI;
            break;
    }

    // Slots are filled for every stage first. With 22 stages to get stickers, stage 22 gets its
    // full set and stage 23 none.
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = tables().getSaveNo(stageNo);
        storeStageState(slot, Tables::STEP_CLEAR);
        const int stickers = stageNo <= stagesWithStickers ? tables().getStickerNum(stageNo) : 0;
        for (int localNo = 1; localNo <= stickers; ++localNo) {
            storeSticker(slot, localNo, Tables::STICKER_STEP_KAIHO);
        }
        if (TEST_MODE != ALL_DONE) continue;
        for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) storeHint(slot, hintNo);
    }
    // Must follow the loop, which has just marked these two stages STEP_CLEAR as well.
    storeStageState(tables().getSaveNo(finalStageNo()), finalState);
    storeStageState(tables().getSaveNo(secretStageNo()), secretState);
    soFlushFlg = true;
}

// The order matters: loadPlayData reads TUTORIAL_OFF and writeFirstStart reads TEST_MODE, so both
// are set first. The first-start marks must be gone before the two create steps, or these would
// keep the old save.
void Pro::restartInTestMode(int mode) {
    if (TEST_DEBUG <= 0) return;
    TEST_MODE = mode;
    TUTORIAL_OFF = mode == NEW_GAME ? 0 : 1;
    forgetFirstStart();
    createPlayData();
    addToPlayData();
    soFlushFlg = true;
}

void Pro::testAllKaiho() {
    restartInTestMode(ALL_DONE);
}

void Pro::testLastStageEnshutsu() {
    restartInTestMode(FINAL_STAGE_OPENS);
}

void Pro::testTutorial() {
    restartInTestMode(NEW_GAME);
}

void Pro::testStickerKaiho(int stageNo) {
    if (TEST_DEBUG <= 0) return;
    std::vector<int>& states = STICKER_KAIHO_ARR[tables().getSaveNo(stageNo)];
    // Entry 0 is the unused one that loadRows puts in, so the row must be loaded. The store gets
    // the change through savePlayData.
    std::fill(states.begin() + 1, states.end(), Tables::STICKER_STEP_KAIHO);
    soFlushFlg = true;
}

}  // namespace game
