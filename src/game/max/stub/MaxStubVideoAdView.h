#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The dummy video of both kinds: a screen whose buttons choose how the "video" ends.
class MaxStubVideoAdView : public rt::Clip {
public:
    enum class Ending { Closed, Watched, Failed };

    MaxStubVideoAdView();

    /// `onEnd` runs once, at the first press on a button.
    void present(bool rewarded, const std::string& adUnitId, std::function<void(Ending)> onEnd);

private:
    std::vector<rt::Subscription> presses;
};

}  // namespace game
