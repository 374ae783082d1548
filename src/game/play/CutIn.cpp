/*
 * Runs the card that opens a stage, one step for each call of advance(). It waits, plays the card,
 * holds its last frame and fades it out, telling the stage when the hold and the fade end. The
 * stage already starts moving under the half-faded card. delayCnt counts the calls since the
 * current phase began.
 */
#include "game/play/CutIn.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/SoundMaster.h"
#include "game/stage/STAGE_BASE.h"
#include "runtime/Player.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

constexpr int SWISH_FRAME = 42;
constexpr int MUSIC_FADE_MS = 1000;
constexpr double HOLD_SEC = 1.5;
constexpr double RESUME_ALPHA = 0.5;
/// From the butlers' cheer to the drape's flight, which shows the stage's picture and the rays: the card's
/// art that its first frame does not show.
constexpr int CHEER_FRAME = 38;
constexpr int REVEALED_FRAME = 49;

}  // namespace

// If the card isn't to be played it is hidden and starts out as Done, so advance() does nothing
// and the stage gets no calls from here.
CutIn::CutIn(StageRun stageRun, bool isPlayed)
    : run(std::move(stageRun)),
      cutInMC(run.screen.child("cutInMC")),
      cutInSetMC(cutInMC->child("_cutInSetMC")),
      cutInFlg(isPlayed ? Phase::Waiting : Phase::Done) {
    corvale::McUtil::stopAllClips(cutInSetMC);
    cutInSetMC->child<rt::TextField>("stageNo._stageNoText")->setText("ステージ" + std::to_string(run.stgNo));
    const auto stageImage = cutInSetMC->child("stageImage");
    stageImage->removeChildren();
    stageImage->addNew<rt::Bitmap>(run.main.bitmapDataMaster->getCutInStageBmp(run.stgNo));
    cutInMC->setVisible(isPlayed);
}

// Announces the card's later frames and the stage behind it ahead of time, as neither is on screen
// yet.
void CutIn::showSoon() const {
    if (!isRunning()) return;
    rt::player().showSoon(*cutInSetMC, CHEER_FRAME, REVEALED_FRAME);
    rt::player().showSoon(run.stage);
}

void CutIn::advance() {
    if (isRunning()) ++delayCnt;
    switch (cutInFlg) {
        case Phase::Waiting: return wait();
        case Phase::Playing: return watchCard();
        case Phase::Holding: return hold();
        case Phase::Fading: return fade();
        case Phase::Done: return;
    }
}

void CutIn::enter(Phase next) {
    cutInFlg = next;
    // Without this reset the hold would count the frames of the card's animation too.
    delayCnt = 0;
}

void CutIn::wait() {
    // Half a second: 15 calls at 30 frames a second.
    if (delayCnt < run.main.fps / 2) return;
    enter(Phase::Playing);
    corvale::McUtil::playAllClips(cutInMC);
    if (run.stage.setBGMFlag || run.quirks.cardSilencesMusic)
        run.main.soundMaster->stopFadeBGM(MUSIC_FADE_MS);
}

void CutIn::watchCard() {
    // Compares for the exact frame, so the sound depends on a call arriving while the card stands
    // on it.
    if (cutInSetMC->currentFrame() == SWISH_FRAME) run.main.soundMaster->playSE("SE_SASA");
    if (!cutInSetMC->isOnLastFrame()) return;
    enter(Phase::Holding);
    if (run.stage.setBGMFlag && run.quirks.cardStartsMusic)
        run.main.soundMaster->playBGM("BGM_" + run.stgTag);
}

void CutIn::hold() {
    if (delayCnt < run.main.fps * HOLD_SEC) return;
    enter(Phase::Fading);
    run.stage.closeStartCutIn();
}

void CutIn::fade() {
    // Takes about half a second from full to nothing: at 30 frames a second each call removes
    // 1/15, and the eighth drops it to about 0.47, below RESUME_ALPHA.
    cutInMC->setAlpha(cutInMC->alpha() - 1 / (run.main.fps / 2.0));
    if (cutInMC->alpha() < RESUME_ALPHA) {
        // The exchange lets mcMove() through once, though this branch runs on each remaining call
        // of the fade.
        if (!std::exchange(_stepInFlg, true)) run.stage.mcMove();
        if (run.quirks.ticksUnderFadingCard) run.stage.play_loop();
    }
    if (cutInMC->alpha() >= 0) return;

    enter(Phase::Done);
    // The card is parked rather than left transparent, so its alpha is put back to full.
    cutInMC->setAlpha(1);
    putAway(*cutInMC);
    // Comes last, when the phase is already Done and the card is out of the way.
    run.stage.closeEndCutIn();
}

}  // namespace game
