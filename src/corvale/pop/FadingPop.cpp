/*
 * Fades a background and a panel together, and leaves to subclasses what happens once they are
 * gone. The fades advance through playLoop(), so without it neither they nor onClosed() come
 * about.
 */
#include "corvale/pop/FadingPop.h"

namespace corvale {

FadingPop::FadingPop(const std::string& name, unsigned fadeDuration, bool debugLog)
    : BaseClipClass(Symbol{name}, name, debugLog), fadeDuration_(fadeDuration) {
    setPartsVisible(false);
    // The member initialisers have already read the drawn alphas, which later fade-ins aim for, so
    // zeroing them here loses nothing.
    bg->setAlpha(0);
    pop->setAlpha(0);
}

void FadingPop::setPartsVisible(bool visible) {
    bg->setVisible(visible);
    pop->setVisible(visible);
}

void FadingPop::fadeIn() {
    fade_.fadeIn(*bg, fadeDuration_, 0, bgAlpha);
    fade_.fadeIn(*pop, fadeDuration_, 0, popAlpha_);
}

void FadingPop::fadeOut() {
    fade_.fadeOut(*bg, fadeDuration_, bg->alpha(), 0);
    // One callback on the panel is enough, as both fades have the same length.
    fade_.fadeOut(*pop, fadeDuration_, pop->alpha(), 0, [this] { popFadeOutedCallback(); });
}

void FadingPop::popFadeOutedCallback() {
    if (isShowing) {
        logDebug("popFadeOutedCallback() @ 表示を継続。");
    } else {
        onClosed();
    }
}

}  // namespace corvale
