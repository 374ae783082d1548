/*
 * Runs one play of a stage, from building the screen to opening the result. _start() builds the
 * stage, sets up the header and buttons and makes the helpers, which get the stage through
 * StageRun; play_loop() then drives them in a fixed order. Buttons only latch a code in btnFlg,
 * which takeButton() collects and serveButton() or skipOpening() acts on. The ending is noticed
 * through the stage's _step and endTag, and resultDly counts the frames until the result opens.
 */
#include "game/scene/GameScene.h"

#include "corvale/utility/Device.h"
#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/mc/sticker/StickerBox.h"
#include "game/play/CutIn.h"
#include "game/play/GamePopups.h"
#include "game/play/ItemBar.h"
#include "game/play/TileSlider.h"
#include "game/stage/STAGE_BASE.h"
#include "game/stage/StageRegistry.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Scene/SceneController.h"
#include "game/system/SysUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace game {

using corvale::McUtil;

namespace {

constexpr int HEADER_ENTRY_FRAME = 1;
constexpr int HEADER_EXIT_FRAME = 25;
constexpr int RESULT_DELAY_FRAMES = 25;
constexpr std::uint32_t PHOTO_GROUND = 0xFFFFFFFF;

}  // namespace

GameScene::GameScene() : BaseScene("GameScene") {
    for (const char* name : {"stageAreaDummy", "stagePopLayer", "menupopLayer"}) {
        // Of these, stageAreaDummy marks the depth at which _start() puts the stage.
        child(name)->hide();
        McUtil::disableTap(child(name));
    }
    McUtil::disableTap(child("tapArea"));
    hideDebugButtons({"testClearBtn", "testClearWithStickerBtn", "testTitleBtn"});
    for (const char* name : {"leftBtn", "rightBtn", "upBtn", "downBtn", "startBtn", "skipBtn"}) {
        // setUpButtons() shows again those that the stage uses.
        child(name)->hide();
    }
    // These would play from the moment they are built, while the curtain is still closed.
    for (const char* name : {"headerPop", "itemBoxPop", "cutInMC._cutInSetMC"}) child(name)->gotoAndStop(1);
}

// Defaulted here, where the classes behind the unique_ptr members are complete; the header only
// declares them.
GameScene::~GameScene() = default;

rt::Ref<STAGE_BASE> GameScene::buildStage(const std::string& tag) const {
    return makeStage(tag);
}

// The start

void GameScene::_start() {
    BaseScene::_start();
    Pro& pro = *main.pro;
    pro.stickerArrReset();
    pro.resetNewflg();
    const bool isTutorial = pro.getTutorialFlg();
    pro.cameraVisible = !isTutorial;
    showCameraButton();
    isTutorial ? main.soundMaster->stopBGM() : main.adManager->showFooter();

    const int stgNo = pro.getStageSelectNo();
    const std::string stgTag = main.tables->getStageTag(stgNo);
    const bool isRetry = pro.getRetryFlg() > 0;
    stgMC = buildStage(stgTag);
    // The helpers are not made in this case, which is why _delete() tests stgMC.
    if (!stgMC) return main.sceneController->toScene(SceneClass::TitleScene);

    const StageRun run{main, *this, *stgMC, stgMC->quirks, stgNo, stgTag, isRetry};
    const bool withCard = !isTutorial && !isRetry;
    addChildAt(stgMC, childIndex(*child("stageAreaDummy")));
    stgMC->_start();
    // The stage is stopped under the card; play_loop() does not tick it in that time either.
    if (withCard) stgMC->mcAllStop();

    setUpHeader(run);
    setUpButtons(run);
    // Only after setUpButtons(), which reads the flag to hold back the skip button on a first
    // visit.
    pro.setNewStageFlg(0);
    pops = std::make_unique<GamePopups>(run);
    cutIn = std::make_unique<CutIn>(run, withCard);
    items = std::make_unique<ItemBar>(run, *pops);
    tiles = std::make_unique<TileSlider>(run);
    fitSafeArea();
    cutIn->showSoon();

    if (isRetry) startRetryMusic(run);
    SysUtil::sendStageStartEvent(stgNo, pro.checkStageStat(stgNo) >= Tables::STEP_CLEAR_TAIKI);
}

void GameScene::setUpHeader(const StageRun& run) {
    const auto header = headerPop->child("header");
    header->child<rt::TextField>("stgNoText")->setText("ステージ" + std::to_string(run.stgNo));
    header->child<rt::TextField>("stgTitleText")->setText(main.tables->getStageName(run.stgNo));
    header->child("UMB_title")->hide();
    StickerBox(header->child("stickerBox"), run.stgNo);
}

void GameScene::setUpButtons(const StageRun& run) {
    ButtonManager& buttons = *main.buttonManager;
    // The popups that these three open bring their own sound.
    buttons.addLatchButton(*headerPop->child("header._menuBtn"), btnFlg, MENU, "");
    buttons.addLatchButton(*headerPop->child("header._soundBtn"), btnFlg, SOUND, "");
    buttons.addLatchButton(*cameraBtn, btnFlg, CAMERA, "");

    const auto offer = [&](const char* name, Button code) {
        buttons.addLatchButton(*child(name), btnFlg, code);
        child(name)->show();
    };
    const bool isMoveBtn = main.tables->getStageIsMoveBtn(run.stgNo) > 0;
    const bool isStartBtn = main.tables->getStageIsStartBtn(run.stgNo) > 0;
    const bool openingFlg = main.tables->getOpeningFlg(run.stgNo) > 0;
    if (isMoveBtn) {
        offer("rightBtn", RIGHT);
        offer("leftBtn", LEFT);
    }
    if (isStartBtn) setUpStartButton(run);

    // SelectScene sets the flag to 1 for a stage in STEP_NEW, so its first run has no skip button;
    // a retry has no opening to skip.
    const bool hasSeenOpening = !run.isRetry && main.pro->getNewStageFlg() == 0;
    if (openingFlg && hasSeenOpening) {
        offer("skipBtn", SKIP);
        stgMC->setOpSkipBtn(child("skipBtn"));
    }
}

void GameScene::setUpStartButton(const StageRun& run) {
    const StageQuirks& quirks = run.quirks;
    startBtn->gotoAndStop(stgMC->startButtonFrame());
    // y grows downwards, so the lift is subtracted.
    startBtn->setY(startBtn->y() - quirks.startButtonLift);
    main.buttonManager->addLatchButton(*startBtn, btnFlg, START,
                                       quirks.startButtonSilent ? "" : "SE_START_BTN");
    stgMC->setStartBtn(startBtn);
    startBtn->setVisible(!stgMC->getNoStartBtnFlg());
}

void GameScene::fitSafeArea() {
    const auto move = [this](std::initializer_list<const char*> names, double down) {
        // Added to the present position, so a second call would shift everything twice.
        for (const char* name : names) child(name)->setY(child(name)->y() + down);
    };
    const corvale::DisplayInfo& display = corvale::Device::display();
    move({"headerPop", "cameraBtn", "upBtn"}, -display.adjustTop());
    move({"itemBoxPop", "downBtn", "leftBtn", "rightBtn", "startBtn", "skipBtn"}, display.adjustBottom());
}

void GameScene::startRetryMusic(const StageRun& run) {
    using enum StageQuirks::RetryMusic;
    // The quirk counts only when the stage has set setBGMFlag; otherwise the main music plays.
    switch (stgMC->setBGMFlag ? run.quirks.retryMusic : Main) {
        case Own: return main.soundMaster->playBGM("BGM_" + run.stgTag);
        case Main: return main.pro->playMainBgm();
        case None: return main.soundMaster->stopBGM();
    }
}

// Every frame

void GameScene::play_loop() {
    showCameraButton();
    const bool released = items->takeRelease();
    if (!pops->holdsStage()) tiles->advance();
    // Taken before the test for the card, so a press made while the card runs is dropped and does
    // not act later.
    const int button = takeButton();
    tiles->serveArrowRequests();

    cutIn->advance();
    if (cutIn->isRunning()) return main.pro->_loop();
    // Passed once, in the first frame without a running card. In the tutorial the flag is set too,
    // but the header stays out.
    if (!std::exchange(headerUpFlg, true) && !main.pro->getTutorialFlg()) {
        headerPop->gotoAndPlay(HEADER_ENTRY_FRAME);
    }

    if (button == SKIP) return skipOpening();
    serveButton(button);
    items->serve(released);
    // Looks at the stage before it is ticked, so a new endTag or STEP_END counts from the next
    // frame.
    watchEnding();
    tickStage();
    // Again, as tickStage() may have just cleared cameraVisible.
    showCameraButton();
    items->itemLoop(released);

    const bool isSettingOpen = pops->pump();
    if (!isSettingOpen) main.pro->_loop();
}

/// A slide that the stage asks for counts as a press on that arrow, and wins over the player's.
int GameScene::takeButton() {
    int button = std::exchange(btnFlg, NONE);
    if (std::exchange(stgMC->requests.rightMoveFlg, 0) == 1) button = RIGHT;
    // Read last, so left wins when the stage asks for both. Both requests are reset either way.
    if (std::exchange(stgMC->requests.leftMoveFlg, 0) == 1) button = LEFT;
    return button;
}

void GameScene::serveButton(int button) {
    if (button == RIGHT) tiles->slideRight();
    if (button == LEFT) tiles->slideLeft();
    if (button == START && stgMC->goToStartGame()) tiles->hideButtons();

    // The buttons below open popups, which must not cover the result or another popup.
    if (resultDly >= RESULT_DELAY_FRAMES || pops->holdsStage()) return;
    if (button == MENU) pops->openMenu();
    if (button == SOUND) pops->openSettings();
    if (button == CAMERA) takePhoto();
}

void GameScene::takePhoto() {
    // The stage's own offset is added, so that the picture matches its place on the screen.
    const auto shift = rt::Matrix::translation(stgMC->x(), stgMC->y());
    auto photo = rt::capture(*stgMC, Main::stageWidth, Main::stageHeight, shift, PHOTO_GROUND);
    if (stgMC->getNoStartBtnFlg()) startBtn->hide();
    pops->openCamera(std::move(photo), tiles->tile());
}

/// A retry starts without the opening.
void GameScene::skipOpening() {
    main.pro->skipFlg = 1;
    // With this set, the next _start() counts as a retry: no card, and no skip button again.
    main.pro->setRetryFlg(1);
    main.sceneController->toScene(SceneClass::GameScene);
    main.soundMaster->stopSEAll();
}

void GameScene::showCameraButton() {
    cameraBtn->setVisible(main.pro->cameraVisible);
}

void GameScene::watchEnding() {
    // The step is tested first, or the exchange would set the flag in the first frame and the
    // header would never leave.
    if (stgMC->_step == STAGE_BASE::STEP_END && !std::exchange(headerDownFlg, true)) {
        // In the tutorial the header was not played in and still stands on frame 1, so there is
        // nothing to play out.
        const bool isHeaderIn = headerPop->currentFrame() > HEADER_ENTRY_FRAME;
        if (isHeaderIn) headerPop->gotoAndPlay(HEADER_EXIT_FRAME);
        McUtil::disableTap(headerPop);
    }
    // Stops counting at the limit, so the result opens once. The first frame with a tag makes
    // resultDly 1 and saves the score and the ending; the 25th makes it 25 and opens the result.
    if (stgMC->endTag.empty() || resultDly == RESULT_DELAY_FRAMES) return;
    if (++resultDly == 1) {
        main.pro->updateMinigameBestScore(main.pro->currentMinigameScore);
        main.pro->setEndFlg(stgMC->endTag);
    }
    if (resultDly == RESULT_DELAY_FRAMES) pops->openResult();
}

void GameScene::tickStage() {
    stgMC->play_loop();
    tiles->takeTileFromStage();

    const int step = stgMC->_step;
    if (step == STAGE_BASE::STEP_CLEAR || step == STAGE_BASE::STEP_BAD) tiles->hideButtons();
    if (step == STAGE_BASE::STEP_END) main.pro->cameraVisible = false;
}

int GameScene::tileNowNo() const {
    return tiles->tile();
}

bool GameScene::isBusy() const {
    const bool isResultDue = !stgMC->endTag.empty() && resultDly < RESULT_DELAY_FRAMES;
    if (btnFlg != NONE || cutIn->isRunning() || headerPop->isPlaying() || pops->isMoving()) return true;
    // Under a popup these wait for the player.
    return isResultDue || (!pops->holdsStage() && (tiles->isBusy() || items->isBusy()));
}

// The end

void GameScene::_delete() {
    main.buttonManager->removeEventListenerAll(*this);
    // The listeners go in any case; the helpers exist only with a stage.
    if (stgMC) {
        stgMC->_remove();
        items->_remove();
        pops->_remove();
    }
    BaseScene::_delete();
}

}  // namespace game
