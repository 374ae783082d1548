#pragma once

#include "game/mc/select/PageBaseMC.h"

namespace game {

/// The secret stage's page: a bubble while that is locked, and then the cast with a word for the player.
class PageCompMC : public PageBaseMC {
public:
    static constexpr int STAGE_NO = SelectWakuBaseMC::SECRET_STAGE_NO;

    PageCompMC();

    void setWaku(int /*pageNo*/) override { waku(1).changeStage(STAGE_NO); }
    void wakuAnimSet(AnimStat kind) override;

private:
    /// The frame stays behind the cast.
    void raise(int /*wakuNo*/) override {}
    void whileOpening(bool isOpen) override;
    bool whileStamping(bool isStamped) override;
    void beforeUnlock() override { wakuAllStop(); }
    void afterUnlock() override;
    void showCast();
    void speak(const char* line);

    rt::Ref<rt::Clip> clearNO_MC = child("clearNO_MC");
    rt::Ref<rt::Clip> clear_MC = child("clear_MC");
};

}  // namespace game
