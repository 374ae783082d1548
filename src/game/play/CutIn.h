#pragma once

#include "game/play/StageRun.h"
#include "runtime/Ref.h"

namespace game {

/// The card that announces a stage. It plays over the paused stage, changes the music, and lets the stage go
/// as it fades.
class CutIn {
public:
    /// Fills the card in. One that is not to be played is hidden.
    CutIn(StageRun run, bool isPlayed);

    /// Announces what the card will show beyond its first frame, and the stage as it stands under the card,
    /// so that they can be painted while the curtain is down.
    void showSoon() const;
    /// One frame.
    void advance();
    bool isRunning() const { return cutInFlg != Phase::Done; }

private:
    enum class Phase { Waiting, Playing, Holding, Fading, Done };

    void wait();
    void watchCard();
    void hold();
    void fade();
    void enter(Phase next);

    StageRun run;
    rt::Ref<rt::Clip> cutInMC;     ///< The whole layer.
    rt::Ref<rt::Clip> cutInSetMC;  ///< The card in it.
    Phase cutInFlg;
    int delayCnt = 0;         ///< Frames in this phase.
    bool _stepInFlg = false;  ///< The stage has been resumed.
};

}  // namespace game
