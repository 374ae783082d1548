#pragma once

#include <cstdint>
#include <optional>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing to a union.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// `outer * inner` applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// Empty when the transform collapses the plane (a scale of zero).
    std::optional<Matrix> inverted() const;
    /// How much lengths grow, on average.
    double magnitude() const;

    bool operator==(const Matrix&) const = default;
};

/// Where something stands in its parent. Angles are in degrees, clockwise.
struct Transform {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double skew = 0;
    Point pivot;  ///< The point that scaling and turning leave in place.

    Matrix matrix() const;
};

/// channel' = channel * multiplier + offset, with channels from 0 to 255. Alpha is kept apart.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;

    /// Mixes `amount` (0 to 1) of the colour 0xRRGGBB in.
    static ColorTransform tint(std::uint32_t rgb, double amount);
    bool isIdentity() const { return *this == ColorTransform{}; }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
