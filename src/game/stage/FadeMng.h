#pragma once

#include "runtime/display/DisplayObject.h"

namespace game {

/// Takes a stage's cover through fade in, hold and fade out, and reports its progress as a mode to be polled.
/// The hold needs no counter: the alpha climbs beyond 1 and comes back.
class FadeMng {
public:
    /// RETURN, ANIMSTART and END last one tick each.
    enum Mode {
        FADE_MODE_NON,
        FADE_MODE_START,
        FADE_MODE_UP,
        FADE_MODE_RETURN,  ///< The scene can be changed unseen.
        FADE_MODE_DOWN,
        FADE_MODE_ANIMSTART,  ///< The new scene starts to show through.
        FADE_MODE_ANIMAFTERDOWN,
        FADE_MODE_END,
    };

    static constexpr double DEFAULT_SPEED = 0.05;

    explicit FadeMng(rt::Ref<rt::DisplayObject> fadeMC);

    /// Ignored while a fade runs.
    void fadeStart(double fadeSpeed = DEFAULT_SPEED, double fadeMax = 1.5, double animStartPoint = 0.7);
    void fadeloop();
    Mode GetFadeMode() const { return fadeMode; }
    void fadeStop();
    /// Abandons a running fade, and leaves the old cover as it is.
    void changeFade(rt::Ref<rt::DisplayObject> fadeMC);
    void _remove();

private:
    rt::Ref<rt::DisplayObject> fadeMC;
    Mode fadeMode = FADE_MODE_NON;
    double fadeSpeed = 0;
    double fadeMax = 0;
    double animStartPoint = 0;
};

}  // namespace game
