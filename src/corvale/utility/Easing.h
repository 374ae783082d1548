#pragma once

#include <string_view>

namespace corvale {

/// Easing curves: the value at `time` of a change that takes `duration`. Time is not clamped.
/// An unknown or unimplemented type throws std::invalid_argument.
class Easing {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    static constexpr std::string_view LINEAR = "linear";
    static constexpr std::string_view QUADRATIC = "quadratic";
    static constexpr std::string_view CUBIC = "cubic";
    static constexpr std::string_view QUARTIC = "quartic";
    static constexpr std::string_view QUINTIC = "quintic";
    static constexpr std::string_view SINUSOIDAL = "sinusoidal";
    static constexpr std::string_view EXPONENTIAL = "exponential";
    static constexpr std::string_view CIRCULAR = "circular";
    static constexpr std::string_view BOUNCE = "bounce";
    static constexpr std::string_view BACK = "back";
    static constexpr std::string_view ELASTIC = "elastic";  ///< Not implemented.
    static constexpr std::string_view FLASH = "flash";      ///< Not implemented.

    static constexpr std::string_view EASE_IN = "ease_in";
    static constexpr std::string_view EASE_OUT = "ease_out";
    static constexpr std::string_view EASE_IN_OUT = "ease_in_out";

    /// The default `option`: how far the back type overshoots. No other type reads it.
    static constexpr double DEFAULT_OVERSHOOT = 1.70158;

    static double easeIn(double time, double duration, double startValue, double changeInValue,
                         std::string_view easingType = QUADRATIC, double option = DEFAULT_OVERSHOOT);
    static double easeOut(double time, double duration, double startValue, double changeInValue,
                          std::string_view easingType = QUADRATIC, double option = DEFAULT_OVERSHOOT);
    static double easeInOut(double time, double duration, double startValue, double changeInValue,
                            std::string_view easingType = QUADRATIC, double option = DEFAULT_OVERSHOOT);
};

}  // namespace corvale
