/*
 * Changes the frame of the dummy banner, to the next one on a tap and to a random one when the
 * refresh timer fires.
 */
#include "game/max/stub/MaxStubBannerAdView.h"

#include "corvale/utility/Random.h"
#include "runtime/Player.h"

namespace game {

MaxStubBannerAdView::MaxStubBannerAdView(const std::string& adUnitId, double adScale, int autoRefreshInterval)
    : MaxStubAdView("MaxStubBannerAdView", BANNER_WIDTH, BANNER_HEIGHT, adUnitId, adScale),
      refreshSec(autoRefreshInterval) {
    gotoAndStop("top");
    tapped = child("banner")->released.subscribe([this](const rt::PointerEvent&) {
        // Frames count from 1, so with 5 frames 2 leads to 3 and 5 wraps to 1.
        gotoAndStop(currentFrame() % totalFrames() + 1);
        restartRunningRefresh();
    });
}

void MaxStubBannerAdView::startAutoRefresh() {
    // The new timer takes the place of the one held before. The random pick can be the current
    // frame again.
    refreshTimer = rt::player().every(refreshSec * 1000,
                                      [this] { gotoAndStop(corvale::Random::range(1, totalFrames())); });
}

void MaxStubBannerAdView::setAutoRefreshInterval(int seconds) {
    refreshSec = seconds;
    restartRunningRefresh();
}

void MaxStubBannerAdView::restartRunningRefresh() {
    // Without a running timer, as on a hidden banner, a new interval only waits for the next
    // start.
    if (refreshTimer) startAutoRefresh();
}

}  // namespace game
