/*
 * Starts the platform side of the game and carries it through suspension, resume, restart and
 * exit. `init` prepares the saved data, measures the screen, builds the services and then
 * subscribes to the window's events, which lead to `activate`, `deactivate` and `exit`.
 * `chudanFlg` lets the main part of a suspension or resume run once, while `chudanSystemFlg` marks
 * one that the app began itself. A suspension saves the time at which it began, and the resume
 * reads it to choose between a restart at the title and an interstitial ad.
 */
#include "game/system/MainShori.h"

#include "corvale/app/App.h"
#include "corvale/utility/Device.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Analytics/MyAnalytics.h"
#include "game/system/Analytics/MyFirebase.h"
#include "game/system/Analytics/MyTenjin.h"
#include "game/system/Consent/MyIDFA.h"
#include "game/system/Consent/MyOptIn.h"
#include "game/system/Consent/MyUMP.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Notifications/MyNotifications.h"
#include "game/system/Notifications/MyPushNotifications.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SaveData/Migration.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/Scene/BaseLoading.h"
#include "game/system/Scene/SceneController.h"
#include "game/system/Share/MyShare.h"
#include "runtime/Player.h"
#include "runtime/host/Audio.h"
#include "runtime/host/Clock.h"
#include "runtime/host/System.h"

namespace game {

namespace {

/// A stage of this height has no art for tall screens.
constexpr int SHORT_STAGE_HEIGHT = 960;

// Does not own the instance. The first one constructed sets it and its destructor clears it.
MainShori* first = nullptr;

// The wall clock can be set back by the user, so a later reading may be smaller than an earlier
// one.
std::int64_t nowMs() {
    return rt::host().clock.wallMs();
}

}  // namespace

MainShori* MainShori::instance() {
    return first;
}

// Ignores both arguments and resumes with `fromSystem` true, so it can end a suspension that the
// app began. An instance must exist.
void MainShori::_active(Main&, int) {
    first->activate();
}

void MainShori::_chudan(Main&, int) {
    first->deactivate();
}

MainShori::MainShori() : SystemBaseClass("MainShori"), activeSinceMs(nowMs()) {
    if (!first) first = this;
}

// The values below are static and outlive the object, so a following run would start with the old
// ones. An instance that is not the first leaves them alone.
MainShori::~MainShori() {
    if (first != this) return;
    first = nullptr;
    chudanSystemFlg = kuroobiFlg = USE_FILL_BLACK = false;
    STAGE_WIDTH = STAGE_HEIGHT = originalDisplayWidth = originalDisplayHeight = 0;
    screenScale = screenResolutionX = screenResolutionY = 0;
    airVer.clear();
    vNo.clear();
}

// The order counts: `main` must be set before the steps that use it, and the services must exist
// before the window's events can arrive, since `activate` and `deactivate` call them without a
// null test.
void MainShori::init(const std::string& lang, bool enableDebugLog) {
    main = Main::getInstance();
    isEnabledDebugLog = enableDebugLog;
    prepareStore();
    registerApp();
    keepAwake(true);
    main->fps = rt::player().frameRate();
    measureDisplay();
    buildServices(lang, enableDebugLog);
    listenToWindow();
}

// Migration comes before `INSTALL` is read, so the test for a first run sees the migrated data. A
// stored 0 counts as a first run.
void MainShori::prepareStore() {
    migration = std::make_shared<Migration>(isEnabledDebugLog);
    migration->migrate(main->so->data);
    flushDB();
    const bool isFirstRun = getFromDB(SaveKeys::INSTALL).asInt() == 0;
    if (isFirstRun) setForDB(SaveKeys::EVENT_USER_KUBUN, 1, true);
}

void MainShori::registerApp() {
    corvale::App::setup(rt::player().root(), main->appID, main->appName, main->appPrefix, main->scheme);
    corvale::App::setJishaDomain(main->domain);
    corvale::Device::display().setup(rt::player().root());
    airVer = corvale::App::airVer();
    vNo = corvale::App::ver();
}

// Extends the stage along one axis until it has the screen's proportions, then caps the height and
// derives the scale.
void MainShori::measureDisplay() {
    const rt::DeviceInfo device = rt::host().system.device();
    const bool isDesktop = corvale::Device::isWindows();
    STAGE_WIDTH = device.screenWidth;
    STAGE_HEIGHT = device.screenHeight;
    // The desktop window is letterboxed to the stage, so that is all the screen there is.
    screenResolutionX = isDesktop ? Main::stageWidth : device.screenWidth;
    screenResolutionY = isDesktop ? Main::stageHeight : device.screenHeight;

    // Compares the proportions by cross-multiplying. With a stage of 640 x 960, a screen of 1536 x
    // 2048 gives 1310720 < 1474560, so it is the wider one and the visible width becomes 960 *
    // 1536 / 2048 = 720. A screen of 1170 x 2532 takes the other branch and gets a height of 1385.
    if (screenResolutionY * Main::stageWidth < screenResolutionX * Main::stageHeight) {
        main->displayWidth = static_cast<int>(Main::stageHeight * screenResolutionX / screenResolutionY);
    } else {
        main->displayHeight = static_cast<int>(Main::stageWidth * screenResolutionY / screenResolutionX);
    }
    // Taken before the cap, so that the full visible size stays known.
    originalDisplayWidth = main->displayWidth;
    originalDisplayHeight = main->displayHeight;

    if (main->displayHeight > Main::displayHeightMax) {
        main->displayHeight = Main::displayHeightMax;
        kuroobiFlg = Main::stageHeight == SHORT_STAGE_HEIGHT || USE_FILL_BLACK;
        if (kuroobiFlg) logInfo("init() @ 黒帯を使用します。");
    }
    // Uses the capped height. With a visible size of 640 x 1136 on a screen 1170 pixels wide, the
    // scale is 1170 / 640, about 1.83.
    screenScale = main->displayWidth > main->displayHeight ? screenResolutionY / main->displayHeight
                                                           : screenResolutionX / main->displayWidth;
}

void MainShori::buildServices(const std::string& lang, bool enableDebugLog) {
    main->adManager = std::make_shared<AdManager>(lang, enableDebugLog);

    share = std::make_shared<MyShare>("", "", enableDebugLog);
    pushNotification = std::make_shared<MyPushNotifications>(enableDebugLog);
    pushNotification->initialize();
    notification = std::make_shared<MyNotifications>(enableDebugLog);
    analytics = std::make_shared<MyAnalytics>(enableDebugLog);
    firebase = std::make_shared<MyFirebase>(enableDebugLog);
    tenjin = std::make_shared<MyTenjin>(enableDebugLog);
    tenjin->updatePostbackConversionValue(true);
    idfa = std::make_shared<MyIDFA>(enableDebugLog);
    ump = std::make_shared<MyUMP>(enableDebugLog);
    // Built last, because its callback uses the services above.
    optIn = std::make_shared<MyOptIn>([this] { initAfterOptIn(); }, enableDebugLog);
}

// The handlers pass false, which marks the event as the window's own. The subscriptions are kept
// in a member because the handlers capture `this`.
void MainShori::listenToWindow() {
    rt::Player& player = rt::player();
    windowEvents.push_back(player.activated.subscribe([this] { activate(false); }));
    windowEvents.push_back(player.deactivated.subscribe([this] { deactivate(false); }));
    windowEvents.push_back(player.exiting.subscribe([this] { exit(); }));
}

void MainShori::initAfterOptIn() {
    if (isDisposed) return;  // A late answer may arrive between the exit and the end of the program.
    logInfo("initAfterOptIn() @ オプトイン完了後の初期化処理");
    // Consent is read at the time of the call, so a repeated run passes on the current answers.
    firebase->initialize();
    tenjin->setOptInOut(ump->isConsentObtained());
    main->adManager->setup(idfa->idfa(), ump->canRequestAds());
}

// Does nothing outside iOS. The ambient audio mode is set again at each resume and is not undone
// on suspension.
void MainShori::keepAwake(bool awake) {
    if (!corvale::Device::isIos()) return;
    rt::host().system.setKeepAwake(awake);
    if (awake) rt::host().system.setAmbientAudio(true);
}

// `onDeactivate` runs on each call before disposal, even when the app is suspended already. The
// flag is also set before the test for a repeat, so a call by the app turns a running window
// suspension into one that only `activate(true)` ends.
void MainShori::deactivate(bool fromSystem) {
    if (isDisposed) return;
    onDeactivate();
    if (fromSystem) chudanSystemFlg = true;
    if (main->chudanFlg == 1) return;
    main->chudanFlg = 1;

    keepAwake(false);
    saveSuspension();
    if (main->myClickManager) main->myClickManager->moveTimerStopAll();
    if (main->sceneController) main->sceneController->_chudan();
    if (main->soundMaster) {
        main->soundMaster->chudanBGM(true);
        main->soundMaster->chudanSEAll(true);
    }
    main->adManager->onDeactivate();
    main->adManager->hideAllAds();

    analytics->onDeactivate();
    optIn->onDeactivate();
    tenjin->onDeactivate();
    main->deactivateCallback();

    rt::host().audio.stopAll();
    // Sounds may still be started after the first stop, so each tick stops them again until the
    // resume drops this subscription.
    silencer = rt::player().ticked.subscribe([] { rt::host().audio.stopAll(); });
    // The rate must be read before it is set to 0, since `activate` restores it from `main->fps`.
    main->fps = rt::player().frameRate();
    rt::player().setFrameRate(0);
}

void MainShori::saveSuspension() {
    const std::int64_t now = nowMs();
    // If the clock was set back, the play time is left as it was. Otherwise whole seconds are
    // added: 90500 ms count as 90.
    if (now >= activeSinceMs) {
        setForDB(SaveKeys::PLAY_TIME_SEC,
                 getFromDB(SaveKeys::PLAY_TIME_SEC).asInt64() + (now - activeSinceMs) / 1000);
    }
    // In seconds, as `isRebootDue` expects; written even when the play time is not.
    setForDB(SaveKeys::LAST_LAUNCH, now / 1000);
    saveProgress();
}

/// The app may never run again, and no scene's loop may have come round to the deferred save.
void MainShori::saveProgress() {
    if (main->pro) main->pro->_loop();
    flushDB();
}

// A window activation during a suspension by the app runs `onActivate` and then stops here, for
// instance when the window regains focus while a share sheet is open. The later `activate(true)`
// does the rest.
void MainShori::activate(bool fromSystem) {
    if (isDisposed) return;
    onActivate();
    if (chudanSystemFlg && !fromSystem) return;
    if (main->chudanFlg == 0) return;
    main->chudanFlg = 0;

    keepAwake(true);
    // Dropped before the frame rate comes back, so that no later tick silences the resumed sound.
    silencer.reset();
    rt::player().setFrameRate(main->fps);
    // Starts a new stretch of play time, which leaves the absence out of the sum.
    activeSinceMs = nowMs();
    main->activateCallback();

    optIn->onActivate();
    analytics->onActivate();
    tenjin->onActivate();
    pushNotification->checkAuthStatusUpdate();
    notification->cancelReservedNotifications();
    if (main->soundMaster) {
        main->soundMaster->rePlayBGM(true);
        main->soundMaster->rePlaySEAll(true);
    }
    main->adManager->onActivate();
    if (main->sceneController) main->sceneController->_active();

    if (isRebootDue()) {
        reboot(*main);
        return;
    }
    showResumeInterstitial();
    // Cleared last, because `isRebootDue` and `showResumeInterstitial` both read it to leave out
    // suspensions by the app.
    if (fromSystem) chudanSystemFlg = false;
}

// With `rebootMinutes` at 30, an absence of 1799 s is too short, and from 1800 s on `rebootCheck`
// decides. A stored 0 means that no suspension has been saved.
bool MainShori::isRebootDue() const {
    const std::int64_t suspendedAtSec = getFromDB(SaveKeys::LAST_LAUNCH).asInt64();
    if (chudanSystemFlg || suspendedAtSec == 0) return false;
    const std::int64_t awaySec = nowMs() / 1000 - suspendedAtSec;
    // Widened before the multiplication, so that a large number of minutes cannot overflow an
    // `int`.
    return awaySec >= std::int64_t{main->rebootMinutes} * 60 && main->rebootCheck(awaySec);
}

// The game's callback comes first, while the old scene is still there; ads and sound are stopped
// before the title is entered.
void MainShori::reboot(Main& app) {
    app.rebootCallback();
    chudanSystemFlg = false;
    app.adManager->closeAllAdsAndJisha();
    app.adManager->reset();
    app.soundMaster->stopBGM();
    app.soundMaster->stopSEAll();
    app.sceneController->toScene(app.titleSceneClass);
}

// Shows nothing after a suspension by the app, before the consent steps are complete or while the
// loading screen is up.
void MainShori::showResumeInterstitial() {
    if (chudanSystemFlg || !optIn->optInCompleted() || main->sceneController->loading->isShown()) return;
    AdManager& ads = *main->adManager;
    if (!ads.isEnableInterAd() || !ads.getChudanFukkiOn() || !ads.isReadyInterAdRectan() ||
        ads.isShownJishaZengamen())
        return;
    ads.showInterAdMC(InterAdType::CHUDAN);
    main->sceneController->blackObiDisplay();
}

// Later calls keep the first stored time.
void MainShori::saveFirstPly() {
    if (!main->so->data.has(SaveKeys::FIRST_PLAY_AT)) setForDB(SaveKeys::FIRST_PLAY_AT, nowMs(), true);
}

// Progress is saved before anything is torn down, and the program is asked to end only after the
// services and the game's callback have had their turn.
void MainShori::exit() {
    if (isDisposed) return;
    saveProgress();
    SystemBaseClass::exit();
    notification->dispose();
    Main::getInstance()->exitCallback();
    rt::host().system.requestExit();
}

}  // namespace game
