/*
 * Steps the player through a question, a review invitation and a thank-you panel. Each button
 * latches its code into the shared `btnFlg`; `_loop` takes the code and passes it to the virtual
 * `onButton`, which swaps the visible panel, stores the answer in `Pro` or closes the popup.
 */
#include "game/pop/BaseReviewPop.h"

#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/system/SysUtil.h"

namespace game {

BaseReviewPop::BaseReviewPop(std::string_view symbol, Timeline timeline) : BasePop(symbol, timeline) {
    ButtonManager& buttons = *main.buttonManager;
    buttons.addLatchButton(*_questionMC->child("_omosiroBtn"), btnFlg, FUN);
    buttons.addLatchButton(*_questionMC->child("_madaBtn"), btnFlg, NOT_YET);
    buttons.addLatchButton(*_questionMC->child("_tumaranaBtn"), btnFlg, BORING);
    buttons.addLatchButton(*_reviewMC->child("_reviewBtn"), btnFlg, REVIEW);
    buttons.addLatchButton(*_reviewMC->child("_noReviewBtn"), btnFlg, NO_REVIEW);
    buttons.addLatchButton(*_endMC->child("_closeBtn"), btnFlg, CLOSE);
}

// The clip fields call this from their initialisers, so `panels` has to stay declared above them;
// otherwise the vector would be used before it is constructed.
rt::Ref<rt::Clip> BaseReviewPop::addPanel(std::string_view name) {
    const auto panel = child("_dialogMC")->child(name);
    panel->hide();
    return panels.emplace_back(panel);
}

void BaseReviewPop::showPanel(const rt::Ref<rt::Clip>& panel) {
    for (const auto& each : panels) each->setVisible(each == panel);
}

bool BaseReviewPop::_loop() {
    if (stat == 0) return false;
    // Reading and zeroing in one step lets a tap act once. Without a tap the code is 0, which
    // matches no case.
    onButton(std::exchange(btnFlg, 0));
    return true;
}

void BaseReviewPop::onButton(int code) {
    switch (code) {
        case FUN: return showPanel(_reviewMC);
        case NOT_YET:
        case BORING:
        case NO_REVIEW: return decline();
        case REVIEW:
            SysUtil::openReview();
            main.pro->setReviewFlg(Pro::PROMPT_DONE);
            return showPanel(_endMC);
        case CLOSE: return closeCommon();
    }
}

/// Who declines is asked once more at most.
void BaseReviewPop::decline() {
    // The stored flag has to be read before it is overwritten: a refusal from PROMPT_UNSEEN stores
    // PROMPT_SEEN_ONCE, and one from any other state stores PROMPT_DONE.
    const bool isFirstAnswer = main.pro->getReviewFlg() == Pro::PROMPT_UNSEEN;
    main.pro->setReviewFlg(isFirstAnswer ? Pro::PROMPT_SEEN_ONCE : Pro::PROMPT_DONE);
    showPanel(_endMC);
}

}  // namespace game
