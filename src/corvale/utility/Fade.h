#pragma once

#include "corvale/utility/FadeProcess.h"
#include "corvale/utility/FrameScheduler.h"

#include <vector>

namespace corvale {

/// Fades display objects along a quadratic ease-out. A fade of N frames shows its start value at once,
/// reaches its end in tick N and calls back in tick N + 1. A new fade on the same object ends the old one,
/// whose callback still runs. The object is kept alive while it fades.
class Fade : public FrameScheduler {
public:
    static constexpr std::string_view VERSION = "1.0.2";

    explicit Fade(bool standalone = true, bool debugLog = false)
        : FrameScheduler("Fade", standalone, debugLog) {}

    Id fadeIn(rt::DisplayObject& object, unsigned duration = 10, double startAlpha = 0, double endAlpha = 1,
              Callback callback = {}) {
        return start(object, false, duration, startAlpha, endAlpha, std::move(callback));
    }
    Id fadeOut(rt::DisplayObject& object, unsigned duration = 10, double startAlpha = 1, double endAlpha = 0,
               Callback callback = {}) {
        return start(object, true, duration, startAlpha, endAlpha, std::move(callback));
    }

    void playLoop() override;
    void dispose() override;

private:
    Id start(rt::DisplayObject& object, bool isFadeOut, unsigned duration, double startAlpha, double endAlpha,
             Callback callback);
    void forceEnd(const rt::DisplayObject& object);
    void step(FadeProcess& process) const;

    std::vector<FadeProcess> processes_;  ///< Finished ones stay in place until the end of the next tick.
};

}  // namespace corvale
