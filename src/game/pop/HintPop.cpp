/*
 * Fills the hint slots from the tables for the selected stage. The lookups are done again at each
 * `_open`, so one popup can serve different stages; `_loop` then only waits for the close button.
 */
#include "game/pop/HintPop.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
constexpr int FRAME_READABLE = 2;
}

HintPop::HintPop() : BasePop("HintPop") {
    for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) corvale::McUtil::disableTap(slot(hintNo));
    addLatchCloseButton(_dialogMC->child("_closeBtn"), CLOSE);
}

rt::Clip& HintPop::slot(int hintNo) const {
    return *_dialogMC->child("_hint" + std::to_string(hintNo) + "Btn");
}

void HintPop::_open() {
    openCommon();
    const int selected = main.pro->getStageSelectNo();
    // The selected number leads to two keys: the tag finds the hint count and texts, the save
    // number finds the stored flags. `checkHintBox` reads both, so it has to come last.
    stageNo = main.tables->getStageTag(selected);
    hintNum = main.tables->getHintNum(stageNo);
    saveKanriNo = main.tables->getSaveNo(selected);
    checkHintBox();
}

void HintPop::checkHintBox() {
    // Starts at 1 so that the dialog still gets a valid frame when no slot is shown.
    int lastShown = 1;
    for (int hintNo = 1; hintNo <= Tables::HINT_MAX; ++hintNo) {
        rt::Clip& box = slot(hintNo);
        // Either condition is enough: the hint is within the stage's count, or its stored flag is
        // above 0.
        box.setVisible(hintNo <= hintNum || main.pro->getHintKaihoFlg(saveKanriNo, hintNo) > 0);
        if (!box.visible()) continue;
        box.gotoAndStop(FRAME_READABLE);
        box.child<rt::TextField>("_noTxt")->setText("ヒント" + std::to_string(hintNo));
        box.child<rt::TextField>("_hintTxt")->setText(main.tables->getHintContent(stageNo, hintNo));
        // Keeps the highest number shown, not how many are shown, so a gap in the slots still
        // leaves room for the last one. With `hintNum` 2 and no flags set it ends at 2.
        lastShown = hintNo;
    }
    _dialogMC->gotoAndStop(lastShown);  // Frame n is tall enough for n hints.
}

bool HintPop::_loop() {
    if (stat == 0) return false;
    if (std::exchange(btnFlg, 0) == CLOSE) closeCommon();
    return true;
}

}  // namespace game
