/*
 * Builds the result card in `_set` and brings it in step by step from `_loop`. The phases run
 * Opening, Title, Wait and Buttons, each moved on by the state of the timeline, the title or a
 * frame counter. `_set` has to come before `_open` and `_loop`, since it creates `resultMC` and
 * sets `stat`. Requests for the hint and share popups leave through `openFlg`, while the sticker
 * viewers and the friend popup are owned and driven here.
 */
#include "game/pop/ResultPop.h"

#include "corvale/core/Log.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/mc/Trophy.h"
#include "game/mc/result/StageBad.h"
#include "game/mc/result/StageClear.h"
#include "game/mc/sticker/StickerBox.h"
#include "game/pop/LineAtPop.h"
#include "game/pop/StickerPop.h"
#include "game/system/Ad/AdManager.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"

namespace game {

namespace {

constexpr int TROPHY_ENTRY_FRAME = 2;
constexpr double AWARD_FLIGHT = 356;
constexpr double AWARD_WAIT_SECONDS = 1.5;

bool isClearTag(std::string_view endTag) {
    return endTag.starts_with("CLEAR");
}

}  // namespace

// With 2 as the number of "BAD2", stage "RALLY" and `patern` 1 give "BadMC_RALLY_2_1"; `patern` 0
// gives "BadMC_RALLY_2". A clear ignores `patern`, and a tag without a number counts as 0.
std::string ResultPop::illustrationName(const std::string& stageTag, std::string_view endTag, int patern) {
    const std::string ending = stageTag + "_" + std::to_string(Tables::numberExp(endTag).value_or(0));
    if (isClearTag(endTag)) return "ClearMC_" + ending;
    return "BadMC_" + ending + (patern > 0 ? "_" + std::to_string(patern) : "");
}

ResultPop::ResultPop()
    : BasePop("ResultPop", std::nullopt),
      _stickerPop(adopt<StickerPop>("_stickerPop")),
      _stickerPopHint(adopt<StickerPop>("_stickerPopHint")) {
    _adDummy->hide();
    for (const auto& viewer : {_stickerPop, _stickerPopHint}) {
        viewer->hide();
        // `serveButton` closes the advertisement before a viewer opens, so each viewer needs this
        // callback to bring it back.
        viewer->setCallBackFunction([this] { closeCallBack(); });
    }
}

// Setting up

void ResultPop::_set(std::string_view tag, int patern) {
    stat = 1;
    // The card is built out of sight; `_open` shows it and starts the timeline from the same
    // label.
    hide();
    gotoAndStop("ANIM_START");

    stageNo = main.pro->getStageSelectNo();
    stageTag = main.tables->getStageTag(stageNo);
    isClear = isClearTag(tag);
    if (isClear) {
        resultMC = rt::make<StageClear>();
        // Stays hidden unless `setUpMiniGame` creates a trophy, which `startTitle` then reveals.
        resultMC->child("_trophy")->hide();
    } else {
        resultMC = rt::make<StageBad>();
    }
    child("_dialogMC")->addChild(resultMC);

    // These steps look up clips inside `resultMC`, so the card has to exist by now. `isClear` must
    // be settled too, because the two kinds of card carry different buttons.
    setUpButtons();
    setUpIllustration(illustrationName(stageTag, tag, patern));
    if (stageTag == MINI_GAME_TAG) setUpMiniGame();
    setUpAward();
    setUpStickerBox();
}

void ResultPop::setUpButtons() {
    const auto add = [this](const char* name, Button code, const char* se) {
        // Hidden until the wait is over, when `_loop` calls `btnVisible()`.
        resultMC->child(name)->hide();
        main.buttonManager->addLatchButton(*resultMC->child(name), btnFlg, code, se);
    };
    // The silent ones sound as they act.
    add("_retryBtn", RETRY, "");
    add("_stageBtn", STAGE_SELECT, "");
    if (isClear) {
        add("_lineAtBtn", FRIEND, ButtonManager::DEFAULT_SOUND);
        add("_shareBtn", SHARE, "");
    } else {
        add("_hintBtn", HINT, ButtonManager::DEFAULT_SOUND);
    }
}

void ResultPop::setUpIllustration(const std::string& symbol) {
    rt::Library& library = rt::player().library();
    // Checked first because a picture may be absent: then the card goes without one, a warning is
    // logged and `missed` is told the symbol.
    if (library.has(symbol)) return resultMC->setIllustration(rt::make<rt::Clip>(symbol));
    corvale::Log::logWarning("ResultPop", "_set() @ " + symbol + " がありません。");
    library.missed.notify(symbol);
}

void ResultPop::setUpMiniGame() {
    const int score = main.pro->currentMinigameScore;
    resultMC->dispScore(score, main.pro->getMinigameBestScore());
    const int trophyNo = Pro::getTrophyIndexByScore(score);
    // The score is shown for a bad ending too. A trophy needs both a clear and an index of 0 or
    // more; otherwise `trophy` stays null, and later code tests for that.
    if (!isClear || trophyNo < 0) return;
    trophy = resultMC->adopt<Trophy>("_trophy.mc");
    trophy->_start(trophyNo);
}

void ResultPop::setUpAward() {
    stickerWakuMC = resultMC->child("_stickerWakuMC");
    stickerWakuMC->hide();
    // The layout's position is where the card has to land, so it is saved before the shift. A card
    // resting at x 100 would start at 456 and fly back by 356.
    stickerEndPosX = stickerWakuMC->x();
    stickerEndPosY = stickerWakuMC->y();
    stickerWakuMC->setX(stickerEndPosX + AWARD_FLIGHT);
    // With no award the card stays hidden and gets no button, which is why `serveButton` can take
    // the first sticker without checking.
    if (award.empty()) return;
    award.fill(*stickerWakuMC);
    _stickerPop->setStickerArr(award.resultStickerArr, award.resultnewStickerArr);
    main.buttonManager->addLatchButton(*stickerWakuMC, btnFlg, AWARD, "");
}

void ResultPop::setUpStickerBox() {
    const auto art = resultMC->child("stickerBox");
    main.buttonManager->addLatchButton(*art->child("stickerNokori"), btnFlg, MISSING_STICKERS, "");
    const StickerBox box(art, stageNo);
    // Stickers won just now are placed on their own frame, so they stand out in the box.
    for (const int stickerNo : award.resultnewStickerArr) {
        box.place(main.pro->getStickerLocal(stickerNo)).gotoAndStop(StickerBox::FRAME_NEW);
    }
    box.showRemaining();
    _stickerPopHint->setHintStickerArr(stageNo);
    // Where a stage has no stickers, the cast takes a bow in their place.
    if (isClear) resultMC->child("curtainCall")->setVisible(!art->visible());
}

void ResultPop::_open() {
    show();
    gotoAndPlay("ANIM_START");
    main.adManager->closeFooter();
}

void ResultPop::closeCallBack() {
    main.adManager->showRectan(_adDummy.get());
}

// Every frame

void ResultPop::_loop() {
    if (stat == 0) return;
    // Taken in every phase, not just in Buttons, so that a tap made during the entrance is thrown
    // away instead of acting later.
    const int button = std::exchange(btnFlg, 0);
    pumpPopups();
    stickerMove.play_loop();
    resultMC->soundLabelCheck();

    switch (animStat) {
        case Phase::Opening:
            // Reaching either the label or the last frame is enough, so a timeline without the
            // label still moves on.
            if (currentLabel() == "ANIM_END" || isOnLastFrame()) startTitle();
            break;
        case Phase::Title:
            if (resultMC->isTitleAtRest()) startWait();
            break;
        case Phase::Wait:
            // Counts calls of `_loop` after the title rests. With the limit of 24 for a bad
            // ending, the buttons appear on the 24th call.
            if (++delayCnt < (isClear ? btnDlyMaxClear : btnDlyMaxBad)) break;
            resultMC->btnVisible();
            animStat = Phase::Buttons;
            break;
        case Phase::Buttons: serveButton(button); break;
    }
}

void ResultPop::pumpPopups() {
    _stickerPop->_loop();
    _stickerPopHint->_loop();
    // Sticker 7 becomes 107, clear of the small codes for hint and share. Zero means no request,
    // and the exchange keeps one request from being raised twice.
    if (const int stickerNo = std::exchange(_stickerPop->openShareFlg, 0))
        openFlg = OPEN_STICKER_SHARE + stickerNo;
    if (lineAtPop) lineAtPop->_loop();
}

bool ResultPop::isBusy() const {
    // Counts the entrance as busy, as well as any popup lying over the card.
    return animStat != Phase::Buttons || _stickerPop->isBusy() || _stickerPopHint->isBusy() ||
           (lineAtPop && lineAtPop->isBusy());
}

void ResultPop::startTitle() {
    // The phase changes at once, so the next `_loop` does not start the title and its sounds
    // again.
    animStat = Phase::Title;
    main.adManager->showRectan(_adDummy.get());
    resultMC->startTitleLogoAnim(stageTag);
    resultMC->startShAnim();
    if (isClear) main.soundMaster->playSE("SE_RESULT_CLEAR");
    if (!trophy) return;
    resultMC->child("_trophy")->show();
    resultMC->child("_trophy")->gotoAndPlay(TROPHY_ENTRY_FRAME);
}

void ResultPop::startWait() {
    animStat = Phase::Wait;
    if (award.empty()) return;
    stickerWakuMC->show();
    stickerMove.moveSet(stickerWakuMC, stickerEndPosX, stickerEndPosY);
    // Replaces the default of 72 frames when there is an award to show: at 24 frames per second it
    // would be 36, with any fraction cut off.
    btnDlyMaxClear = static_cast<int>(main.fps * AWARD_WAIT_SECONDS);
}

void ResultPop::serveButton(int button) {
    // Relies on the order of the enum: FRIEND is 10 and the codes after it open something, while
    // no tap (0), RETRY (1) and STAGE_SELECT (2) lie below. A new button has to go on the right
    // side of FRIEND.
    const bool opensPopup = button >= FRIEND;
    if (opensPopup) main.adManager->closeRectan();
    switch (button) {
        // With `stat` at 0 the next `_loop` returns at once, so no further button is served while
        // the scene changes.
        case RETRY: stat = 0; return leaveTo(SceneClass::GameScene, 1);
        case STAGE_SELECT: stat = 0; return leaveTo(SceneClass::SelectScene, 0);
        case SHARE: openFlg = OPEN_SHARE; break;
        case HINT: openFlg = OPEN_HINT; break;
        case FRIEND: return openFriendPop();
        case AWARD: return _stickerPop->_open(award.resultStickerArr.front());
        case MISSING_STICKERS: return _stickerPopHint->_open(main.pro->getStageSticker(stageNo).at(1));
    }
}

void ResultPop::openFriendPop() {
    // Built at the first tap and kept for later ones, which is why the code elsewhere tests
    // `lineAtPop` for null.
    if (!lineAtPop) lineAtPop = addNew<LineAtPop>();
    lineAtPop->setCallBackFunction([this] { closeCallBack(); });
    lineAtPop->_open();
}

void ResultPop::_remove() {
    // Stops `_loop` before the parts it uses are taken down.
    stat = 0;
    stickerMove._remove();
    _stickerPop->_remove();
    _stickerPopHint->_remove();
    if (lineAtPop) lineAtPop->_remove();
    if (trophy) trophy->_remove();
    BasePop::_remove();  // While the card still holds its buttons.
    if (resultMC) resultMC->_remove();
}

}  // namespace game
