#pragma once

#include <vector>

#include "platform/graphics/Canvas.h"

class QPainterPath;
class QTransform;

namespace platform {

/// Fills paths with a flat colour, by the exact area that they cover of each pixel. Its time goes with the
/// length of the outline, where that of Qt's own filler grows with the square of the edges in a row.
class PathFiller {
public:
    explicit PathFiller(const Canvas& canvas);

    /// `toCanvas` leads to pixels counted from the canvas's corner.
    void fill(const QPainterPath& path, const QTransform& toCanvas, Pixel color);

private:
    /// The passage of an edge through one pixel.
    struct Crossing {
        int x;
        int next;        ///< In the same row; -1 ends it.
        float height;    ///< Signed: the change of winding for all pixels to the right.
        float leftArea;  ///< The part of `height` that this pixel does not get yet.
    };

    void addCurve(QPointF from, QPointF first, QPointF second, QPointF to);
    void addLine(QPointF from, QPointF to);
    void addWithinRow(int y, double left, double right, double height);
    void fillRow(int y, Pixel color, bool isEvenOdd);

    Canvas canvas_;
    int width_, height_;
    std::vector<Crossing> crossings_;
    std::vector<int> rowStarts_;
    std::vector<float> steps_;           ///< How the winding changes at each pixel of the row being filled.
    std::vector<std::uint64_t> marked_;  ///< A bit for each pixel that has a step.
};

}  // namespace platform
