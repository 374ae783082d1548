/*
 * Draws a filled, outlined sector as a closed path: from the centre to the start of the arc, along
 * the arc, and back. The arc is made of short quadratic curves, each continuing from where the pen
 * stopped, so they must be drawn in order of angle.
 */
#include "corvale/utility/DrawUtil.h"

#include "corvale/utility/K3.h"
#include "corvale/utility/MathF.h"
#include "runtime/display/Shape.h"

#include <cmath>

namespace corvale {
namespace {

constexpr double PIECE_DEGREES = 2;

rt::Point polar(rt::Point from, double distance, double degree) {
    const double angle = K3::degToRad(degree);
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle)};
}

/// One quadratic curve, whose control point is where the tangents at its ends meet.
void drawArcPiece(rt::Shape& target, rt::Point centre, double radius, double startDegree, double span) {
    const rt::Point end = polar(centre, radius, startDegree + span);
    // Steps back from the end along its tangent. For a radius of 100 and a span of 2 degrees the
    // distance is 100 * tan(1°), about 1.75.
    const rt::Point control = polar(end, radius * std::tan(K3::degToRad(span / 2)), startDegree + span - 90);
    target.curveTo(control.x, control.y, end.x, end.y);
}

}  // namespace

void DrawUtil::drawCircularSector(rt::Shape& target, double centerX, double centerY, double radius,
                                  double startDegree, double centralDegree, std::uint32_t fillColor,
                                  double fillAlpha, double lineThickness, std::uint32_t lineColor) {
    const rt::Point centre{centerX, centerY};
    const rt::Point start = polar(centre, radius, startDegree);
    // An angle of 45 gives 22 whole pieces and a remainder of 1; an angle of exactly 2 gives none,
    // and the remainder covers it.
    const int wholePieces = centralDegree > PIECE_DEGREES ? MathF::floor(centralDegree / PIECE_DEGREES) : 0;
    const double remainder = centralDegree - wholePieces * PIECE_DEGREES;

    // Wipes what the shape held before, so a shape keeps one sector at a time.
    target.clear();
    target.lineStyle(lineThickness, lineColor);
    target.beginFill(fillColor, fillAlpha);
    target.moveTo(centerX, centerY);
    target.lineTo(start.x, start.y);
    // The remainder comes first, which is why the whole pieces below start after it. It is skipped
    // when the whole pieces fill the angle, as with 90.
    if (remainder != 0 || wholePieces == 0) {
        drawArcPiece(target, centre, radius, startDegree, remainder);
    }
    for (int i = 0; i < wholePieces; ++i) {
        drawArcPiece(target, centre, radius, startDegree + remainder + i * PIECE_DEGREES, PIECE_DEGREES);
    }
    target.lineTo(centerX, centerY);
    target.endFill();
}

}  // namespace corvale
