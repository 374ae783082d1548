/*
 * Maps elapsed time to an eased value. The public methods divide time by duration, pick a curve by
 * its type name through curveOf, and scale the result onto the start value and the change.
 * easeInOut only splits the time and delegates to easeIn and easeOut. No state is kept, so calls
 * may come in any order, but the duration must not be 0 because it is a divisor.
 */
#include "corvale/utility/Easing.h"

#include "corvale/utility/MathF.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

// Each type is given once, as its ease-in on the unit square. The ease-out is that curve turned half a
// circle about the square's centre, and the ease-in-out is one after the other at half size.

namespace corvale {
namespace {

using Curve = double (*)(double x, double overshoot);

// Makes up for the half size in easeInOut. The back curve dips about 0.10 below its start with the
// default 1.70158 and about 0.20 with 1.70158 * 1.525 = 2.595, which is 0.10 again once halved.
constexpr double IN_OUT_OVERSHOOT_FACTOR = 1.525;

template <int Exponent>
double easeInPower(double x, double) {
    return MathF::pow(x, Exponent);
}

double easeInSinusoidal(double x, double) {
    return 1 - std::cos(x * std::numbers::pi / 2);
}

// Starts at 2^-10, about 0.001, rather than at 0, and is exactly 1 at x = 1.
double easeInExponential(double x, double) {
    return std::exp2(10 * (x - 1));
}

// Beyond x = 1 the root is taken of a negative number and the result is NaN, so this type needs a
// time within the duration.
double easeInCircular(double x, double) {
    return 1 - std::sqrt(1 - x * x);
}

/// A fall and three ever smaller rebounds, each an arc of the same parabola.
double easeOutBounce(double x) {
    constexpr double SPAN = 2.75;
    // Each apex is 1 minus the square of half the arc's width, so neighbouring arcs meet at 1: at
    // x * SPAN = 2 both 0.5^2 + 0.75 and 0.25^2 + 0.9375 give 1.
    const auto arc = [x](double centre, double apex) { return MathF::pow(x * SPAN - centre, 2) + apex; };
    if (x < 1 / SPAN) {
        return arc(0, 0);
    }
    if (x < 2 / SPAN) {
        return arc(1.5, 0.75);
    }
    return x < 2.5 / SPAN ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double easeInBounce(double x, double) {
    return 1 - easeOutBounce(1 - x);
}

// Negative while x is below overshoot / (overshoot + 1), about 0.63 by default. An overshoot of 0
// leaves the plain cubic.
double easeInBack(double x, double overshoot) {
    return x * x * ((overshoot + 1) * x - overshoot);
}

constexpr std::pair<std::string_view, Curve> CURVES[] = {
    {Easing::LINEAR, easeInPower<1>},         {Easing::QUADRATIC, easeInPower<2>},
    {Easing::CUBIC, easeInPower<3>},          {Easing::QUARTIC, easeInPower<4>},
    {Easing::QUINTIC, easeInPower<5>},        {Easing::SINUSOIDAL, easeInSinusoidal},
    {Easing::EXPONENTIAL, easeInExponential}, {Easing::CIRCULAR, easeInCircular},
    {Easing::BOUNCE, easeInBounce},           {Easing::BACK, easeInBack},
};

Curve curveOf(std::string_view easingType) {
    for (const auto& [type, curve] : CURVES) {
        if (type == easingType) {
            return curve;
        }
    }
    throw std::invalid_argument("未実装のイージングタイプ => " + std::string(easingType));
}

}  // namespace

double Easing::easeIn(double time, double duration, double startValue, double changeInValue,
                      std::string_view easingType, double option) {
    return startValue + changeInValue * curveOf(easingType)(time / duration, option);
}

double Easing::easeOut(double time, double duration, double startValue, double changeInValue,
                       std::string_view easingType, double option) {
    return startValue + changeInValue * (1 - curveOf(easingType)(1 - time / duration, option));
}

// For a quadratic change of 100 over 10, time 2.5 gives 50 * 0.25 = 12.5 and time 7.5 gives 50 +
// 50 * 0.75 = 87.5. Both halves give 50 at time 5.
double Easing::easeInOut(double time, double duration, double startValue, double changeInValue,
                         std::string_view easingType, double option) {
    const double halfTime = duration / 2;
    const double halfChange = changeInValue / 2;
    const double overshoot = option * IN_OUT_OVERSHOOT_FACTOR;
    if (time < halfTime) {
        return easeIn(time, halfTime, startValue, halfChange, easingType, overshoot);
    }
    return easeOut(time - halfTime, halfTime, startValue + halfChange, halfChange, easingType, overshoot);
}

}  // namespace corvale
