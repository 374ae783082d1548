/*
 * Runs what stages share: steps, timers, the pause, taps, clip setup and requests to the game
 * screen. A tap only latches a key and a request only fills `requests`; acting on them is left to
 * later reads by the stage and the screen. `play_loop` drives the fade and the `wait` delay, while
 * `countHold` drives the separate `holdFor` timer. A pause swaps the step for `STEP_STOP`, which
 * makes `play_loop` return early, and `mcMove` puts back the step and the clips that were stopped.
 */
#include "game/stage/STAGE_BASE.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "corvale/utility/Delay.h"
#include "corvale/utility/Device.h"
#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/Scene/SceneController.h"

namespace game {

using corvale::McUtil;

namespace {

// These are compared with lower-cased names, so they must be written in lower case themselves.
constexpr std::string_view PREFIX_ATARI_SWIPE = "swipehitarea";
constexpr std::string_view PREFIX_ATARI = "hitarea";
constexpr std::string_view PREFIX_BUTTON = "button";
constexpr std::string_view PREFIX_NORMAL = "normal";
constexpr std::string_view PREFIX_IDLE = "idle";
constexpr std::string_view KEYWORD_BTN = "btn";
constexpr std::string_view KEYWORD_FADE = "fade";
constexpr std::string_view IGNORE_INST = "instance";

constexpr int TAP_COOLDOWN_TICKS = 2;

std::string lowerCase(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain `char` can hold for non-ASCII
    // bytes; hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

STAGE_BASE::STAGE_BASE(std::string_view symbol, StageQuirks quirks)
    : Clip(symbol), quirks(std::move(quirks)), main(*Main::getInstance()) {}

// Defined here because the header only declares `corvale::Delay`, and `unique_ptr` needs the
// complete type to delete it.
STAGE_BASE::~STAGE_BASE() = default;

void STAGE_BASE::_start() {
    ITEM_GET_ARR = {};
    isStagePause = false;
}

void STAGE_BASE::play_loop() {
    // Runs down even in a pause, unlike the fade and the delay below.
    if (clickCooldown > 0) --clickCooldown;
    if (_step == STEP_STOP) return;
    if (fadeMng) fadeMng->fadeloop();
    if (delay) delay->playLoop();
}

void STAGE_BASE::countHold() {
    if (!afterHold || ++delayFrame < delayMax) return;
    // Emptied before it runs, so that the callback can begin a new hold without having it erased.
    // `holdFor(3, ...)` fires on the third count.
    std::exchange(afterHold, {})();
}

void STAGE_BASE::_remove() {
    // The tap handlers capture `this`, so their lifetime ends before the state they use is torn
    // down.
    lifetime.revoke();
    ANIM_MC_ARR.clear();
    MOVE_ANIM_MC_ARR.clear();
    requests.GOSEI_ARR.clear();
    afterHold = {};
    startBtn = endTarget = nullptr;
    if (fadeMng) fadeMng->_remove();
    if (delay) delay->dispose();
    removeChildren();
}

void STAGE_BASE::callBackItemGet(int) {
    mcMove();
}

void STAGE_BASE::callBackClosePop(int) {
    mcMove();
}

void STAGE_BASE::mcAllStop() {
    // Pauses do not nest: a second call does nothing, and one `mcMove` ends the pause however many
    // calls came before. Without this check a repeat would store `STEP_STOP` as the step to return
    // to.
    if (std::exchange(allStopFlg, 1) == 1) return;
    main.soundMaster->chudanSEAll();
    MOVE_ANIM_MC_ARR.clear();
    for (const auto& [name, clip] : ANIM_MC_ARR) {
        pauseClip(clip);
        pauseChildren(*clip);
    }
    // Must be read before `stop`, or the stage's own timeline would not be resumed.
    isStagePause = isPlaying();
    stop();
    stepBeforePause = std::exchange(currentStep, STEP_STOP);
}

void STAGE_BASE::pauseChildren(const rt::Container& container) {
    for (const auto& child : container.children()) {
        if (const auto clip = std::dynamic_pointer_cast<rt::Clip>(child)) {
            pauseChildren(*clip);
            pauseClip(clip);
        }
    }
}

void STAGE_BASE::pauseClip(const ClipRef& clip) {
    // Only clips that were playing are noted, so `mcMove` does not start one that stood still. A
    // clip that is both registered and nested in another registered one is noted once, as it is
    // already stopped on the second visit.
    if (!clip->isPlaying()) return;
    MOVE_ANIM_MC_ARR.push_back(clip);
    clip->stop();
}

void STAGE_BASE::mcMove() {
    if (std::exchange(allStopFlg, 0) == 0) return;
    main.soundMaster->rePlaySEAll();
    for (const ClipRef& clip : std::exchange(MOVE_ANIM_MC_ARR, {})) {
        // A clip hidden during the pause stays stopped.
        if (clip->visible()) clip->play();
    }
    if (std::exchange(isStagePause, false)) play();
    // Overwrites any step entered during the pause.
    currentStep = stepBeforePause;
}

void STAGE_BASE::initAllClips(const rt::Container& container, const std::vector<std::string>& excluded) {
    // Goes from the last child to the first. Of two registered clips with one name, the earlier
    // child is reached last and keeps the entry in `ANIM_MC_ARR`; of two fades, the later child is
    // taken.
    for (const auto& child : container.children() | std::views::reverse) {
        const auto clip = std::dynamic_pointer_cast<rt::Clip>(child);
        const std::string role = lowerCase(child->name());
        // The projection lower-cases the excluded names too, so callers can write them in any
        // case.
        const bool isExcluded = std::ranges::count(excluded, role, lowerCase) > 0;
        if (clip && !role.empty() && !role.starts_with(IGNORE_INST) && !isExcluded) initClip(clip, role);
    }
}

// The order of the tests decides names that fit several rules. Prefixes come before keywords, so
// "normal_fade" is played as a normal clip, and "btn" comes before "fade", so "btn_fade" is left
// alone.
void STAGE_BASE::initClip(const ClipRef& clip, const std::string& role) {
    const auto keepAsProp = [&] { clip->show(); };
    if (role.starts_with(PREFIX_ATARI_SWIPE)) {
        McUtil::disableTap(clip);
        keepAsProp();
    } else if (role.starts_with(PREFIX_ATARI) || role.starts_with(PREFIX_BUTTON)) {
        keepAsProp();
    } else if (role.starts_with(PREFIX_NORMAL)) {
        initAnimation(clip);
        playAnimationAllFromFirstFrame(clip);
    } else if (role.starts_with(PREFIX_IDLE)) {
        // Hides the clip as well, so it has to be shown again afterwards. It is not registered: a
        // stage that plays it later needs `pushAnimMC` for the pause to stop it.
        resetSymbol(clip);
        keepAsProp();
    } else if (contains(role, KEYWORD_BTN)) {
        return;
    } else if (contains(role, KEYWORD_FADE)) {
        if (!fadeMng) fadeMng.emplace(clip);
    } else {
        initAnimation(clip);
    }
}

void STAGE_BASE::autoLinkChildren(const rt::Container& container) {
    for (const auto& child : container.children()) {
        // Names must match exactly here, including case. A child of another type than the field
        // leaves the field as it was.
        if (const auto field = linkableFields.find(child->name()); field != linkableFields.end())
            field->second(child);
    }
}

void STAGE_BASE::initAnimation(const ClipRef& clip) {
    // Entries are keyed by name, so a second clip of the same name replaces the first and the
    // pause no longer finds that one through the map.
    pushAnimMC(clip);
    McUtil::disableTap(clip);
    resetSymbol(clip);
}

void STAGE_BASE::SetClipEventAtKey(const ClipRef& clip, int key) {
    main.myClickManager->addEventListener(*clip, lifetime.guard([this](const rt::PointerEvent& event) {
        // With a cooldown of 2, the next tap counts after two calls of `play_loop`. It then
        // replaces a key that has not been consumed yet.
        if (clickCooldown > 0) return;
        hiteventKey = main.myClickManager->getKey(event);
        clickCooldown = TAP_COOLDOWN_TICKS;
    }));
    main.myClickManager->setKey(*clip, key);
}

void STAGE_BASE::resetSymbol(const ClipRef& clip) {
    McUtil::stopAllClips(clip);
    clip->hide();
}

void STAGE_BASE::playAnimationAll(const ClipRef& clip) {
    clip->show();
    McUtil::playAllClips(clip);
}

void STAGE_BASE::playAnimationAllFromFirstFrame(const ClipRef& clip) {
    clip->gotoAndStop(1);
    playAnimationAll(clip);
}

void STAGE_BASE::mcStop(const ClipRef& clip, std::string_view label, int frameNo) {
    clip->gotoAndStop(frameNo > 0 ? frameNo : clip->frameOf(label));
}

void STAGE_BASE::gotoFrame(const ClipRef& clip, int n) {
    if (clip->totalFrames() > 1) return clip->gotoAndStop(n);
    const std::string chosen = "mc" + std::to_string(n);
    for (const auto& child : clip->children()) {
        // Children that are not clips keep their visibility. If no child is called "mc" + n, all
        // the child clips end up hidden.
        if (dynamic_cast<const rt::Clip*>(child.get())) child->setVisible(child->name() == chosen);
    }
}

// Stays true on later calls while the clip is visible on its last frame, so the caller must move
// on or hide it to react just once.
bool STAGE_BASE::isFinishedAnimation(const ClipRef& clip) {
    if (!clip->visible() || !clip->isOnLastFrame()) return false;
    clip->stop();
    return true;
}

bool STAGE_BASE::isMachFrame(const ClipRef& clip, std::string_view label) {
    return clip->visible() && clip->currentLabel() == label;
}

void STAGE_BASE::soundControler(const std::string& label) {
    main.soundMaster->playCue(label);
}

void STAGE_BASE::wait(int frames, std::function<void()> next) {
    // The step is left untouched here, and `next` has run by the time `wait` returns.
    if (frames <= 0) return next();
    currentStep = STEP_DELAY;
    if (!delay) delay = std::make_unique<corvale::Delay>(false);
    delay->newProcess(static_cast<unsigned>(frames), std::move(next));
}

// There is one hold at a time: a new one replaces the old, whose callback is then never run.
void STAGE_BASE::holdFor(int frames, std::function<void()> next) {
    delayFrame = 0;
    delayMax = frames;
    afterHold = std::move(next);
    if (frames <= 0) std::exchange(afterHold, {})();
}

void STAGE_BASE::gotoResult(std::string tag) {
    endTag = std::move(tag);
    currentStep = STEP_END;
}

void STAGE_BASE::getItem(int itemNo) {
    // `at` throws for numbers above 19, before anything is queued. Number 0 cannot be handed out,
    // as it marks an empty request.
    ++ITEM_GET_ARR.at(itemNo);
    queueItem(itemNo);
}

void STAGE_BASE::giveSilently(int itemNo) {
    ++ITEM_GET_ARR.at(itemNo);
    queueItem(itemNo, true);
}

// The request slot holds the head of the line and `waitingItems` the rest. With item 3 queued and
// then 5 silently, the slot holds 3 with its notice; `takeItem` returns 3 and moves 5 up with the
// flag at 1.
void STAGE_BASE::queueItem(int itemNo, bool silently) {
    if (requests.getItemNo == 0) {
        requests.getItemNo = itemNo;
        requests.itemGetPopNoFlg = silently ? 1 : 0;
    } else {
        waitingItems.push_back({itemNo, silently});
    }
}

/// Each item in line keeps its own notice or silence.
int STAGE_BASE::takeItem() {
    // Returns 0 when nothing is requested. The silence flag below changes to that of the next
    // item, so a caller who needs this item's flag must read it first.
    const int itemNo = std::exchange(requests.getItemNo, 0);
    requests.itemGetPopNoFlg = 0;
    if (!waitingItems.empty()) {
        requests.getItemNo = waitingItems.front().itemNo;
        requests.itemGetPopNoFlg = waitingItems.front().silently ? 1 : 0;
        waitingItems.pop_front();
    }
    return itemNo;
}

void STAGE_BASE::synthesize(int product, std::initializer_list<int> ingredients) {
    const auto isFound = [this](int item) { return ITEM_GET_ARR.at(item) > 0; };
    // The ingredients' counts are not lowered, so it is the product's own count that prevents a
    // second synthesis.
    if (isFound(product) || !std::ranges::all_of(ingredients, isFound)) return;
    ITEM_GET_ARR.at(product) = 1;
    // The product goes first: `synthesize(5, {2, 3})` requests {5, 2, 3}.
    requests.GOSEI_ARR = {product};
    requests.GOSEI_ARR.insert(requests.GOSEI_ARR.end(), ingredients);
}

void STAGE_BASE::closeFooter() {
    requests.itemBoxDownFlg = 1;
    requests.itemBoxUpFlg = 0;
}

void STAGE_BASE::showFooter() {
    requests.itemBoxUpFlg = 1;
    requests.itemBoxDownFlg = 0;
}

void STAGE_BASE::showArrow(Arrow arrow) {
    (arrow == Arrow::Left ? requests.leftBtnOnFlg : requests.rightBtnOnFlg) = 1;
}

void STAGE_BASE::hideArrow(Arrow arrow) {
    (arrow == Arrow::Left ? requests.leftBtnOffFlg : requests.rightBtnOffFlg) = 1;
}

void STAGE_BASE::hideArrows() {
    hideArrow(Arrow::Left);
    hideArrow(Arrow::Right);
}

void STAGE_BASE::skipBtnOff() {
    if (opSkipBtn) opSkipBtn->hide();
}

// What a stage needs of the game beyond its screen

int STAGE_BASE::seconds(double count) const {
    // Fractions of a frame are cut off: at 30 frames a second, 0.25 seconds gives 7, not 7.5.
    return static_cast<int>(main.fps * count);
}

bool STAGE_BASE::isRetry() const {
    return main.pro->getRetryFlg() > 0;
}

int STAGE_BASE::checkpoint() const {
    // Kept in `main.pro` rather than in the stage, so the value outlives this object.
    return main.pro->GameStepFlg;
}

void STAGE_BASE::setCheckpoint(int value) {
    main.pro->GameStepFlg = value;
}

bool STAGE_BASE::isTutorialRun() const {
    return main.pro->getTutorialFlg();
}

void STAGE_BASE::playSE(const std::string& name) {
    main.soundMaster->playSE(name);
}

void STAGE_BASE::stopSE(const std::string& name) {
    main.soundMaster->stopSE(name);
}

void STAGE_BASE::stopAllSE() {
    main.soundMaster->stopSEAll();
}

void STAGE_BASE::playMusic(const std::string& track) {
    main.soundMaster->playBGM(track);
}

void STAGE_BASE::fadeInMusic(const std::string& track) {
    main.soundMaster->playFadeBGM(track);
}

void STAGE_BASE::fadeOutMusic() {
    main.soundMaster->stopFadeBGM();
}

void STAGE_BASE::playMainMusic() {
    main.pro->playMainBgm();
}

void STAGE_BASE::leaveTo(SceneClass scene) {
    main.sceneController->toScene(scene);
}

void STAGE_BASE::endTutorial() {
    main.pro->tutorialEnd();
}

void STAGE_BASE::markLastEnding() {
    main.pro->setLastEndFlg();
}

void STAGE_BASE::setMinigameScore(int score) {
    main.pro->currentMinigameScore = score;
}

void STAGE_BASE::awardSticker(int localNo) {
    main.pro->setStickerStatGameScene(localNo);
}

void STAGE_BASE::showAdBanner(bool shown) {
    shown ? main.adManager->showFooter() : main.adManager->closeFooter();
}

void STAGE_BASE::allowIdleAds(bool allowed) {
    main.adManager->setHouchiOn(allowed);
}

double STAGE_BASE::safeTop() const {
    return corvale::Device::display().adjustTop();
}

double STAGE_BASE::safeBottom() const {
    return corvale::Device::display().adjustBottom();
}

MyClickManager& STAGE_BASE::clicks() const {
    return *main.myClickManager;
}

ButtonManager& STAGE_BASE::buttons() const {
    return *main.buttonManager;
}

}  // namespace game
