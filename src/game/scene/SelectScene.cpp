/*
 * Shows the stage pages, plays what is new on a page, and turns taps into scene changes and page
 * turns. A page goes through the steps of runEntryStep(), at most one a frame: stamps for cleared
 * stages, unlocks, due prompts, and then STEP_ALL_CLEAR, in which the buttons answer. A turn
 * switches pageNo at once, is moved along by advanceTurn(), and ends by starting those steps again
 * for the new page. Button handlers only leave a wish in btnFlg, pageJumpFlg or ringBuffer, which
 * play_loop() serves when the scene is idle.
 */
#include "game/scene/SelectScene.h"

#include <algorithm>

#include "corvale/utility/Device.h"
#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/mc/FooterMC.h"
#include "game/mc/select/PageCompMC.h"
#include "game/mc/select/PageLstMC.h"
#include "game/mc/select/PageMC.h"
#include "game/mc/sticker/StickerCounter.h"
#include "game/pop/CompletePop.h"
#include "game/pop/ReviewPop.h"
#include "game/pop/SecretYudoPop.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/SceneController.h"
#include "runtime/Player.h"

namespace game {

using corvale::McUtil;

namespace {

constexpr int FINAL_PAGE = SelectScene::PAGE_MAX - 1;
constexpr int SECRET_PAGE = SelectScene::PAGE_MAX;
constexpr int ARROW_COOLDOWN_TICKS = 2;

struct Place {
    int pageNo;
    int wakuNo;
};

// Stages are laid out in order, counted from 1. With nine to a page, for instance, stage 9 is on
// page 8 / 9 + 1 = 1, in frame 8 % 9 + 1 = 9, and stage 10 is on page 2, in frame 1. The two
// special stages have a page each and must be tested first, as the formula knows nothing of them.
Place placeOf(int stageNo) {
    if (stageNo == PageLstMC::STAGE_NO) return {FINAL_PAGE, 1};
    if (stageNo == PageCompMC::STAGE_NO) return {SECRET_PAGE, 1};
    return {(stageNo - 1) / SelectScene::ONE_PAGE_MAX + 1, (stageNo - 1) % SelectScene::ONE_PAGE_MAX + 1};
}

rt::Ref<PageBaseMC> makePage(int pageNo) {
    if (pageNo == FINAL_PAGE) return rt::make<PageLstMC>();
    if (pageNo == SECRET_PAGE) return rt::make<PageCompMC>();
    return rt::make<PageMC>();
}

}  // namespace

SelectScene::SelectScene() : BaseScene("SelectScene"), footerMC(adopt<FooterMC>("footerMC")) {}

// The start

void SelectScene::_start() {
    BaseScene::_start();
    McUtil::disableTap(child("tapArea"));
    showStickerCount(*headerMC->child("compMC"));
    buildPages();
    setUpButtons();
    // Needs the pages from buildPages() and the row of dots from setUpButtons().
    openLastPlayedPage();

    main.soundMaster->stopSEAll();
    main.pro->playMainBgm();

    // Added again after the pages, so that both bars lie above them.
    addChild(footerMC);
    addChild(headerMC);
    const corvale::DisplayInfo& display = corvale::Device::display();
    headerMC->setY(headerMC->y() - display.adjustTop() / 2);
    footerMC->setY(footerMC->y() + display.adjustBottom() / 2);

    main.adManager->showFooter();
    main.adManager->setHouchiOn(true);
    main.adManager->setChudanFukkiOn(true);
    // Otherwise the next GameScene would start as a retry, without the card.
    main.pro->setRetryFlg(0);
    main.pro->GameStepFlg = 0;
}

void SelectScene::buildPages() {
    for (int number = 1; number <= PAGE_MAX; ++number) {
        const auto built = PAGE_ARR.emplace_back(makePage(number));
        built->setName("page" + std::to_string(number));
        addChild(built);
        built->setWaku(number);
    }
    // Read before the loop below puts the pages away: openLastPlayedPage() and startTurn() bring a
    // page back to this place.
    defaultPageX = page(1).x();
    defaultPageY = page(1).y();
    for (const auto& built : PAGE_ARR) putAway(*built);
}

void SelectScene::setUpButtons() {
    footerMC->setPageDot(PAGE_MAX, [this](const rt::PointerEvent& event) {
        // Kept until the scene is idle, unlike btnFlg, which play_loop() empties in each frame.
        if (stepStat == STEP_ALL_CLEAR) pageJumpFlg = main.myClickManager->getKey(event);
    });

    const auto add = [this](rt::Clip& button, std::function<void()> act) {
        const auto onRelease = [this, act = std::move(act)](auto&) {
            if (stepStat == STEP_ALL_CLEAR) act();
        };
        main.buttonManager->addEventListenerDownUp(button, onRelease, ButtonManager::PRESS_SCALE);
    };
    add(*footerMC->leftBtn, [this] { onArrow(TURN_LEFT); });
    add(*footerMC->rightBtn, [this] { onArrow(TURN_RIGHT); });
    add(*headerMC->child("seriesBtn"), [this] { btnFlg = SERIES; });
    // The wall's frame is a large picture: the press paints it ahead of the release that opens the wall.
    seriesPressed = headerMC->child("seriesBtn")->pressed.subscribe([this](const rt::PointerEvent&) {
        if (stepStat == STEP_ALL_CLEAR) main.adManager->paintJishaWallAhead();
    });
    add(*headerMC->child("stickerBtn"), [this] { btnFlg = STICKER_BOOK; });
    add(*headerMC->child("titleButton"), [this] { btnFlg = TITLE; });
}

/// With that stage selected, so that one tap enters it.
void SelectScene::openLastPlayedPage() {
    const Place last = placeOf(main.pro->getLastStageNo());
    pageNo = last.pageNo;
    footerMC->dotAnimEnd(1);
    footerMC->dotAnimStart(pageNo);

    PageBaseMC& shown = page(pageNo);
    shown.wakuSelectAnim(last.wakuNo);
    shown.setPosition(defaultPageX, defaultPageY);
    shown.show();
    shown.animEnd();
    rt::player().showSoon(shown);
    paintPromptsAhead();
    shown.wakuAnimSet(PageBaseMC::ANIM_OPEN);

    showArrowsOfPage();
    const bool isEndingDue = main.pro->getStageState(PageLstMC::STAGE_NO) == Tables::STEP_CLEAR_TAIKI;
    // The final page has its ending still to play, so the player must not turn away;
    // handPageToPlayer() shows the arrows again on that page.
    if (isEndingDue) showArrows(false, false);
}

void SelectScene::showArrows(bool left, bool right) {
    footerMC->leftBtn->setVisible(left);
    footerMC->rightBtn->setVisible(right);
}

// Every frame

void SelectScene::play_loop() {
    if (clickCooldown > 0) --clickCooldown;
    if (completePop) completePop->_loop();

    page(pageNo)._loop();
    if (page(pageNo).touchNo > 0) enterStage(page(pageNo).touchNo);
    runEntryStep();
    if (moveFlg > 0 && stepStat == STEP_ALL_CLEAR) advanceTurn();

    // Emptied in each frame, so a press that finds the scene not idle is dropped.
    const int button = std::exchange(btnFlg, NONE);
    if (isIdle()) serveControls(button);
    main.pro->_loop();
}

void SelectScene::enterStage(int stageNo) {
    // GameScene reads this flag to hold back the skip button on a first visit, then sets it to 0.
    if (main.pro->getStageState(stageNo) == Tables::STEP_NEW) main.pro->setNewStageFlg(1);
    main.pro->setStageSelectNo(stageNo);
    main.sceneController->toScene(SceneClass::GameScene);
}

void SelectScene::runEntryStep() {
    PageBaseMC& shown = page(pageNo);
    const int halfSecond = main.fps / 2;
    switch (stepStat) {
        case STEP_CLEAR_CHECK:
            // Only a stamp resets the count, so this wait falls before the first page alone.
            if (++stepDelay < halfSecond) break;
            stepStat = shown.clearTaikiCheck() ? STEP_CLEAR_TAIKI : STEP_KAIHO_CHECK;
            if (stepStat == STEP_CLEAR_TAIKI) stepDelay = 0;
            break;
        case STEP_CLEAR_TAIKI:
            shown._loop();
            if (shown.selectSceneClearTaikiFlg > 0) break;
            // The wait after the stamp: at 30 frames a second, 15 frames, or 30 on SECRET_PAGE. It
            // leaves the count at half a second or more, so the next page's first check passes
            // without a wait.
            if (++stepDelay >= (pageNo == SECRET_PAGE ? main.fps : halfSecond)) stepStat = STEP_KAIHO_CHECK;
            break;
        case STEP_KAIHO_CHECK:
            stepStat = shown.kaihoTaikiCheck() ? STEP_KAIHO_TAIKI : STEP_POP_CHECK;
            if (stepStat == STEP_KAIHO_TAIKI) {
                lockFooter();
                // The unlocks have told what they will show, which replaces what was told before.
                paintPromptsAhead();
            }
            break;
        case STEP_KAIHO_TAIKI:
            shown._loop();
            if (shown.selectSceneKaihoTaikiFlg == 0) stepStat = STEP_POP_CHECK;
            break;
        case STEP_POP_CHECK:
            handPageToPlayer();
            checkOpenPops();
            stepStat = STEP_ALL_CLEAR;
            break;
        case STEP_ALL_CLEAR: break;
    }
}

void SelectScene::lockFooter() {
    // The arrows are saved only on the first call; a second one would save them as hidden, and
    // handPageToPlayer() would then bring back nothing.
    if (std::exchange(visibleFlg, true)) return;
    wasLeftShown = footerMC->leftBtn->visible();
    wasRightShown = footerMC->rightBtn->visible();
    showArrows(false, false);
    McUtil::disableTap(footerMC);
}

void SelectScene::handPageToPlayer() {
    McUtil::enableTap(page(pageNo));
    page(pageNo).animEnd();
    if (std::exchange(visibleFlg, false)) {
        showArrows(wasLeftShown, wasRightShown);
        McUtil::enableTap(footerMC);
    }
    // SECRET_PAGE follows the final one, so both directions are open; this also undoes the hiding
    // in openLastPlayedPage().
    if (pageNo == FINAL_PAGE) showArrows(true, true);
}

void SelectScene::serveControls(int button) {
    stageNameCheck();
    // Comes before the dot, so a queued arrow wins: its turn sets moveFlg, and the dot is then
    // dropped.
    serveTurnQueue();
    const int dot = std::exchange(pageJumpFlg, 0);
    if (dot > 0 && dot != pageNo && moveFlg == 0) startTurn(dot);

    if (button == SERIES) main.adManager->showJishaWall();
    if (button == STICKER_BOOK) main.sceneController->toScene(SceneClass::StickerScene);
    if (button == TITLE) main.sceneController->toScene(SceneClass::TitleScene);

    if (reviewPop) reviewPop->_loop();
    if (secretYudoPop) secretYudoPop->_loop();
}

/// A selection on one page ends those on all the others.
void SelectScene::stageNameCheck() {
    const auto touched = std::ranges::find_if(PAGE_ARR, [](const auto& one) { return one->touchUpFlg > 0; });
    if (touched == PAGE_ARR.end()) return;
    (*touched)->touchUpFlg = 0;
    for (const auto& other : PAGE_ARR) {
        if (other != *touched) other->wakuAllStop();
    }
}

bool SelectScene::isBusy() const {
    const auto isMoving = [](const auto& pop) { return pop && pop->isBusy(); };
    return !isIdle() || ringBuffer[reedcurrent] != NO_TURN || pageJumpFlg > 0 || btnFlg != NONE ||
           isMoving(completePop) || isMoving(secretYudoPop) || isMoving(reviewPop);
}

// Page turns: the old page's frames close, then the new page's open

void SelectScene::onArrow(Turn turn) {
    if (clickCooldown > 0) return;
    // play_loop() counts this down first: after a press, the next tick gives 1 and the one after
    // it 0, when the arrows answer again.
    clickCooldown = ARROW_COOLDOWN_TICKS;
    addPageMove(turn);
}

void SelectScene::addPageMove(Turn turn) {
    const int next = addBufferCrrent(addcurrent);
    // One slot is left free, since equal indexes have to mean an empty ring. A ring of four slots
    // would hold three turns, and a fourth press would be dropped.
    if (next == reedcurrent) return;
    ringBuffer[addcurrent] = turn;
    addcurrent = next;
}

void SelectScene::serveTurnQueue() {
    const Turn turn = std::exchange(ringBuffer[reedcurrent], NO_TURN);
    if (turn == NO_TURN) return;
    reedcurrent = addBufferCrrent(reedcurrent);
    // The turn has been taken out even if it leads nowhere: left on page 1 gives 0, and nothing
    // starts. pageNo is read only now, so two queued rights from page 1 lead to 2 and then to 3.
    const int newPageNo = pageNo + (turn == TURN_LEFT ? -1 : 1);
    if (newPageNo >= 1 && newPageNo <= PAGE_MAX) startTurn(newPageNo);
}

void SelectScene::startTurn(int newPageNo) {
    // From here on pageNo is the page that comes in, and moveFlgOld the one that leaves. A moveFlg
    // above 0 marks the turn as running.
    moveFlgOld = std::exchange(pageNo, newPageNo);
    moveFlg = newPageNo;
    footerMC->dotAnimEnd(moveFlgOld);
    footerMC->dotAnimStart(moveFlg);
    showArrowsOfPage();

    PageBaseMC& oldPage = page(moveFlgOld);
    PageBaseMC& newPage = page(moveFlg);
    // handPageToPlayer() gives the taps back, to the new page alone.
    McUtil::disableTapAll({oldPage, newPage});
    // It waits in place but unseen until advanceTurn() finds the old page closed.
    newPage.hide();
    newPage.setPosition(defaultPageX, defaultPageY);
    newPage.animEnd();
    // Its cards grow in once the old ones have gone, and their pictures are dear to paint.
    rt::player().showSoon(newPage);
    paintPromptsAhead();
    oldPage.wakuAnimSet(PageBaseMC::ANIM_CLOSE);
}

void SelectScene::advanceTurn() {
    PageBaseMC& oldPage = page(moveFlgOld);
    PageBaseMC& newPage = page(moveFlg);
    oldPage._loop();
    newPage._loop();
    // This must be met only once in a turn, since each pass starts the opening of the new page
    // again.
    if (oldPage.getAnimStat() == PageBaseMC::ANIM_FINISHED) {
        putAway(oldPage);
        oldPage.animEnd();
        newPage.show();
        newPage.wakuAnimSet(PageBaseMC::ANIM_OPEN);
    }
    if (newPage.getAnimStat() == PageBaseMC::ANIM_FINISHED) {
        newPage.animEnd();
        moveFlg = moveFlgOld = 0;
        stepStat = STEP_CLEAR_CHECK;
    }
}

// The prompts

/// Opens the first prompt that is due. Each runs the check again when it has closed.
std::vector<SelectScene::Prompt> SelectScene::duePrompts() const {
    // Only makes the list and opens nothing, so paintPromptsAhead() can use it too. At most two
    // prompts are due: Complete first, then either SecretYudo or Review. Once this scene has made
    // a secretYudoPop, Review is held back until the scene ends.
    const Pro& pro = *main.pro;
    std::vector<Prompt> due;
    if (pro.completeFlg == 0 && pro.checkStickerComp()) due.push_back(Prompt::Complete);
    // The lead-in asks the review question itself.
    if (pro.getStickerYudoTiming() != Pro::YUDO_NONE) {
        due.push_back(Prompt::SecretYudo);
    } else if (!secretYudoPop && main.adManager->sinsaCheck() && pro.getReviewTiming()) {
        due.push_back(Prompt::Review);
    }
    return due;
}

void SelectScene::checkOpenPops() {
    for (const Prompt prompt : duePrompts()) {
        // The list was made before the loop. Once Complete has opened, the next round ends here,
        // and the callback set in openPrompt() runs the whole check again.
        if (completePop && completePop->visible()) return;
        switch (prompt) {
            case Prompt::Complete:
                // Comes before the opening, as the check runs again at the closing and must not
                // find Complete still due.
                main.pro->finishCompletePop();
                openPrompt(completePop);
                break;
            case Prompt::SecretYudo: openPrompt(secretYudoPop); break;
            case Prompt::Review: openPrompt(reviewPop); break;
        }
    }
}

/// The prompts that are due open as the page settles, with their first frames over most of the screen; they
/// are painted ahead while it opens. What a prompt shows is set by its code only as it opens, so a plain copy
/// of its art stands in, with all its panels: it shares their drawings, and is gone by the end of the tick.
void SelectScene::paintPromptsAhead() {
    for (const Prompt prompt : duePrompts()) {
        const auto stand = addNew<rt::Clip>(prompt == Prompt::Complete     ? "CompletePop"
                                            : prompt == Prompt::SecretYudo ? "SecretYudoPop"
                                                                           : "ReviewPop");
        // As it opens, and at rest.
        for (const int frame : {stand->frameOf("POP_OPEN") + 1, stand->frameOf("POP_CLOSE") - 1}) {
            stand->gotoAndStop(frame);
            rt::player().showSoon(*stand);
        }
        stand->removeFromParent();
    }
}

template <class Pop>
void SelectScene::openPrompt(rt::Ref<Pop>& pop) {
    // Made on first use and kept until _delete(); a later opening uses the same object.
    if (!pop) pop = rt::make<Pop>();
    pop->_open();
    // Added at each opening, so that it lies above the pages and both bars.
    addChild(pop);
    pop->setCallBackFunction([this] { checkOpenPops(); });
    // The page goes unseen under the prompt, and its close-ups are dear to paint again when it closes: they are
    // kept meanwhile, with what the prompts still have to show.
    rt::player().showSoon(page(pageNo));
    paintPromptsAhead();
}

// The end

void SelectScene::_delete() {
    main.buttonManager->removeEventListenerAll(*this);
    // This subscription was made on the clip itself, not through buttonManager, so it has to be
    // ended on its own.
    seriesPressed.reset();
    for (const auto& oldPage : std::exchange(PAGE_ARR, {})) oldPage->_remove();
    footerMC->_remove();
    if (reviewPop) std::exchange(reviewPop, nullptr)->_remove();
    if (secretYudoPop) std::exchange(secretYudoPop, nullptr)->_remove();
    if (completePop) std::exchange(completePop, nullptr)->_remove();
    BaseScene::_delete();
}

}  // namespace game
