#include "game/mc/select/PageLstMC.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/mc/select/SelectWakuLstMC.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"

namespace game {

PageLstMC::PageLstMC() : PageBaseMC("PageLstMC", 1) {
    adoptWakus<SelectWakuLstMC>();
    if (main.pro->checkStageStat(STAGE_NO) == Tables::STEP_CLEAR) endingMC->gotoAndStop("ENDING_ANM_END");
    endingMC->hide();
    clearNO_MC->hide();
    corvale::McUtil::stopAllClips(clearNO_MC);
    writeRemainingStages();
}

/// Their count, or the very stage when only one is left.
void PageLstMC::writeRemainingStages() {
    std::vector<int> remaining;
    for (int stageNo = 1; stageNo < STAGE_NO; ++stageNo) {
        if (main.pro->checkStageStat(stageNo) < Tables::STEP_CLEAR_TAIKI) remaining.push_back(stageNo);
    }
    const bool isLast = remaining.size() == 1;
    const auto lines = clearNO_MC->child("f.f");
    lines->child(isLast ? "nokori" : "last")->hide();
    lines->child<rt::TextField>(isLast ? "last.stgNo" : "nokori.stgNo")
        ->setText(isLast ? "ステージ" + std::to_string(remaining.front())
                         : std::to_string(remaining.size()) + "ステージ");
}

void PageLstMC::wakuAnimSet(AnimStat kind) {
    PageBaseMC::wakuAnimSet(kind);
    if (kind == ANIM_CLOSE) hideBubble(*clearNO_MC);
    if (stateOf(1) != Tables::STEP_CLEAR) return;
    endingMC->show();
    endingMC->gotoAndPlay(kind == ANIM_CLOSE ? "CLOSE" : "OPEN");
}

/// Each step rewinds the bubble, so it pops in only after the last.
void PageLstMC::whileOpening(bool /*isOpen*/) {
    if (stateOf(1) == Tables::STEP_MIKAIHO) showBubble(*clearNO_MC);
}

bool PageLstMC::clearTaikiCheck() {
    const bool isStarted = PageBaseMC::clearTaikiCheck();
    if (!isStarted) return false;
    endingMC->gotoAndPlay("ANIM_START");
    // The ending brings the last card up close, which needs its pictures larger than at rest.
    rt::player().showSoon(*endingMC, endingMC->frameOf("ANIM_START"), endingMC->frameOf("ENDING_ANM_END"));
    return true;
}

bool PageLstMC::whileStamping(bool isStamped) {
    const std::string& label = endingMC->currentLabel();
    if (endingMC->isPlaying() && label == "SE_STAGE_KAIHO") Main::playSE(label);
    return isStamped && label == "ENDING_ANM_END";
}

}  // namespace game
