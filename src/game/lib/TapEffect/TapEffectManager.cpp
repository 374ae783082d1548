#include "game/lib/TapEffect/TapEffectManager.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/TapEffect/EffectMC.h"
#include "game/system/AdManager.h"
#include "game/system/BaseLoading.h"
#include "game/system/SceneController.h"
#include "runtime/Player.h"

namespace game {

TapEffectManager::TapEffectManager(bool enable) : main(*Main::getInstance()) {
    for (auto& ripple : ripples) ripple = main.addNew<EffectMC>();
    effectAllStop();
    if (enable) effectEnable();
}

void TapEffectManager::effectEnable() {
    ticked = rt::player().ticked.subscribe([this] { playLoop(); });
    clicked = main.clicked.subscribe([this](const rt::PointerEvent& event) { tapPos = event.stage; });
}

void TapEffectManager::effectDisable() {
    ticked.reset();
    clicked.reset();
    effectAllStop();
}

void TapEffectManager::effectAllStop() {
    for (const auto& ripple : ripples) ripple->stopAnim();
}

void TapEffectManager::playLoop() {
    const auto tap = std::exchange(tapPos, std::nullopt);
    for (const auto& ripple : ripples) ripple->playLoop();
    if (!tap || isScreenCovered()) return;

    const auto idle = std::ranges::find_if_not(ripples, &EffectMC::isDisp);
    if (idle != ripples.end()) (*idle)->startAnim(tap->x, tap->y);
}

bool TapEffectManager::isScreenCovered() const {
    const AdManager& ads = *main.adManager;
    return main.sceneController->loading->isShown() || ads.isShownInterAdMC() || ads.isShownJishaZengamen() ||
           ads.isShownJishaWall() || ads.isPlayingVideoAd();
}

}  // namespace game
