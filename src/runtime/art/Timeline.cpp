/*
 * Finds the frame that a timeline shows and a channel's value on it. The public `valueAt` runs
 * through the tweens in order, each result being the start of the next.
 */
#include "runtime/art/Timeline.h"

#include <algorithm>
#include <cmath>

namespace rt::art {

namespace {

double valueAt(const Tween& tween, int frame, double start, const Scope& scope) {
    const auto& values = tween.values;
    const double progress = tween.span.progress(frame);
    if (progress >= 1) return values.back()(scope);

    // A parabola that is zero at both ends and the full `arc` at progress 0.5.
    const double lift = 4 * tween.arc(scope) * progress * (1 - progress);
    if (values.size() == 1) return std::lerp(start, values[0](scope), tween.ease(progress)) - lift;

    // Several values ignore `start`. With three, progress 0.75 gives position 1.5: the second leg,
    // half done before easing.
    const double position = progress * static_cast<double>(values.size() - 1);
    const auto leg = static_cast<std::size_t>(position);
    const double along = tween.ease(position - static_cast<double>(leg));
    return std::lerp(values[leg](scope), values[leg + 1](scope), along) - lift;
}

}  // namespace

int Timeline::frameAt(int time) const {
    if (time <= frames) return std::max(time, 1);
    if (end != End::Loop) return frames;
    // With 10 frames and `loopTo` 4, seven frames repeat: time 11 shows 4, time 17 shows 10.
    return loopTo + (time - loopTo) % (frames - loopTo + 1);
}

double valueAt(const std::vector<Tween>& tweens, int frame, double value, const Scope& scope) {
    for (std::size_t i = 0; i < tweens.size() && tweens[i].span.from <= frame; ++i) {
        // A tween that the next one interrupts hands over where it has got to.
        const int until = i + 1 < tweens.size() ? std::min(frame, tweens[i + 1].span.from) : frame;
        value = valueAt(tweens[i], until, value, scope);
    }
    return value;
}

}  // namespace rt::art
