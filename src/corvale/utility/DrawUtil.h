#pragma once

#include <cstdint>
#include <string_view>

namespace rt {
class Shape;
}

namespace corvale {

/// Vector figures that a shape cannot draw by itself.
class DrawUtil {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    /// Replaces the shape's drawing. Angles are in degrees, clockwise from +x.
    static void drawCircularSector(rt::Shape& target, double centerX, double centerY, double radius,
                                   double startDegree, double centralDegree, std::uint32_t fillColor,
                                   double fillAlpha = 1, double lineThickness = 0,
                                   std::uint32_t lineColor = 0);
};

}  // namespace corvale
