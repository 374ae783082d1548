/*
 * Runs the sticker book on latched requests that a loop consumes once per tick. Button, dot and
 * popup callbacks mostly just store a number; play_loop moves the popups on first, then serves
 * either a running slide, a tapped sticker or the latched buttons. A request made during a slide
 * therefore keeps until the slide is over. buildPages has to run before anything that asks for
 * listMax() or page(), since both read PAGE_ARR. The page in view is mirrored in
 * main.pro->lastStickerPage, from which the next _start resumes.
 */
#include "game/scene/StickerScene.h"

#include <algorithm>

#include "corvale/utility/Device.h"
#include "corvale/utility/DisplayInfo.h"
#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/common/Parking.h"
#include "game/lib/Pro.h"
#include "game/mc/FooterMC.h"
#include "game/mc/sticker/StickerCounter.h"
#include "game/mc/sticker/StickerListMC.h"
#include "game/pop/CompletePop.h"
#include "game/pop/SharePop.h"
#include "game/pop/StickerPop.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/SceneController.h"

namespace game {

using corvale::McUtil;

namespace {
constexpr double defaultPageX = StickerListMC::REST.x;
constexpr double TURN_DISTANCE = 760;
constexpr double JUMP_BACK_DISTANCE = 640;
constexpr double SLIDE_SECONDS = 0.5;
}  // namespace

StickerScene::StickerScene()
    : BaseScene("StickerScene"),
      footer(adopt<FooterMC>("_footerMC")),
      stickerPop(adopt<StickerPop>("_stickerPop")),
      sharePop(adopt<SharePop>("_sharePop")) {
    stickerPop->hide();
    sharePop->hide();
    fitToScreen();
}

void StickerScene::fitToScreen() {
    const auto& display = corvale::Device::display();
    for (const auto& part : {child("header"), child("_backBtn")}) part->setY(part->y() - display.adjustTop());
    footer->setY(footer->y() + display.adjustBottom());
}

void StickerScene::_start() {
    BaseScene::_start();
    stickerPop->setStickerArr();
    main.buttonManager->addLatchButton(*footer->leftBtn, pageMoveFlg, LEFT);
    main.buttonManager->addLatchButton(*footer->rightBtn, pageMoveFlg, RIGHT);
    main.buttonManager->addLatchButton(*child("_backBtn"), pageMoveFlg, BACK);
    McUtil::disableTap(child("_compMC"));
    showStickerCount(*child("_compMC"));
    buildPages();
    const auto onPageDot = [this](auto& event) { pageJumpFlg = main.myClickManager->getKey(event); };
    footer->setStickerPageDot(listMax(), onPageDot);
    // Added again after the pages, so that the footer and the popups lie above them.
    addChild(footer);
    addChild(stickerPop);
    addChild(sharePop);
    main.adManager->showFooter();

    pageNo = main.pro->lastStickerPage;
    showArrows();
    offerCertificate();
}

void StickerScene::buildPages() {
    // The sample serves only to tell how many stickers fit on a page, and is gone before the real
    // pages are made.
    const auto sample = adopt<StickerListMC>("_dummyStickerListMC");
    oneListStickerMax = sample->oneListStickerMax();
    sample->_remove();
    sample->removeFromParent();

    // Rounds up: with 12 to a page and 30 stickers the loop runs at 0, 12 and 24 and stops at 36,
    // which makes three pages. The capacity must be above 0, or the loop would not end.
    while (listMax() * oneListStickerMax < main.pro->getStickerMAX()) {
        PAGE_ARR.push_back(addNew<StickerListMC>());
        // Taken after the push, so listMax() is the new page's own number, counted from 1.
        PAGE_ARR.back()->setFirstStat(listMax());
    }
    page(listMax()).listEnd();
}

/// The certificate is to be had here once the stage select has presented it; a lure stands in until then.
void StickerScene::offerCertificate() {
    const auto lure = child("yuudoutext");
    const auto button = child("syouzyou");
    const bool isPresented = main.pro->completeFlg == 1;
    lure->setVisible(!isPresented);
    button->setVisible(isPresented);
    if (!isPresented) return lure->gotoAndPlay(2);

    lure->stop();
    main.buttonManager->addEventListenerDownUp(
        *button, [this](auto&) { onsyouzyou(); }, ButtonManager::PRESS_SCALE);
    main.buttonManager->changeSoundEfect(*button, "");
}

void StickerScene::onsyouzyou() {
    // Made at the first press and reused from then on.
    if (!trophyPop) trophyPop = rt::make<CompletePop>();
    trophyPop->_open();
    addChild(trophyPop);
}

void StickerScene::play_loop() {
    pumpPopups();
    if (moveFlg > 0) return stepSlide();
    // The exchange clears the request, so one tap opens the viewer once. The buttons stay latched
    // until the next tick.
    if (const int tapped = std::exchange(page(pageNo).stickerPopCallFlg, 0)) return stickerPop->_open(tapped);
    serveButtons();
    main.pro->_loop();
}

void StickerScene::pumpPopups() {
    if (trophyPop) trophyPop->_loop();
    stickerPop->_loop();
    sharePop->_loop();

    if (const int shared = std::exchange(stickerPop->openShareFlg, 0)) {
        // The share popup brings its own cross; the viewer's would stand beside it.
        const auto viewersClose = stickerPop->child("_dialogMC._closeHitAreaMC");
        viewersClose->hide();
        sharePop->setCallBackFunction([viewersClose] { viewersClose->show(); });
        sharePop->_open();
        sharePop->setSticker(shared);
    }
    // The book follows the viewer, which has to wait for it.
    if (const int viewed = std::exchange(stickerPop->moveNo, 0)) {
        // With 12 to a page, sticker 12 gives 11 / 12 + 1 = 1 and sticker 13 gives 2. The cap
        // keeps a number beyond the last page on that page.
        const int viewedPageNo = std::min((viewed - 1) / oneListStickerMax + 1, listMax());
        if (viewedPageNo == pageNo) return;
        pageJumpFlg = viewedPageNo;
        stickerPop->setPointerChildren(false);  // Deaf, but still shielding the book's own buttons.
    }
}

void StickerScene::serveButtons() {
    // Both latches are emptied even if nothing comes of them, so a left press on page 1 is dropped
    // and not kept for later. An arrow that can turn wins over a dot.
    const int button = std::exchange(pageMoveFlg, 0);
    const int target = std::exchange(pageJumpFlg, 0);
    if (button == BACK) main.sceneController->toScene(SceneClass::SelectScene);

    if (button == LEFT && pageNo > 1) {
        startSlide(pageNo - 1, -TURN_DISTANCE);
    } else if (button == RIGHT && pageNo < listMax()) {
        startSlide(pageNo + 1, TURN_DISTANCE);
    } else if (target > 0 && target != pageNo) {
        // A jump is a single slide however many pages lie between.
        startSlide(target, target > pageNo ? TURN_DISTANCE : -JUMP_BACK_DISTANCE);
    }
}

void StickerScene::startSlide(int newPageNo, double distance) {
    moveFlgOld = pageNo;
    // pageNo names the new page from the first tick of the slide; a moveFlg above 0 is what marks
    // the slide as running.
    moveFlg = main.pro->lastStickerPage = pageNo = newPageNo;
    footer->dotAnimEnd(moveFlgOld);
    footer->dotAnimStart(moveFlg);
    showArrows();

    page(moveFlg).show();
    page(moveFlg).setX(defaultPageX + distance);
    // At 60 ticks a second the slide has 30 ticks, so 760 gives about 25.3 per tick. A negative
    // distance gives a negative speed, which moves the pages to the right.
    moveSpeedX = distance / (main.fps * SLIDE_SECONDS);
    McUtil::disableTapAll({page(moveFlg), page(moveFlgOld)});
}

void StickerScene::stepSlide() {
    StickerListMC& incoming = page(moveFlg);
    StickerListMC& outgoing = page(moveFlgOld);
    incoming.setX(incoming.x() - moveSpeedX);
    outgoing.setX(outgoing.x() - moveSpeedX);
    // The page numbers tell the direction, and the test is strict: a page exactly in place moves
    // one tick more, and is then set back to its place below.
    const bool hasArrived = moveFlg < moveFlgOld ? incoming.x() > defaultPageX : incoming.x() < defaultPageX;
    if (!hasArrived) return;

    incoming.setX(defaultPageX);
    putAway(outgoing);
    moveFlg = moveFlgOld = 0;
    // The viewer is included because pumpPopups deafens it when it asks for another page.
    McUtil::enableTapAll({incoming, outgoing, stickerPop});
}

void StickerScene::showArrows() {
    footer->leftBtn->setVisible(pageNo > 1);
    footer->rightBtn->setVisible(pageNo < listMax());
}

bool StickerScene::isBusy() const {
    // Requests not served yet count as well, so the scene is busy from the tap on and not just
    // from the first tick of the slide.
    return moveFlg > 0 || pageJumpFlg > 0 || pageMoveFlg > 0 || stickerPop->isBusy() || sharePop->isBusy() ||
           (trophyPop && trophyPop->isBusy());
}

void StickerScene::_delete() {
    if (trophyPop) trophyPop->_remove();
    // The member is emptied before the pages are removed, so no removed page can be reached
    // through it.
    for (const auto& each : std::exchange(PAGE_ARR, {})) each->_remove();
    footer->_remove();
    stickerPop->_remove();
    sharePop->_remove();
    BaseScene::_delete();
}

}  // namespace game
