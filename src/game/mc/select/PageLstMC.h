#pragma once

#include "game/mc/select/PageBaseMC.h"

namespace game {

/// The final stage's page. While that is locked a bubble says what is left to clear; once it is cleared the
/// cast takes its bow.
class PageLstMC : public PageBaseMC {
public:
    static constexpr int STAGE_NO = SelectWakuBaseMC::FINAL_STAGE_NO;

    PageLstMC();

    void setWaku(int /*pageNo*/) override { waku(1).changeStage(STAGE_NO); }
    void wakuAnimSet(AnimStat kind) override;
    bool clearTaikiCheck() override;

private:
    void writeRemainingStages();
    void whileOpening(bool isOpen) override;
    bool whileStamping(bool isStamped) override;
    void beforeUnlock() override { wakuAllStop(); }
    void afterUnlock() override { clearNO_MC->hide(); }

    rt::Ref<rt::Clip> endingMC = child("endingMC");
    rt::Ref<rt::Clip> clearNO_MC = child("clearNO_MC");
};

}  // namespace game
