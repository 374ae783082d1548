#pragma once

#include <string_view>

namespace corvale {

/// Plane geometry on coordinate pairs.
class K3 {
public:
    static constexpr std::string_view VERSION = "1.0.0";
    static constexpr std::string_view SHAPE_CIRCLE = "circle";
    static constexpr std::string_view SHAPE_SQUARE = "square";

    /// The direction from a to b, from -pi to pi.
    static double rad(double aX, double aY, double bX, double bY);
    static double deg(double aX, double aY, double bX, double bY) { return radToDeg(rad(aX, aY, bX, bY)); }
    static constexpr double degToRad(double degree) { return degree * RADIANS_PER_DEGREE; }
    static constexpr double radToDeg(double radian) { return radian * DEGREES_PER_RADIAN; }
    static double dist(double aX, double aY, double bX, double bY);
    /// Whether two circles overlap; touching is no hit. Any other shape throws.
    static bool hitTest(double aX, double aY, double aR, double bX, double bY, double bR,
                        std::string_view shape = SHAPE_CIRCLE);

private:
    static constexpr double DEGREES_PER_RADIAN = 57.29577951308232;
    static constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
};

}  // namespace corvale
