/*
 * Puts up a still interstitial around an MRec, muting the game and hiding the other ads until it
 * is closed. show() and close() mirror each other and use `shown` to take effect once per showing.
 * A derived class calls setup() before the first showing and dresses the clip in changeDispType().
 * With the idle check on, a frame counter calls show() by itself when the player has done nothing
 * for long enough.
 */
#include "game/system/Ad/BaseInterAdMC.h"

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Sound/MySoundManager.h"
#include "runtime/Player.h"
#include "runtime/PointerRouter.h"

namespace game {

BaseInterAdMC::BaseInterAdMC(Symbol symbol, AdManager& owner)
    : BaseClipClass(symbol, "BaseInterAdMC"), main(*Main::getInstance()), adManager(owner) {
    hide();
    stop();
}

void BaseInterAdMC::setup(rt::Ref<rt::DisplayObject> adDummy, rt::Clip& closeButton, int defaultHouchiSec) {
    placeholder = std::move(adDummy);
    // The limit is counted in frames: 60 seconds at 30 fps make 1800.
    idleFrameLimit = defaultHouchiSec * main.fps;
    closeReleased = closeButton.released.subscribe([this](const rt::PointerEvent&) { close(); });
}

void BaseInterAdMC::show(const std::string& interAdType) {
    main.soundMaster->sm->mute(true);
    // A call while already shown mutes again but repeats none of the rest, the start callback
    // included.
    if (std::exchange(shown, true)) return;
    adManager.callInterAdStartCallback(false, interAdType);
    changeDispType(interAdType);
    adManager.closeJishaWall();
    adManager.closeJishaZengamen();
    // Other ads are put away first, so that the MRec shown next is not hidden along with them.
    adManager.hideAllAds();
    adManager.showInterAdRectan(*placeholder);
    setVisible(true);
    keepTop();
}

void BaseInterAdMC::close() {
    if (!std::exchange(shown, false)) return;
    hide();
    // Index 0 puts the clip behind everything else in Main until keepTop() brings it forward
    // again.
    main.addChildAt(shared_from_this(), 0);
    main.soundMaster->sm->unMute(true);
    adManager.closeInterAdRectan();
    adManager.unHideAllAds();
    adManager.callInterAdEndCallback();
    adManager.resetInterAdCondition();
}

bool BaseInterAdMC::isReadyAd() const {
    return adManager.isReadyInterAdRectan();
}

void BaseInterAdMC::keepTop() {
    // shared_from_this() needs an owning pointer, so this cannot be called from a constructor.
    main.addChild(shared_from_this());
}

void BaseInterAdMC::setHouchi(bool on, int sec) {
    houchiOn = on;
    resetHouchiTime();
    // -1 keeps the present limit; another value applies even when the check is being switched off.
    if (sec != -1) {
        idleFrameLimit = sec * main.fps;
        logInfo("放置判定時間を変更します。新しい秒数は " + std::to_string(sec) + " 秒です。");
    }

    // Dropping the old listeners keeps a second call from counting each frame twice.
    idleListeners.clear();
    if (!on || adManager.isSinsaMode() || adManager.isNoAdMode()) {
        logInfo("放置時チェックを OFF にしました。");
        return;
    }
    idleListeners.push_back(main.clicked.subscribe([this](const rt::PointerEvent&) { resetHouchiTime(); }));
    idleListeners.push_back(rt::player().ticked.subscribe([this] { countIdleFrame(); }));
    logInfo("放置時チェックを ON にしました。");
}

void BaseInterAdMC::countIdleFrame() {
    const rt::Point pointer = rt::player().pointer().position();
    if (std::exchange(lastPointer, pointer) != pointer) resetHouchiTime();
    // These conditions pause the count without clearing it, while pointer movement above resets it
    // even during a pause.
    if (shown || main.chudanFlg == 1 || !adManager.isEnableInterAd() || !isReadyAd() ||
        adManager.isShownJishaZengamen())
        return;
    if (++idleFrames < idleFrameLimit) return;
    resetHouchiTime();
    show(InterAdType::HOUCHI);
}

}  // namespace game
