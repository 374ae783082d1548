/*
 * Builds a page of five cards and preloads the scenes of six such pages, hidden and with taps off.
 * setWaku's page number decides both the cards' stages and the scene that decoration() returns, so
 * it has to be set before the page opens.
 */
#include "game/mc/select/PageMC.h"

#include "corvale/utility/McUtil.h"
#include "game/mc/select/SelectWakuAnim1MC.h"

namespace game {

namespace {

constexpr int WAKU_COUNT = 5;
constexpr int PAGE_COUNT = 6;

}  // namespace

PageMC::PageMC() : PageBaseMC("PageMC", WAKU_COUNT) {
    adoptWakus<SelectWakuAnim1MC>();
    for (int number = 1; number <= PAGE_COUNT; ++number) {
        const auto scene = animeSet.emplace_back(child("anime" + std::to_string(number)));
        scene->hide();
        corvale::McUtil::disableTap(scene);
    }
}

void PageMC::setWaku(int number) {
    pageNo = number;
    for (int wakuNo = 1; wakuNo <= HITOWAKU_MAX; ++wakuNo) {
        // Page 1 starts at stage 1. Cards out of use keep what they have.
        if (waku(wakuNo).getUseFlg() > 0) waku(wakuNo).changeStage(HITOWAKU_MAX * (pageNo - 1) + wakuNo);
    }
}

void PageMC::wakuAnimSet(AnimStat kind) {
    PageBaseMC::wakuAnimSet(kind);
    if (kind == ANIM_CLOSE) decoration().hide();
}

void PageMC::whileOpening(bool isOpen) {
    if (!isOpen) return;
    decoration().show();
    decoration().gotoAndPlay(1);
}

}  // namespace game
