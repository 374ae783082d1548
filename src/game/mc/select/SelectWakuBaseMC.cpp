/*
 * Fills a stage's card and runs its animations. changeStage stores the number and sets up badge,
 * titles, pictures, overlay and marks from the tables and the player's progress, then leaves the
 * card at rest. After that selectStage and notSelectStage switch between the two looks, both
 * through showLook. The stamp and unlock animations are started by one call and then polled by
 * another, which also plays the sounds. Most of these calls do nothing once useFlg is 0.
 */
#include "game/mc/select/SelectWakuBaseMC.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/mc/PictureHolder.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"

namespace game {

using corvale::McUtil;

namespace {

// The frames of everything that has two looks: resting and selected, or a condition open and met.
constexpr int PLAIN = 1;
constexpr int LIT = 2;
/// The marks, the overlay and the effect wait on frame 1 and run from here.
constexpr int RUN_FRAME = 2;
constexpr double NEW_MARK_SCALE = 1.25;

// Offsets and a tilt in degrees for the stage number's badge.
struct BadgePlace {
    double x;
    double y;
    double rotation;
};
/// By the card's place on its page: the badges lean outwards.
constexpr std::array<BadgePlace, 5> BADGE_PLACES{
    {{-95, -130, -25}, {95, -130, 25}, {0, -160, 0}, {-95, -130, -25}, {95, -130, 25}}};

// The label on the timeline doubles as the name of the sound. It is compared only when polled, so
// a cue goes unheard if nobody polls while the clip stands on it.
void playCue(const rt::Clip& clip, const std::string& cue) {
    if (clip.currentLabel() == cue) Main::playSE(cue);
}

}  // namespace

SelectWakuBaseMC::SelectWakuBaseMC(std::string_view symbol) : Clip(symbol), main(*Main::getInstance()) {
    _init();
}

void SelectWakuBaseMC::_init() {
    for (const auto& part : {clearMark, newMark, titleOn, titleOff, samune_on, samune_kaiho}) part->hide();
    samune_kaiho->stop();
    McUtil::stopAllClips(newMark);
    for (int localNo = 1; localNo <= SEAL_STAGE_MAX; ++localNo) {
        // Slot n is kept at index n - 1. The slots start out empty, and showLook later touches
        // just as many as the stage has stickers, so the surplus ones rely on this frame.
        stickers.push_back(stickerBox->child("sticker_boxon.sticker" + std::to_string(localNo)));
        stickers.back()->gotoAndStop(STICKER_NON);
    }
    McUtil::disableTap(this);
}

// Asks for the progress on each call rather than keeping a copy, so the card follows a stage that
// unlocks while it is on show. A card without a stage, or out of use, counts as locked.
int SelectWakuBaseMC::state() const {
    return stageNo > 0 && useFlg > 0 ? main.pro->checkStageStat(stageNo) : Tables::STEP_MIKAIHO;
}

// The steps are ordered. A stage in STEP_KAIHO_TAIKI has met its conditions but comes before
// STEP_NEW, so it still has its overlay and can't be entered.
bool SelectWakuBaseMC::getIsTouch() const {
    return state() >= Tables::STEP_NEW;
}

// Showing a stage

void SelectWakuBaseMC::changeStage(int number) {
    stageNo = number;
    if (stageNo > main.tables->getStageNum()) {
        hide();
        gotoAndStop(totalFrames());
        // Nothing sets this back to 1, so the card stays out of use from here on.
        useFlg = 0;
        return;
    }
    if (stageNo == SECRET_STAGE_NO) stickerBox->removeChildren();
    stickerBox->child("sticker_boxoff")->gotoAndStop(main.tables->getStickerNum(stageNo));
    setUpBadge();
    setUpTitles();
    setUpPictures();
    setUpOverlay();
    placeMarks();
    animStop();
}

// Stages 31 and 32 have no badge. For the others the place repeats every five stages: stage 8
// gives (8 - 1) % 5 = 2, the upright middle place, and stage 9 gives 3, which leans left.
void SelectWakuBaseMC::setUpBadge() {
    if (stageNo >= FINAL_STAGE_NO) return stageNoMC->removeFromParent();
    stageNoMC->child<rt::TextField>("stageNoText")->setText(std::to_string(stageNo));
    const BadgePlace& place = BADGE_PLACES.at((stageNo - 1) % BADGE_PLACES.size());
    stageNoMC->setPosition(place.x, place.y);
    stageNoMC->setRotation(place.rotation);
}

void SelectWakuBaseMC::setUpTitles() {
    const rt::PicturePtr plain = main.bitmapDataMaster->getTitleBmp(stageNo, PLAIN);
    PictureHolder(*titleOff).show(plain);
    PictureHolder(*titleOn).show(main.bitmapDataMaster->getTitleBmp(stageNo, LIT));
    const auto text = dialogMC->child<rt::TextField>("title_text");
    // The stage's name is written as text only where there is no title picture; with one, the text
    // field is dropped.
    if (plain) return text->removeFromParent();
    text->setText(main.tables->getStageName(stageNo));
}

// A locked stage loads no pictures here. One in STEP_KAIHO_TAIKI does, because its unlock is about
// to uncover them. The last argument picks the look by whether the stage is cleared.
void SelectWakuBaseMC::setUpPictures() {
    if (state() == Tables::STEP_MIKAIHO) return;
    const bool isCleared = state() >= Tables::STEP_CLEAR_TAIKI;
    for (const int n : {1, 2}) {
        PictureHolder(*samune_on->child("samune" + std::to_string(n)))
            .show(main.bitmapDataMaster->getStageBmp(stageNo, n, 1, isCleared));
    }
}

void SelectWakuBaseMC::setUpOverlay() {
    // A stage that can be entered loses its overlay for good, and the rest of this method is for
    // locked ones.
    if (getIsTouch()) return samune_kaiho->removeFromParent();

    const auto locked = samune_kaiho->child("samune");
    // Once the stage waits for its unlock, all its conditions show as met, whatever the separate
    // checks say.
    const auto markCondition = [&](const char* box, bool isMet) {
        locked->child(box)->gotoAndStop(isMet || state() == Tables::STEP_KAIHO_TAIKI ? LIT : PLAIN);
    };
    // The secret stage has two conditions: the final stage cleared, and at least
    // COMPLETE_KAIHO_CNT stickers held. The final stage's single box lights up only when its
    // unlock is due, and an ordinary stage shows a grey picture instead of boxes.
    if (stageNo == SECRET_STAGE_NO) {
        markCondition("box1", main.pro->checkStageStat(FINAL_STAGE_NO) >= Tables::STEP_CLEAR_TAIKI);
        markCondition("box2", main.pro->getStickerGetMAX() >= Pro::COMPLETE_KAIHO_CNT);
    } else if (stageNo == FINAL_STAGE_NO) {
        markCondition("box1", false);
    } else {
        PictureHolder(*locked).show(main.bitmapDataMaster->getStageGreyBmp(stageNo));
    }
    PictureHolder(*samune_kaiho->child("samune_kaiho")).show(main.bitmapDataMaster->getStageBmp(stageNo, 2));
    samune_kaiho->show();
    samune_kaiho->gotoAndStop(1);
    // showLook keeps samune_on hidden while the stage is locked, so the overlay's last frame has
    // to bring it in, or the unlock would end without the pictures.
    samune_kaiho->addFrameScript(samune_kaiho->totalFrames(), [this] { samune_on->show(); });
}

void SelectWakuBaseMC::placeMarks() {
    Tables& tables = *main.tables;
    clearMark->setPosition(tables.getClearPosX(stageNo), tables.getClearPosY(stageNo));
    clearMark->setRotation(tables.getClearRotation(stageNo));
    newMark->setPosition(tables.getNewPosX(stageNo), tables.getNewPosY(stageNo));
    if (stageNo < FINAL_STAGE_NO) newMark->setScale(NEW_MARK_SCALE);
}

// Resting and selected

void SelectWakuBaseMC::animStop() {
    gotoAndStop(POP_OPEN_END);
    if (state() == Tables::STEP_NEW) newMarkAnimPlay();
    notSelectStage();
}

void SelectWakuBaseMC::notSelectStage() {
    if (useFlg == 0) return;
    gotoAndStop(POP_OPEN_END);
    samune_on->gotoAndStop(1);
    showLook(false);
}

void SelectWakuBaseMC::selectStage() {
    if (useFlg == 0) return;
    gotoAndPlay(POP_ON);
    samune_on->gotoAndPlay(1);
    showLook(true);
}

// Sets the parts that differ between the two looks. Visibility is worked out afresh from state(),
// so calling this again after an unlock also lifts the veil of the last two stages.
void SelectWakuBaseMC::showLook(bool isSelected) {
    for (const char* part : {"frameTop", "stageNoMC", "stickerBox.stickerLOGO"}) {
        dialogMC->child(part)->gotoAndStop(isSelected ? LIT : PLAIN);
    }
    // Until its unlock has played, a stage's own pictures lie wholly under the lock, and would only cost
    // painting.
    samune_on->setVisible(getIsTouch());

    // The last two stages give nothing away while they are locked.
    const bool isVeiled = stageNo >= FINAL_STAGE_NO && !getIsTouch();
    titleOn->setVisible(!isVeiled && isSelected);
    titleOff->setVisible(!isVeiled && !isSelected);
    dialogMC->child<rt::TextField>("title_text")->setVisible(!isVeiled);
    stickerBox->setVisible(!isVeiled);

    // With no stage yet the count is 0 and no slot is touched. Otherwise a held sticker goes to
    // frame 2 on the selected card and frame 1 at rest, and a missing one to frame 3 in both.
    const int count = stageNo > 0 ? main.tables->getStickerNum(stageNo) : 0;
    const int heldFrame = isSelected ? STICKER_ON : STICKER_OFF;
    for (int localNo = 1; localNo <= count; ++localNo) {
        const bool isHeld = main.pro->getStickerStatLocal(stageNo, localNo) == Tables::STICKER_STEP_KAIHO;
        stickers.at(localNo - 1)->gotoAndStop(isHeld ? heldFrame : STICKER_NON);
    }
}

// The factor multiplies the standard scale and not the current one, so repeated calls don't add
// up. With a standard of 0.8, a factor of 1.1 gives 0.88, and 0 or less gives 0.8 again.
void SelectWakuBaseMC::scaleChange(double factor) {
    if (useFlg == 0) return;
    setScaleX(stdScaleX * (factor > 0 ? factor : 1));
    setScaleY(stdScaleY * (factor > 0 ? factor : 1));
}

void SelectWakuBaseMC::_loop() {
    if (useFlg > 0 && dialogMC->currentFrame() == LIT && currentFrame() == POP_OPEN_END) gotoAndPlay(POP_ON);
}

// Animations

void SelectWakuBaseMC::popOpen() {
    if (useFlg > 0) gotoAndPlay(POP_OPEN);
}

void SelectWakuBaseMC::popClose() {
    if (useFlg > 0) gotoAndPlay(POP_CLOUSE);
}

void SelectWakuBaseMC::newMarkAnimPlay() {
    if (useFlg == 0) return;
    newMark->show();
    newMark->gotoAndPlay(RUN_FRAME);
    // The inner clip has a timeline of its own, so it is started and stopped along with the mark.
    newMark->child("mc")->gotoAndPlay(RUN_FRAME);
}

// Rests the mark on its first frame but leaves it visible.
void SelectWakuBaseMC::newMarkAnimStop() {
    if (useFlg == 0) return;
    newMark->gotoAndStop(1);
    newMark->child("mc")->gotoAndStop(1);
}

void SelectWakuBaseMC::clearMarkAnimPlay() {
    if (useFlg > 0) clearMark->gotoAndPlay(RUN_FRAME);
}

// Shows the stamp as already finished, on its last frame, without playing it or its sound.
void SelectWakuBaseMC::clearMarkAnimStop() {
    if (useFlg == 0) return;
    clearMark->show();
    clearMark->gotoAndStop(clearMark->totalFrames());
}

// A card out of use never reports the end, so whoever waits for it has to poll a card in use.
bool SelectWakuBaseMC::checkClearMartAnimEnd() {
    if (useFlg == 0) return false;
    playCue(*clearMark, "SE_PON");
    return clearMark->isOnLastFrame();
}

// The overlay is still on the card only if changeStage ran while the stage was locked, so the
// unlock has to follow that set-up.
void SelectWakuBaseMC::kaihoAnimStart() {
    if (useFlg == 0) return;
    gotoAndPlay(POP_KAIHO);
    samune_kaiho->gotoAndPlay(RUN_FRAME);
    // The lock's own copy of the picture fades in over it before the lock goes, so it is needed soon; and the
    // card swells as it opens, which needs its pictures larger than at rest.
    rt::player().showSoon(*samune_on);
    rt::player().showSoon(*this, POP_KAIHO, totalFrames());
    // The effect is made at the first unlock and used again after that. Its taps are off, so it
    // doesn't get in the way of those on the page.
    if (!kaihoEffectMC) {
        kaihoEffectMC = addNew<rt::Clip>("KaihoEffectMC");
        McUtil::disableTap(kaihoEffectMC);
    }
    // It ends by itself, for the page polls only one of the cards that unlock together.
    kaihoEffectMC->gotoAndPlay(RUN_FRAME);
}

bool SelectWakuBaseMC::checkKaihoMarkAnimEnd() {
    if (useFlg == 0) return false;
    playCue(*this, "SE_STAGE_KAIHO");
    if (!isOnLastFrame()) return false;
    // Going back to rest leaves the last frame, so the end is reported by a single poll; the next
    // one returns false.
    gotoAndStop(POP_OPEN_END);
    if (kaihoEffectMC) kaihoEffectMC->gotoAndStop(kaihoEffectMC->totalFrames());
    return true;
}

// The animations are stopped while the parts are still attached, since stopping works from the
// card down.
void SelectWakuBaseMC::_remove() {
    McUtil::stopAllClips(this);
    removeChildren();
}

}  // namespace game
