/*
 * Starts the game, owns its managers and shuts it down again. The constructor claims the static
 * `running` pointer and runs startUp(), which builds the managers in the order of their needs and
 * ends by opening the title scene; dispose() takes them down and frees `running` for another Main.
 * In between, interAdCheckCallback() decides whether a scene change may bring an interstitial,
 * from flags kept in `pro` and times kept by the ad manager. The other callbacks just write log
 * lines.
 */
#include "game/Main.h"

#include <cstdlib>

#include "corvale/Corvale.h"
#include "corvale/app/App.h"
#include "corvale/app/LogViewer.h"
#include "corvale/core/Log.h"
#include "game/ButtonManager.h"
#include "game/Setting.h"
#include "game/SoundDG.h"
#include "game/Tables.h"
#include "game/legal/TermsGate.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/lib/ServerAccess/MyServerAccessManager.h"
#include "game/lib/SoundMaster.h"
#include "game/lib/TapEffect/TapEffectManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/SelectScene.h"
#include "game/scene/StickerScene.h"
#include "game/scene/TitleScene.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/MainShori.h"
#include "game/system/SaveData/MySqlLite.h"
#include "game/system/Scene/SceneController.h"
#include "game/system/Screens/DataIkouPop.h"
#include "game/system/ServerAccess/MyDB.h"
#include "game/system/Text/TextManager.h"
#include "runtime/Player.h"

namespace game {

namespace {

constexpr int CLEARS_BEFORE_INTER_ADS = 3;
constexpr int INTER_AD_INTERVAL_SEC = 120;
constexpr int INTER_AD_INTERVAL_AFTER_CLEAR_SEC = 60;
constexpr int FINAL_STAGE_NO = 31;

// The one active Main, or null. It does not own the object.
Main* running = nullptr;

void logInfo(const std::string& text) {
    corvale::Log::logInfo("Main", text);
}

// For a video, "開始" and the kind "a" this gives "動画インステ開始。 区分: a".
std::string interAdText(bool isVideoAd, const std::string& event, const std::string& kind) {
    return std::string(isVideoAd ? "動画" : "静止") + "インステ" + event + "。 区分: " + kind;
}

}  // namespace

Main* Main::getInstance() {
    return running;
}

// To be called only while a game runs, as it goes through `running`; the same holds for playBGM().
void Main::playSE(const std::string& name) {
    running->soundMaster->playSE(name);
}

void Main::playBGM(const std::string& name) {
    running->soundMaster->playBGM(name);
}

// The settings are read once, here. The app ID arrives as text, and atoi() turns it into 0 when it
// does not begin with a number.
Main::Main()
    : appID(std::atoi(setting::appID.value().c_str())),
      domain(setting::domain.value()),
      IosURL(setting::IosURL.value()),
      AndroidURL(setting::AndroidURL.value()),
      mainShori(std::make_unique<MainShori>()),
      myDB(std::make_shared<MyDB>()) {
    if (running) return;
    // Set before startUp(), so that the objects built there can already reach this one through
    // getInstance().
    running = this;
    try {
        startUp();
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the half-built
        // state has to be taken down here. Otherwise `running` would keep pointing at a dead
        // object.
        dispose();
        throw;
    }
}

Main::~Main() {
    dispose();
}

/// Later steps rely on what earlier ones have built.
void Main::startUp() {
    so = MySqlLite::getLocal(appPrefix);
    // `adManager` must be set by the time this step is over, since setAdOptions() uses it next.
    mainShori->init("ja");
    if (!DEBUG_MODE) corvale::App::shared().logViewer().kill();
    setAdOptions();
    setUpScenes();

    myClickManager = std::make_unique<MyClickManager>();
    tapEffectManager = std::make_unique<TapEffectManager>();
    pro = std::make_unique<Pro>(*this);
    // Needs both `pro`, built just above, and the ad manager.
    if (pro->NOAD_MODE > 0) adManager->enableVideoAdSkipMode();
    setUpSound();
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(*this);
    connectServer();
    loadPlayData();

    // A lenient gate lets the title show soon after the launch.
    sceneController->onetime_set_fps_ok_per(60);
    sceneController->onetime_set_fps_ok_sec(0.1);
    buttonManager = std::make_unique<ButtonManager>(*this);
    tables = std::make_unique<Tables>();
    tables->loadStageData();
    // Comes last, when the managers and tables that a scene may ask for are in place.
    sceneController->toScene(titleSceneClass);
}

void Main::setAdOptions() {
    adManager->useJishaZengamen();
    adManager->useJishaWall("JishaHaikei", "JishaCloseBtn", "JishaTitle");
    // Both callbacks hold a plain `this`, so the ad manager must not call them once this Main is
    // destroyed.
    adManager->useInterAdMC(std::bind_front(&Main::interAdStartCallback, this),
                            std::bind_front(&Main::interAdEndCallback, this));
    adManager->setHouchiOn(true);
    adManager->setChudanFukkiOn(true);
    adManager->setNetworkWatcher(true, titleSceneClass);
}

void Main::setUpScenes() {
    // The controller gets references to this Main and to the ad manager, which is why dispose()
    // drops it ahead of them.
    sceneController = std::make_unique<SceneController>(
        *this, *adManager, [this](auto previous, auto next) { return interAdCheckCallback(previous, next); });
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    sceneController->registScence<TitleScene>(SceneClass::TitleScene);

    sceneController->registScence<GameScene>(SceneClass::GameScene);

    sceneController->registScence<SelectScene>(SceneClass::SelectScene);

    sceneController->registScence<StickerScene>(SceneClass::StickerScene);
}

void Main::setUpSound() {
    soundMaster = std::make_unique<SoundMaster>(*this);
    SoundDG::regist();
    soundMaster->muteSet();
    soundMaster->initMasterVolume();
}

void Main::connectServer() {
    serverAccess = std::make_shared<MyServerAccessManager>();
    termsGate = std::make_shared<TermsGate>();
    corvale::App::shared().setErrorReporter(serverAccess.get());
    serverAccess->appLaunchApiRequest({}, {}, false, false);
}

void Main::loadPlayData() {
    textManager = std::make_unique<TextManager>();
    // The table files are added before startUp() goes on to load the stage data.
    for (const char* file : {Tables::STAGE_FILE, Tables::HINT_FILE, Tables::STICKER_FILE})
        textManager->addFile(file);
    pro->createPlayData();
    // Works on the store that startUp() opened as its first step, so `so` must not be null here.
    myDB->_install(*so);
}

void Main::dispose() {
    // Makes a repeated call harmless: Game and the destructor both end up here. A Main built while
    // another was running also stops at this test and leaves the active game alone.
    if (running != this) return;
    // The screen goes first, and then every manager before those that it was built on.
    sceneController.reset();
    // The managers may still be null when the start failed half-way. reset() accepts that, but
    // this call needs the test.
    if (dataIkouPop) dataIkouPop->dispose();
    tapEffectManager.reset();
    removeChildren();
    buttonManager.reset();
    myClickManager.reset();
    termsGate.reset();
    serverAccess.reset();
    myDB.reset();
    adManager.reset();
    mainShori.reset();
    bitmapDataMaster.reset();
    soundMaster.reset();
    tables.reset();
    textManager.reset();
    pro.reset();
    so.reset();
    corvale::Corvale::reset();
    // Cleared last, so that getInstance() still answers while the managers are being destroyed.
    running = nullptr;
}

bool Main::interAdCheckCallback(std::optional<SceneClass> previousSceneClass, SceneClass nextSceneClass) {
    logInfo("************** interAdCheckCallback ***************");
    logInfo("前回のシーンのクラス:" + std::string(previousSceneClass ? nameOf(*previousSceneClass) : "null"));
    logInfo("次のシーンのクラス:" + std::string(nameOf(nextSceneClass)));

    // The first scene of a run has no predecessor and brings no ad. `skipFlg` is not used up by
    // it.
    if (!previousSceneClass) return false;
    // A one-time pass: it suppresses the ad for a single scene change and then clears itself.
    if (pro->skipFlg == 1) {
        pro->skipFlg = 0;
        return false;
    }
    if (!pro->checkInterConditions(CLEARS_BEFORE_INTER_ADS)) return false;

    using enum SceneClass;
    const SceneClass from = *previousSceneClass;
    const SceneClass to = nextSceneClass;
    // With the next test this leaves, among the registered scenes, the way from GameScene to
    // SelectScene and a change from GameScene or SelectScene to itself.
    if (from == TitleScene || to == TitleScene || from == StickerScene || to == StickerScene) return false;
    if (from == SelectScene && to == GameScene) return false;

    // Going back to the selection straight after clearing the last stage, number 31, stays free of
    // ads.
    const bool justClearedFinalStage = pro->getStageSelectNo() == FINAL_STAGE_NO &&
                                       pro->checkStageStat(FINAL_STAGE_NO) == Tables::STEP_CLEAR_TAIKI;
    if (from == GameScene && to == SelectScene && justClearedFinalStage) return false;
    // Only a change that gets this far uses up the clear flag; an earlier refusal keeps it for a
    // later change.
    return isInterAdDue();
}

bool Main::isInterAdDue() {
    const int sinceInterAd = adManager->getLastInterSec();
    const int sceneChanges = adManager->getLastInterChangeCnt();
    const int sinceRewardVideo = adManager->getLastRewardVideoSec();
    logInfo("前回インステ表示してからのシーンチェンジ数: " + std::to_string(sceneChanges));
    logInfo("前回インステ表示してから経過した秒数: " + std::to_string(sinceInterAd));
    logInfo("前回リワード表示してから経過した秒数: " + std::to_string(sinceRewardVideo));

    // Read before the reset, as it picks the interval. With 90 seconds since the last
    // interstitial, one is due after a clear (60) but not otherwise (120).
    const bool afterClear = pro->getInterClearFlg() > 0;
    // The flag goes even when no ad is due. A clear followed by a change at 50 seconds is refused,
    // and the next change then has to wait for the full 120.
    pro->resetInterClearFlg();
    // Of the three values logged above, only the time since the last interstitial counts here.
    return sinceInterAd >= (afterClear ? INTER_AD_INTERVAL_AFTER_CLEAR_SEC : INTER_AD_INTERVAL_SEC);
}

void Main::interAdStartCallback(bool isVideoAd, const std::string& kind) {
    logInfo("interAdStartCallback() @ " + interAdText(isVideoAd, "開始", kind));
}

void Main::interAdEndCallback(bool isVideoAd, const std::string& kind) {
    logInfo("interAdEndCallback() @ " + interAdText(isVideoAd, "終了", kind));
}

// Like the life-cycle callbacks after it, this changes no game state.
void Main::appStartCallback() {
    logInfo("appStartCallback() @ アプリ起動。");
}

void Main::activateCallback() {
    logInfo("activateCallback() @ アプリ復帰。");
}

void Main::deactivateCallback() {
    logInfo("deactivateCallback() @ アプリ中断。");
}

void Main::exitCallback() {
    logInfo("exitCallback() @ アプリ終了。");
}

void Main::rebootCallback() {
    logInfo("rebootCallback() @ ゲーム再起動。");
}

void Main::serverTimeUpdatedCallback(const std::string& serverTime) {
    logInfo("serverTimeUpdatedCallback() @ サーバー時刻更新: " + serverTime);
}

std::string Main::ShearURL() const {
    return "\nIOS→" + IosURL + "\nAndroid→" + AndroidURL;
}

}  // namespace game
