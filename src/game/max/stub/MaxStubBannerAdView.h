#pragma once

#include "game/max/stub/MaxStubAdView.h"

namespace game {

/// The dummy banner. As real ones do, it fills its area in different ways: each frame of the art is one.
class MaxStubBannerAdView : public MaxStubAdView {
public:
    static constexpr int BANNER_WIDTH = 320;
    static constexpr int BANNER_HEIGHT = 50;

    MaxStubBannerAdView(const std::string& adUnitId, double adScale, int autoRefreshInterval = 15);

    void startAutoRefresh();
    void stopAutoRefresh() { refreshTimer.reset(); }
    /// In seconds.
    int getAutoRefreshInterval() const { return refreshSec; }
    void setAutoRefreshInterval(int seconds);

private:
    void restartRunningRefresh();

    int refreshSec;
    rt::Subscription refreshTimer;
    rt::Subscription tapped;
};

}  // namespace game
