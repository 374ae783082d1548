/*
 * Holds the easing curves under the names that art uses for them, with a lookup that gives nothing
 * for an unknown name.
 */
#include "runtime/art/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace rt::art {

namespace {

constexpr double kPi = std::numbers::pi;

double windup(double t) {
    constexpr double kOvershoot = 1.8;
    // Below zero until t passes 1.8 / 2.8, about 0.64: at 0.3 it is about -0.09. The curve thus
    // backs away before it sets off.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and two ever lower hops.
double bounce(double t) {
    const auto hop = [t](double from, double to, double height) {
        const double u = (t - from) / (to - from);
        // Is 1 at both ends, so the pieces join, and 1 - `height` midway: the first hop dips to
        // 0.84 at t = 0.66.
        return 1 - 4 * height * u * (1 - u);
    };
    if (t < 0.5) return 4 * t * t;
    return t < 0.82 ? hop(0.5, 0.82, 0.16) : hop(0.82, 1, 0.04);
}

// "back" is "windup" turned round, so it overshoots the goal and returns. "step" stays at 0 until
// t reaches 1.
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", [](double t) { return t; }},
    {"inout", [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", [](double t) { return 1 - windup(1 - t); }},
    {"windup", windup},
    {"bounce", bounce},
    {"elastic", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(5 * kPi * t); }},
    {"step", [](double t) { return std::floor(t); }},
};

}  // namespace

std::optional<Ease> findEase(std::string_view name) {
    for (const auto& [known, ease] : kEases) {
        if (known == name) return ease;
    }
    return std::nullopt;
}

}  // namespace rt::art
