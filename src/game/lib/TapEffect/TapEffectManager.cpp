/*
 * Turns clicks into ripples in two steps: a click only records a flag and a point, and the next
 * tick uses them to start one idle ripple. The ripples are created once, in the constructor, and
 * reused.
 */
#include "game/lib/TapEffect/TapEffectManager.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/TapEffect/EffectMC.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/Scene/BaseLoading.h"
#include "game/system/Scene/SceneController.h"
#include "runtime/Player.h"

namespace game {

TapEffectManager::TapEffectManager(bool enable) : main(*Main::getInstance()) {
    for (auto& ripple : ripples) ripple = main.addNew<EffectMC>();
    effectAllStop();
    if (enable) effectEnable();
}

void TapEffectManager::effectEnable() {
    _isEffectEnabled = true;
    ticked = rt::player().ticked.subscribe([this] { playLoop(); });
    clicked = main.clicked.subscribe([this](const rt::PointerEvent& event) {
        _tapFlg = TAP_CLICK;
        tapPos = event.stage;
    });
}

void TapEffectManager::effectDisable() {
    _isEffectEnabled = false;
    ticked.reset();
    clicked.reset();
    effectAllStop();
}

void TapEffectManager::effectAllStop() {
    for (const auto& ripple : ripples) ripple->stopAnim();
}

void TapEffectManager::playLoop() {
    // The flag is cleared before the cover check, so a tap made under an ad or the loading screen
    // is dropped, not shown later. Two clicks between ticks give one ripple, at the later point.
    const bool tapped = std::exchange(_tapFlg, 0) == TAP_CLICK;
    for (const auto& ripple : ripples) ripple->playLoop();
    if (!tapped || isScreenCovered()) return;

    const auto idle = std::ranges::find_if_not(ripples, &EffectMC::isDisp);
    // When all 30 ripples are on display, the tap gets none.
    if (idle != ripples.end()) (*idle)->startAnim(tapPos.x, tapPos.y);
}

bool TapEffectManager::isScreenCovered() const {
    const AdManager& ads = *main.adManager;
    return main.sceneController->loading->isShown() || ads.isShownInterAdMC() || ads.isShownJishaZengamen() ||
           ads.isShownJishaWall() || ads.isPlayingVideoAd();
}

}  // namespace game
