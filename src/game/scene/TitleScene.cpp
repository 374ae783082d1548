/*
 * Chooses the title picture from the player's progress and turns taps into popups or scene
 * changes. Several buttons latch a code in btnFlg, which play_loop takes and serves at the next
 * tick, while the contact and picture buttons act within their callbacks. Starting goes through
 * the terms gate, and only an agreement that arrives while the title is still current starts the
 * game. The tutorial flag decides much of the rest: while it is set, the side buttons are hidden,
 * the main music is not started here and the start leads straight to the tutorial stage.
 */
#include "game/scene/TitleScene.h"

#include "corvale/utility/Device.h"
#include "corvale/utility/McUtil.h"
#include "corvale/utility/Random.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/legal/TermsGate.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/pop/CompletePop.h"
#include "game/pop/LineAtPop.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/SceneController.h"
#include "game/system/SysUtil.h"

namespace game {

using corvale::McUtil;

namespace {

// The parts of all four pictures. hidePictures clears the stage by this list, so a clip left out
// of it would stay on screen when the picture changes. Their taps are disabled in _start, which
// keeps them from catching those meant for the buttons.
constexpr std::array PICTURE_CLIPS{
    "haikei", "haikei_tutorial", "haikei_special",    "light",        "ojo_tutorial",     "specialImage",
    "ojo",    "kurofuku",        "kurofuku_complete", "ojo_complete", "kirakira_complete"};
constexpr int CAST_START_FRAME = 5;
// The poses are frames of the "character" clip, counted from 1.
constexpr int BUTLER_POSES = 4;
constexpr double TUTORIAL_BACKDROP_ALPHA = 0.75;
constexpr int TUTORIAL_STAGE_NO = 1;
constexpr int WITHOUT_TITLE_BUTTON = 1;

}  // namespace

void TitleScene::_start() {
    BaseScene::_start();
    McUtil::disableTap(child("tapArea"));
    for (const char* name : PICTURE_CLIPS) McUtil::disableTap(child(name));
    setUpButtons();

    if (main.pro->getTutorialFlg()) {
        showTutorialPicture();
    } else {
        main.pro->playMainBgm();
        updateTitleImage();
    }

    main.adManager->setHouchiOn(false);
    main.adManager->setChudanFukkiOn(false);
    main.adManager->showJishaZengamen();
}

void TitleScene::setUpButtons() {
    ButtonManager& buttons = *main.buttonManager;
    const auto onStartBtn = [this](auto&) { btnFlg = START; };
    const auto onContactButton = [](auto&) { SysUtil::openContact(); };
    main.myClickManager->addEventListener(*child("startBtn"), onStartBtn);
    buttons.addLatchButton(*child("lineBtn"), btnFlg, FRIEND);
    buttons.addLatchButton(*child("privacyBtn"), btnFlg, PRIVACY);
    // The certificate brings its own sound.
    buttons.addLatchButton(*child("completeBtn"), btnFlg, CERTIFICATE, "");
    buttons.addEventListenerDownUp(*child("contactButton"), onContactButton, ButtonManager::PRESS_SCALE);
    buttons.addEventListenerDownUp(
        *child("selectImageBtn"), [this](auto&) { onSelectImageButton(); }, ButtonManager::PRESS_SCALE);

    const bool isPastTutorial = !main.pro->getTutorialFlg();
    for (const char* name : {"privacyBtn", "contactButton", "lineBtn"}) {
        // The shift is added to the present position, so this may run only once per start of the
        // scene; a second run would move the buttons further.
        child(name)->setY(child(name)->y() + corvale::Device::display().adjustBottom());
        child(name)->setVisible(isPastTutorial);
    }
    child("selectImageBtn")->setVisible(isPastTutorial);
    // Needs both conditions: the tutorial is over and the sticker collection is complete.
    child("completeBtn")->setVisible(isPastTutorial && main.pro->checkStickerComp());

    hideDebugButtons({"testAllClearBtn", "testLastStageBtn", "testTutorialBtn", "testCmBtn"});
}

// Comes before each picture is shown: the pictures share clips such as "haikei", and each method
// then shows just the ones it needs.
void TitleScene::hidePictures() {
    for (const char* name : PICTURE_CLIPS) child(name)->hide();
    for (const char* name : {"ojo_tutorial", "kirakira_complete"}) McUtil::stopAllClips(child(name));
    for (const char* name : {"ojo", "ojo_complete", "kurofuku", "kurofuku_complete", "specialImage"}) {
        child(name)->stop();
    }
}

void TitleScene::showTutorialPicture() {
    hidePictures();
    for (const char* name : {"haikei", "haikei_tutorial", "ojo_tutorial"}) child(name)->show();
    child("haikei")->setAlpha(TUTORIAL_BACKDROP_ALPHA);
    McUtil::playAllClips(child("ojo_tutorial"));
}

void TitleScene::updateTitleImage() {
    hidePictures();
    // The player's choice comes first, so the special picture also replaces the one for a complete
    // collection.
    if (main.pro->selectedTitleMode > 0) {
        for (const char* name : {"haikei_special", "specialImage"}) child(name)->show();
        child("specialImage")->gotoAndPlay(1);
    } else if (main.pro->checkStickerComp()) {
        showCast("ojo_complete", "kurofuku_complete");
        for (const char* name : {"light", "kirakira_complete"}) child(name)->show();
        McUtil::playAllClips(child("kirakira_complete"));
    } else {
        showCast("ojo", "kurofuku");
    }
}

void TitleScene::showCast(const char* lady, const char* butlers) {
    child("haikei")->show();
    // Both figures start on the same frame, whichever pair is shown.
    for (const char* name : {lady, butlers}) {
        child(name)->show();
        child(name)->gotoAndPlay(CAST_START_FRAME);
    }
}

void TitleScene::onSelectImageButton() {
    // Works as a switch: any mode above 0 goes back to 0, and 0 becomes 1. The picture follows at
    // once, and the choice is then saved.
    main.pro->selectedTitleMode = main.pro->selectedTitleMode > 0 ? 0 : 1;
    updateTitleImage();
    main.pro->save();
}

void TitleScene::play_loop() {
    // The latch is cleared before the button is served, so a tap is acted on once.
    serveButton(std::exchange(btnFlg, NONE));
    changeButlerPose();
    if (lineAtPop) lineAtPop->_loop();
    if (trophypop) trophypop->_loop();
}

void TitleScene::serveButton(int button) {
    switch (button) {
        case START:
            // The answer comes through a guard, which drops it once _remove has revoked onScreen.
            // A refusal changes nothing, and the player can press start again.
            return main.termsGate->checkTermsAgreement(onScreen.guard([this](bool agreed) {
                if (agreed) startGame();
            }));
        case FRIEND:
            // Made on demand and kept, so later taps reopen the same popup.
            if (!lineAtPop) lineAtPop = addNew<LineAtPop>();
            return lineAtPop->_open();
        case PRIVACY: return SysUtil::openPrivacyPolicy();
        case CERTIFICATE:
            if (!trophypop) trophypop = addNew<CompletePop>(WITHOUT_TITLE_BUTTON);
            return trophypop->_open();
        default: return;
    }
}

/// The sounds come after the scene change, which may stop all effects.
void TitleScene::startGame() {
    // Keeps a second tap from asking for another scene change while this one is under way.
    McUtil::disableTap(child("startBtn"));
    if (main.pro->getTutorialFlg()) {
        // The stage number is set before the game scene is asked for.
        main.pro->setStageSelectNo(TUTORIAL_STAGE_NO);
        main.sceneController->toScene(SceneClass::GameScene);
        main.soundMaster->playSE("SE_PA");
    } else {
        main.pro->skipFlg = 0;
        main.sceneController->toScene(SceneClass::SelectScene);
        main.soundMaster->playSE("SE_STAGE_IN");
    }
}

void TitleScene::changeButlerPose() {
    for (const char* name : {"kurofuku", "kurofuku_complete"}) {
        const auto butlers = child(name);
        // The pose changes only on the last frame of the visible pair, so a figure never switches
        // in the middle of its movement. The draw is random, and a pose may come twice running.
        if (butlers->visible() && butlers->isOnLastFrame()) {
            butlers->child("character")->gotoAndStop(corvale::Random::range(1, BUTLER_POSES));
        }
    }
}

bool TitleScene::isBusy() const {
    return btnFlg != NONE || (lineAtPop && lineAtPop->isBusy()) || (trophypop && trophypop->isBusy());
}

void TitleScene::_remove() {
    // Revoked before the base class takes the scene down, so a late answer from the terms popup
    // cannot start the game from a title that has been left.
    onScreen.revoke();
    BaseScene::_remove();
    if (!main.pro->getTutorialFlg()) main.soundMaster->stopSEAll();
}

void TitleScene::_delete() {
    // The member is null before the popup is removed, so isBusy and play_loop no longer reach it.
    if (lineAtPop) std::exchange(lineAtPop, nullptr)->_remove();
    if (trophypop) std::exchange(trophypop, nullptr)->_remove();
    BaseScene::_delete();
}

}  // namespace game
