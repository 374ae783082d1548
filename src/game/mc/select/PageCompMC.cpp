/*
 * Switches the secret stage's page between the bubble and the cast according to the stage's state.
 * The steps of PageBaseMC call the hooks here as the frame opens, is stamped or has been unlocked;
 * closing puts the bubble and the cast away again.
 */
#include "game/mc/select/PageCompMC.h"

#include "corvale/utility/McUtil.h"
#include "game/Tables.h"
#include "game/mc/select/SelectWakuCmpMC.h"

namespace game {

using corvale::McUtil;

namespace {

constexpr const char* INVITATION = "f";
constexpr const char* THANKS = "f2";

}  // namespace

PageCompMC::PageCompMC() : PageBaseMC("PageCompMC", 1) {
    adoptWakus<SelectWakuCmpMC>();
    for (const auto& clip : {clearNO_MC, clear_MC}) {
        clip->hide();
        McUtil::stopAllClips(clip);
    }
}

void PageCompMC::wakuAnimSet(AnimStat kind) {
    PageBaseMC::wakuAnimSet(kind);
    if (kind != ANIM_CLOSE) return;
    hideBubble(*clearNO_MC);
    clear_MC->hide();
    for (const char* line : {INVITATION, THANKS}) clear_MC->child(line)->gotoAndStop(1);
}

void PageCompMC::whileOpening(bool isOpen) {
    // Showing the bubble or the cast on every step of the opening would restart their animations
    // each time.
    if (!isOpen) return;
    if (stateOf(1) < Tables::STEP_NEW) return showBubble(*clearNO_MC);
    showCast();
}

bool PageCompMC::whileStamping(bool isStamped) {
    // True ends the wait in PageBaseMC, so the thanks start once per stamp.
    if (isStamped) speak(THANKS);
    return isStamped;
}

void PageCompMC::afterUnlock() {
    clearNO_MC->hide();
    // Reads the new state, since kaihoTaikiCheck() stored STEP_NEW when the unlock began.
    showCast();
}

/// While the stamp is pending nobody speaks yet.
void PageCompMC::showCast() {
    const int state = stateOf(1);
    const bool isCleared = state >= Tables::STEP_CLEAR_TAIKI;
    McUtil::playAllClips(clear_MC);
    clear_MC->child("chara_kaiho")->setVisible(!isCleared);
    clear_MC->child("chara_clear")->setVisible(isCleared);
    for (const char* line : {INVITATION, THANKS}) clear_MC->child(line)->hide();
    if (state != Tables::STEP_CLEAR_TAIKI) speak(isCleared ? THANKS : INVITATION);
    clear_MC->show();
}

void PageCompMC::speak(const char* line) {
    clear_MC->child(line)->show();
    clear_MC->child(line)->gotoAndPlay(1);
}

}  // namespace game
