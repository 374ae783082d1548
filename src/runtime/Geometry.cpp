/*
 * Works out overlaps and unions of rectangles, composes and inverts affine maps, and turns a
 * placement into a matrix. A matrix product applies its right side first, so a parent's matrix
 * goes on the left of its child's.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size here and those that only touch give zero;
    // both come back as the zero `Rect`.
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner translation is a point to the outer map, so it is scaled and turned before the
    // outer translation is added.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A negative edge component pulls the corner back: with a = -1, the other terms at identity
    // and a rectangle 10 wide at x = 0, the box starts at -10 and is 10 wide.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Turns down subnormal, infinite and NaN determinants as well as zero, since all the terms
    // below divide by it.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::magnitude() const {
    // The determinant is the growth in area, so its root evens out unequal scales: 2 by 8 gives 4.
    return std::sqrt(std::abs(a * d - b * c));
}

Matrix Transform::matrix() const {
    Matrix m = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0 || skew != 0) {
        constexpr double kRadiansPerDegree = std::numbers::pi / 180;
        const double across = rotation * kRadiansPerDegree;
        const double down = (rotation + skew) * kRadiansPerDegree;
        m = {std::cos(across) * scaleX, std::sin(across) * scaleX, -std::sin(down) * scaleY,
             std::cos(down) * scaleY};
    }
    // The translation is still zero here. At scale 2 a pivot of (10, 0) lands on 20, so tx becomes
    // x - 10 and the pivot ends at x + 10, as it would unscaled.
    const Point moved = m.map(pivot);
    m.tx = x + (pivot.x - moved.x);
    m.ty = y + (pivot.y - moved.y);
    return m;
}

ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
    // A quarter of 0xff0000 gives multipliers of 0.75 and a red offset of 63.75, so a red of 255
    // stays 255.
    const double keep = 1 - amount;
    return {keep, keep, keep, (rgb >> 16 & 0xff) * amount, (rgb >> 8 & 0xff) * amount, (rgb & 0xff) * amount};
}

}  // namespace rt
