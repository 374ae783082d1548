/*
 * Runs a scene change as a sequence of steps on the tick. Requests update `target`, `parked` and
 * `discarded`, giving `_remove` or `_taiki` to the old scenes at once, and normally meet in
 * `startChange`, which closes the curtain and puts `stepChange` into `step`. Under the closed
 * curtain `swapScenes` deletes, builds and restacks; then the frame-rate gate, the network and an
 * interstitial may each hold the change back until `finishChange` starts the scene. `showInterNow`
 * borrows the same curtain and the same `step` without touching the scenes.
 */
#include "game/system/Scene/SceneController.h"

#include <algorithm>
#include <stdexcept>

#include "corvale/core/Log.h"
#include "game/Main.h"
#include "game/lib/Loading.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Ad/Common/AdCodes.h"
#include "game/system/Consent/MyOptIn.h"
#include "game/system/FrameRate/FpsMeter.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/MainShori.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/Scene/BaseScene.h"
#include "game/system/Scene/SceneAds.h"
#include "game/system/Screens/DataIkouPop.h"
#include "game/system/Sound/MySoundManager.h"
#include "runtime/Player.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/host/Clock.h"

namespace game {

namespace {

constexpr const char* LOG_NAME = "SceneController";
constexpr int NETWORK_POP_X = 320;
constexpr int NETWORK_POP_Y = 480;
constexpr int BLACK_BAR_HEIGHT = 150;
constexpr int MAX_STRIPPED_CHILDREN = 500;
// The curtain waits fps / this many ticks before an interstitial.
constexpr double CHANGE_WAIT_DIVISOR = 2.5;
// The same for `showInterNow`: at 60 fps it waits 60 / 1.2 = 50 ticks, against 60 / 2.5 = 24 in a
// change.
constexpr double INTER_NOW_WAIT_DIVISOR = 1.2;

double nowMs() {
    return static_cast<double>(rt::host().clock.elapsedMs());
}

/// One scene's failure must not keep the rest of the app from going on.
void logErrorsOf(const std::string& operation, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        corvale::Log::logError(LOG_NAME, operation + "() @ " + error.what());
    }
}

/// Stops and empties the object. A picture's pixels go when its last holder does, at once if asked to.
void strip(rt::DisplayObject& object, bool releasePictures) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&object)) clip->stop();
    if (auto* bitmap = dynamic_cast<rt::Bitmap*>(&object); bitmap && releasePictures) {
        bitmap->setPicture(nullptr);
    }
    auto* container = dynamic_cast<rt::Container*>(&object);
    // The limit counts the direct children of one container; each level of the recursion starts
    // again from zero.
    for (int removed = 0; container && container->numChildren() > 0; ++removed) {
        if (removed == MAX_STRIPPED_CHILDREN) {
            corvale::Log::logWarning(LOG_NAME, "strip() @ 子が多すぎるため中断します。");
            return;
        }
        // This reference keeps the child alive while it is stripped and then removed.
        const auto child = container->childAt(0);
        strip(*child, releasePictures);
        container->removeChild(*child);
    }
}

rt::Ref<rt::DisplayObject> makeBlackBar(int top) {
    auto bar = rt::make<rt::Shape>();
    bar->beginFill(0x000000);
    bar->drawRect({0, 0, Main::stageWidth, BLACK_BAR_HEIGHT});
    bar->endFill();
    bar->setY(top);
    return bar;
}

}  // namespace

SceneController::SceneController(Main& main, SceneAds& adManager, InterAdPolicy interAdCheckCallback)
    : loading(rt::make<Loading>()),
      main(main),
      adManager(adManager),
      interAdCheckCallback(std::move(interAdCheckCallback)) {
    loading->changeToLoading();
    blackObiDisplay();
    watchNetwork();
}

SceneController::~SceneController() = default;

void SceneController::registScence(SceneClass sceneClass, SceneFactory build) {
    registered.emplace_back(sceneClass, std::move(build));
}

// Requests

void SceneController::toScene(SceneClass sceneClass) {
    change = Change::Normal;
    // A target that is not built yet was not on screen, so it does not count as left. Title on
    // screen, then GameScene and SelectScene asked for in quick succession: the second call finds
    // no scene in `target`, and `leftClass` stays TitleScene.
    if (target.scene) leftClass = target.sceneClass;
    discard(target);
    for (Slot& slot : parked) discard(slot);
    target = {sceneClass, nullptr};

    // In failed mode `startChange` is skipped: the running `stepChange` picks up the new target,
    // with no second fade, ad count or gate start.
    if (!failedSceneMode) return startChange();
    // The curtain is closed already, and the change that closed it is still being stepped.
    deleteDiscarded();
    buildTarget();
    raiseCurtain();
}

void SceneController::addScene(SceneClass sceneClass) {
    // Checked before any state changes, so a refused request leaves the current scene and both
    // parked ones as they were.
    if (parked[1].scene) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    change = Change::Park;
    // With a target that is still unbuilt there is nothing to park, and the new request simply
    // replaces it.
    if (target.scene) {
        leftClass = target.sceneClass;
        parked = {target, parked[0]};
        target.scene->_taiki();
    }
    target = {sceneClass, nullptr};
    startChange();
}

void SceneController::toTaikiFukki() {
    if (!target.scene || !parked[0].scene) return;
    leftClass = target.sceneClass;
    discard(target);
    // The inner exchange moves the older scene up and the outer one yields the newer. From parked
    // {B, A} the target becomes B and {A, empty} remains.
    returnTo(std::exchange(parked[0], std::exchange(parked[1], {})));
}

void SceneController::toTaikiAndTaikiFukki() {
    if (!target.scene || !parked[1].scene) return;
    leftClass = target.sceneClass;
    discard(target);
    discard(parked[0]);
    returnTo(std::exchange(parked[1], {}));
}

void SceneController::returnTo(Slot slot) {
    change = Change::Return;
    target = std::move(slot);
    startChange();
}

void SceneController::discard(Slot& slot) {
    // The slot is emptied before `_remove` runs, so a request made from inside `_remove` cannot
    // discard the same scene twice. A slot without a scene just loses its class.
    const auto scene = std::exchange(slot, {}).scene;
    if (!scene) return;
    discarded.push_back(scene);
    scene->_remove();
}

// Questions

std::optional<SceneClass> SceneController::getStartClass() const {
    // `started` is false from `startChange` to `finishChange`, so a scene that is built but still
    // waiting under the curtain is not reported.
    return started ? target.sceneClass : std::nullopt;
}

BaseScene* SceneController::getStartScene() const {
    return started ? target.scene.get() : nullptr;
}

std::optional<SceneClass> SceneController::getBeforeClass() const {
    return parked[0].sceneClass ? parked[0].sceneClass : leftClass;
}

BaseScene* SceneController::getParentScene(const rt::DisplayObject& object) const {
    const bool isInside = target.scene && object.parent() && object.parent()->isWithin(*target.scene);
    return isInside ? target.scene.get() : nullptr;
}

bool SceneController::isChanging() const {
    return loading->isShown();
}

// The change

void SceneController::startChange() {
    trace("シーンチェンジ開始: " + std::string(nameOf(*target.sceneClass)));
    started = false;
    // No scene has been left before the first change, so that one is not counted.
    if (leftClass) adManager.addSceneChangeCnt();
    interstitial = {};
    if (interAdCheckCallback(leftClass, *target.sceneClass) && isInterstitialReady()) {
        wantInterstitial("SceneChange", InterAdType::SCENE_CHANGE, CHANGE_WAIT_DIVISOR);
        loading->changeToPreInter();
    } else {
        loading->changeToLoading();
    }
    adManager.closeAllAdsAndJisha();
    gate.start(nowMs());
    closeCurtain(&SceneController::stepChange);
    main.soundMaster->sm->no_play_del_all();
}

void SceneController::closeCurtain(void (SceneController::*stepFunction)()) {
    // Assigning `step` drops the steps of a change still under way; this is how the last request
    // wins. Ticks during which `chudanFlg` is not 0 are skipped.
    step = rt::player().ticked.subscribe([this, stepFunction] {
        if (main.chudanFlg == 0) (this->*stepFunction)();
    });
    raiseCurtain();
    loading->startFadeOut();
}

void SceneController::raiseCurtain() {
    // Adding again brings a child to the top, so the curtain covers the scene and the bars go
    // above the curtain.
    main.addChild(loading);
    blackObiDisplay();
}

void SceneController::openCurtain() {
    step.reset();
    loading->startFadeIn(lifetime.guard([this] { adManager.unHideAllAds(); }));
}

void SceneController::stepChange() {
    gate.countTick();
    if (loading->isFadingOut()) return;
    // True on frame 10 only. `swapScenes` moves the curtain to its hold frame, 11, so the swap
    // happens once and later ticks fall through to the waits below.
    if (loading->isFinishedFadeOut()) swapScenes();

    if (!gate.hasPassed()) return gate.check(main.fps, nowMs());
    // The order matters: `waitsForInterstitial` can start an ad, so it is reached only when no ad
    // is up and the network does not hold the change.
    if (isInterstitialUp() || waitsForNetwork() || waitsForInterstitial()) return;
    finishChange();
}

void SceneController::swapScenes() {
    trace("シーン入れ替え");
    loading->keepFadeOut();
    deleteDiscarded();
    rt::player().letGo();
    // Parked scenes leave the display but stay in their slots, ready for `buildTarget` to add them
    // again on return.
    for (const Slot& slot : parked) {
        if (slot.scene) slot.scene->removeFromParent();
    }
    buildTarget();
    main.so->backupEXE();

    // `buildTarget` has just put the scene on top, so the curtain, the bars, a shown ad and the
    // debug overlay are raised over it in turn.
    raiseCurtain();
    if (adManager.isShownInterAdMC()) adManager.keepTopInterAdMC();
    if (leftClass == main.titleSceneClass) {
        main.mainShori->saveFirstPly();
        main.mainShori->optIn->call();
    }
    if (debugOverlay) main.addChild(debugOverlay);
}

void SceneController::deleteDiscarded() {
    // The list is taken out first, so a scene discarded during a `_delete` goes into the fresh
    // list and does not disturb this loop.
    for (const auto& scene : std::exchange(discarded, {})) {
        scene->_delete();
        main.myClickManager->removeEventListenerAll(*scene);
        scene->removeFromParent();
        if (autoDelFlg) logErrorsOf("strip", [&] { strip(*scene, disposeFlg); });
    }
}

void SceneController::buildTarget() {
    // On a return the target already holds its parked scene, so no factory runs.
    if (change != Change::Return) {
        const auto found = std::ranges::find(registered, *target.sceneClass, [](auto& r) { return r.first; });
        if (found == registered.end()) {
            // Ends the stepping before the throw; otherwise the next ticks would go on towards
            // `finishChange` with no scene in the target.
            step.reset();
            throw std::logic_error("★ERROR:" + std::string(nameOf(*target.sceneClass)) +
                                   "はシーンコントローラーに登録されていません！！");
        }
        // The exchange yields the old flag, so the callback runs once, just before the first
        // factory.
        if (!std::exchange(firstBuildDone, true)) main.appStartCallback();
        target.scene = found->second();
    }
    main.addChild(target.scene);
}

void SceneController::finishChange() {
    trace("シーン開始");
    // Must come before the scene starts: `step` is reset here, and a change requested by the scene
    // puts its own steps there.
    openCurtain();
    const bool isTransferring =
        main.so->torikomiSaikidou || main.so->data.get(SaveKeys::TRANSFER_PENDING).asInt() == 1;
    isTransferring ? DataIkouPop::show() : DataIkouPop::close();

    // All is settled before the scene runs, because it may ask for another change at once.
    gate.onetimeShare = 0;
    gate.onetimeWindowSec = 0;
    failedSceneMode = false;
    started = true;
    // A reference of its own keeps the scene alive even if its start discards the target.
    const auto scene = target.scene;
    change == Change::Return ? scene->_fukki() : scene->_start();
}

// Interstitials

bool SceneController::isInterstitialReady() const {
    // An `InterAdMC` already on show rules out another ad; otherwise either kind of ad being ready
    // is enough.
    if (adManager.isSinsaMode() || adManager.isNoAdMode() || adManager.isShownInterAdMC()) return false;
    return adManager.isReadyInterstitial() || adManager.isReadyInterAdRectan();
}

bool SceneController::isInterstitialUp() const {
    return adManager.isShownInterAdMC() || adManager.isPlayingInterstitial();
}

void SceneController::wantInterstitial(std::string eventName, std::string interAdType, double waitDivisor) {
    interstitial = {true, std::move(eventName), std::move(interAdType), main.fps / waitDivisor};
}

bool SceneController::waitsForInterstitial() {
    if (!interstitial.wanted) return false;
    // Counts only the ticks that get this far. A value of 24 gives 24 waiting ticks, and the 25th
    // goes on to start the ad.
    if (interstitial.waitTicks-- > 0) return true;

    // Cleared before the attempt, so each cycle tries once; from then on `isInterstitialUp` holds
    // the curtain.
    interstitial.wanted = false;
    // Readiness is asked again because it may have changed during the wait. With neither kind
    // ready the result is false and the curtain goes on in the same tick.
    if (!adManager.isReadyInterstitial()) {
        return adManager.isReadyInterAdRectan() && adManager.showInterAdMC(interstitial.interAdType);
    }
    const auto finished = [this](const std::string& result) { interstitialFinishedCallback(result); };
    adManager.playInterstitial(interstitial.eventName, lifetime.guard(finished), interstitial.interAdType);
    return true;
}

void SceneController::interstitialFinishedCallback(const std::string& result) {
    const bool failed = result == VideoAdResult::FAILED || result == VideoAdResult::TIMEOUT;
    // The substitute takes over here, and the end callback is not called from this branch.
    // `interAdType` is still filled in, since starting the ad cleared only `wanted`.
    if (failed && adManager.isReadyInterAdRectan()) {
        adManager.showInterAdMC(interstitial.interAdType);
        return;
    }
    adManager.callInterAdEndCallback();
    if (!failed) adManager.resetInterAdCondition();
}

void SceneController::showInterNow(const std::string& eventName) {
    // `step` is set while a curtain cycle is being stepped, so a call in the middle of a change
    // does nothing.
    if (!isInterstitialReady() || step) return;
    adManager.hideAllAds();
    wantInterstitial(eventName, InterAdType::ANY, INTER_NOW_WAIT_DIVISOR);
    loading->changeToShowInterNow();
    closeCurtain(&SceneController::stepInterNow);
}

void SceneController::stepInterNow() {
    if (loading->isFadingOut()) return;
    loading->keepFadeOut();
    // Neither the gate nor the network is consulted here, since no scene is being changed.
    if (!isInterstitialUp() && !waitsForInterstitial()) openCurtain();
}

// The network

bool SceneController::isNetworkLost() const {
    // Two empty optionals compare equal, so before the first request the network does not count as
    // lost if no failed scene is named.
    return !failedSceneMode && !adManager.isNetworkReachable() &&
           target.sceneClass != adManager.failedSceneClass();
}

bool SceneController::waitsForNetwork() {
    // After a loss `failedSceneMode` makes `isNetworkLost` false, so later ticks wait only for the
    // popup to close.
    if (!isNetworkLost()) return adManager.isOpenNetworkErrorPop();
    openNetworkErrorPop();
    failedSceneMode = true;
    return true;
}

void SceneController::watchNetwork() {
    networkCheck = rt::player().ticked.subscribe([this] {
        if (!adManager.isRegularNetworkCheck() || !isNetworkLost()) return;
        // While the curtain is up this check stays silent and leaves the network to
        // `waitsForNetwork`.
        if (!loading->isShown() && !adManager.transitioningFailedScene()) openNetworkErrorPop();
    });
}

void SceneController::openNetworkErrorPop() {
    adManager.openNetworkErrorPop(main, NETWORK_POP_X, NETWORK_POP_Y);
}

// Suspension

void SceneController::_chudan() {
    networkCheck.reset();
    if (!started) return;
    // Held weakly, so that the suspension does not keep a discarded scene alive.
    suspendedScene = target.scene;
    logErrorsOf("_chudan", [this] { target.scene->_chudan(); });
}

void SceneController::_active() {
    watchNetwork();
    const auto suspended = std::exchange(suspendedScene, {}).lock();
    // Only the scene that was told of the suspension is resumed. If the app was suspended in the
    // middle of a change, the pointer is empty and matches no built target.
    if (started && suspended == target.scene) logErrorsOf("_active", [&] { suspended->_active(); });
}

// Overlays

void SceneController::blackObiDisplay() {
    if (!MainShori::kuroobiFlg) return;
    if (blackBars.empty()) {
        // Each bar overlaps the visible area by one unit, so that no seam shows.
        const int beyond = (main.displayHeight - Main::stageHeight) / 2 - 1;
        // With a stage 960 high and a display 1136 high, `beyond` is 176 / 2 - 1 = 87. The upper
        // bar then spans -237 to -87, one unit past the visible edge at -88, and the lower one
        // starts at 1047, one unit before 1048.
        blackBars = {makeBlackBar(-beyond - BLACK_BAR_HEIGHT), makeBlackBar(Main::stageHeight + beyond)};
    }
    for (const auto& bar : blackBars) main.addChild(bar);
}

void SceneController::set_debug_on(double x, double y) {
    // Created on the first call; later calls move the same meter and raise it again.
    if (!debugOverlay) debugOverlay = rt::make<FpsMeter>();
    debugOverlay->setPosition(x, y);
    main.addChild(debugOverlay);
}

void SceneController::trace(const std::string& text) const {
    if (traceFlg) corvale::Log::logInfo(LOG_NAME, text);
}

}  // namespace game
