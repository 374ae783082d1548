// Pro: stage states, endings and the unlock rules.
#include "game/lib/Pro.h"

#include "game/system/SysUtil.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Pairs of old and new state. Nothing leads back or out of STEP_CLEAR, and a stage has to pass
// STEP_CLEAR_TAIKI to get there.
constexpr std::pair<int, int> LEGAL_MOVES[] = {
    {Tables::STEP_MIKAIHO, Tables::STEP_KAIHO_TAIKI}, {Tables::STEP_KAIHO_TAIKI, Tables::STEP_NEW},
    {Tables::STEP_KAIHO_TAIKI, Tables::STEP_TAIKI},   {Tables::STEP_NEW, Tables::STEP_TAIKI},
    {Tables::STEP_TAIKI, Tables::STEP_CLEAR_TAIKI},   {Tables::STEP_CLEAR_TAIKI, Tables::STEP_CLEAR},
};

/// Bad endings beyond this one share its sticker.
constexpr int BAD_STICKER_MAX = 5;

struct Ending {
    std::string kind;
    int number;
};

// Splits a tag into its word and its number: "BAD3" gives "BAD" and 3. A tag without a number,
// such as "CLEAR", keeps its text and gets 0.
Ending parseEndTag(std::string_view endTag) {
    Ending ending{std::string(endTag), Tables::numberExp(endTag).value_or(0)};
    if (ending.number > 0) {
        const std::string digits = std::to_string(ending.number);
        ending.kind.erase(ending.kind.find(digits), digits.size());
    }
    return ending;
}

}  // namespace

// A move that is not in LEGAL_MOVES is dropped without a word, and callers lean on this. The save
// is asked for either way.
void Pro::changeStageStat(int stageNo, int state) {
    int& current = STAGE_STAT_ARR[tables().getSaveNo(stageNo)];
    if (std::ranges::count(LEGAL_MOVES, std::pair{current, state}) > 0) current = state;
    soFlushFlg = true;
}

int Pro::checkStageStat(int stageNo) const {
    return getStageState(tables().getSaveNo(stageNo));
}

int Pro::getStageState(int slot) const {
    loadTables();
    return STAGE_STAT_ARR.at(slot);
}

bool Pro::isStageCleared(int slot) const {
    // Relies on the numeric order of the states: nothing below STEP_CLEAR_TAIKI may count as
    // cleared.
    return getStageState(slot) >= Tables::STEP_CLEAR_TAIKI;
}

bool Pro::isCleared(int stageNo) const {
    return isStageCleared(tables().getSaveNo(stageNo));
}

int Pro::countCleared(int lastStage) const {
    int count = 0;
    for (int stageNo = 1; stageNo <= lastStage; ++stageNo) count += isCleared(stageNo);
    return count;
}

void Pro::setStageSelectNo(int stageNo) {
    // Selecting a cleared stage again does not undo its clear, since no legal move leads from
    // there to STEP_TAIKI.
    changeStageStat(stageNo, Tables::STEP_TAIKI);
    stageSelectNo = stageNo;
    lastStageNo = stageNo;
}

int Pro::getLastStageNo() {
    // A fresh save holds 0, which becomes stage 1, as does a number beyond the last stage.
    if (lastStageNo < 1 || lastStageNo > tables().getStageNum()) lastStageNo = 1;
    return lastStageNo;
}

// Turns an ending into stickers and unlocks. "BAD7" earns sticker 5 of the stage, and "CLEAR"
// earns its last one, except on the secret stage. Only a first clear opens a further stage.
void Pro::setEndFlg(std::string_view endTag) {
    const Ending ending = parseEndTag(endTag);
    if (ending.kind == "BAD") {
        setStickerStatGameScene(std::min(ending.number, BAD_STICKER_MAX));
    } else if (ending.kind == "CLEAR") {
        if (stageSelectNo != secretStageNo()) setStickerStatGameScene(tables().getStickerNum(stageSelectNo));
        if (recordClear(stageSelectNo)) newStageKaiho();
    }
    // Stickers found during play were only listed until now. They have to be obtained before the
    // secret-stage check, which counts them.
    for (const int stickerNo : RESULT_NEW_STICKER_ARR) obtainSticker(stickerNo);
    newSecretStageKaiho();
}

void Pro::setLastEndFlg() {
    // The clear and the sticker both come before the last call, because the secret stage depends
    // on both.
    recordClear(finalStageNo());
    getLastSticker();
    newSecretStageKaiho();
}

void Pro::tutorialEnd() {
    if (!getTutorialFlg()) return;
    isTutorial = 1;
    setEndFlg("CLEAR");
    soFlushFlg = true;
    SysUtil::sendTrackingEvent("tutorial_complete");
}

/// Returns whether it was the stage's first clear.
bool Pro::recordClear(int stageNo) {
    interClearFlg = 1;
    // Sent before the state changes, so that the event tells whether the stage had been cleared
    // earlier.
    SysUtil::sendStageClearEvent(stageSelectNo, isCleared(stageNo));
    // A replay finds the stage at STEP_CLEAR_TAIKI or STEP_CLEAR and stops here, so it unlocks
    // nothing.
    if (checkStageStat(stageNo) != Tables::STEP_TAIKI) return false;
    changeStageStat(stageNo, Tables::STEP_CLEAR_TAIKI);
    return true;
}

void Pro::getLastSticker() {
    stageSelectNo = finalStageNo();
    obtainSticker(getStickerSeiriNo(tables().getSaveNo(stageSelectNo), 1));
}

/// Returns whether the stage was locked.
bool Pro::unlock(int stageNo) {
    if (checkStageStat(stageNo) != Tables::STEP_MIKAIHO) return false;
    changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
    return true;
}

/// Each first clear opens one more stage of the ordinary chain; the last one opens the final stage.
void Pro::newStageKaiho() {
    // The chain is the stages numbered below the final one: with final stage 30 it is 1 to 29. The
    // loop stops at the lowest locked stage. The clear just made already counts below, because
    // recordClear ran first.
    const int chainLength = finalStageNo() - 1;
    for (int stageNo = 1; stageNo <= chainLength; ++stageNo) {
        if (unlock(stageNo)) break;
    }
    if (countCleared(chainLength) == chainLength) unlock(finalStageNo());
}

void Pro::newSecretStageKaiho() {
    // Can run after every ending, since unlock leaves a stage alone once it is no longer locked.
    if (isCleared(finalStageNo()) && getStickerGetMAX() >= COMPLETE_KAIHO_CNT) unlock(secretStageNo());
}

}  // namespace game
