/*
 * Moves the cover's alpha through a fixed chain of modes, one step per call of fadeloop. The owner
 * starts a fade, calls fadeloop each tick and reads the mode between calls; polled less often, the
 * one-tick modes can be missed.
 */
#include "game/stage/FadeMng.h"

namespace game {

FadeMng::FadeMng(rt::Ref<rt::DisplayObject> cover) : fadeMC(std::move(cover)) {
    fadeMC->hide();
}

void FadeMng::fadeStart(double speed, double max, double startPoint) {
    if (fadeMode != FADE_MODE_NON) return;
    fadeSpeed = speed;
    fadeMax = max;
    animStartPoint = startPoint;
    fadeMode = FADE_MODE_START;
    fadeMC->show();
    fadeMC->setAlpha(0);
}

void FadeMng::fadeloop() {
    const auto moveAlpha = [this](double by) {
        fadeMC->setAlpha(fadeMC->alpha() + by);
        return fadeMC->alpha();
    };
    // With the defaults the alpha takes about 30 ticks up to 1.5, about 16 down to 0.7 and about
    // 14 more to 0.
    switch (fadeMode) {
        case FADE_MODE_NON: break;
        case FADE_MODE_START:
            moveAlpha(fadeSpeed);
            fadeMode = FADE_MODE_UP;
            break;
        case FADE_MODE_UP:
            if (moveAlpha(fadeSpeed) < fadeMax) break;
            fadeMC->setAlpha(fadeMax);
            fadeMode = FADE_MODE_RETURN;
            break;
        case FADE_MODE_RETURN: fadeMode = FADE_MODE_DOWN; break;
        case FADE_MODE_DOWN:
            if (moveAlpha(-fadeSpeed) <= animStartPoint) fadeMode = FADE_MODE_ANIMSTART;
            break;
        case FADE_MODE_ANIMSTART: fadeMode = FADE_MODE_ANIMAFTERDOWN; break;
        case FADE_MODE_ANIMAFTERDOWN:
            if (moveAlpha(-fadeSpeed) > 0) break;
            fadeMC->setAlpha(1);
            fadeMC->hide();
            fadeMode = FADE_MODE_END;
            break;
        case FADE_MODE_END: fadeMode = FADE_MODE_NON; break;
    }
}

void FadeMng::fadeStop() {
    fadeMode = FADE_MODE_NON;
    fadeMC->hide();
    fadeMC->setAlpha(0);
}

void FadeMng::changeFade(rt::Ref<rt::DisplayObject> cover) {
    fadeMC = std::move(cover);
    // Acts on the new cover, which ends up hidden with alpha 0.
    fadeStop();
}

void FadeMng::_remove() {
    // No cover is left, so changeFade has to supply one before the next fadeStart.
    fadeMC = nullptr;
    fadeMode = FADE_MODE_NON;
    fadeSpeed = fadeMax = animStartPoint = 0;
}

}  // namespace game
