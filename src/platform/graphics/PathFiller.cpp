/*
 * Fills a path by turning its outline into signed crossings per pixel row, then sweeping each row
 * once. `fill` maps the elements, flattens curves and closes open subpaths; lines are cut at row
 * and then pixel borders into `crossings_`, linked by row through `rowStarts_`. `fillRow` sums
 * them into steps of the winding and blends each run of constant winding. The buffers are reused,
 * so a fill has to leave the row heads at -1 and the steps and marks at zero.
 */
#include "platform/graphics/PathFiller.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/graphics/Octet.h"

namespace platform {

namespace {

constexpr int kWordBits = 64;

void blendRun(Pixel* pixels, int count, Pixel color, float winding, bool isEvenOdd) {
    float coverage = std::abs(winding);
    // Folds the winding into a zigzag between 0 and 1: 1 stays 1, 1.5 gives 0.5 and 2 gives 0, so
    // partly covered pixels keep their share under the even-odd rule.
    if (isEvenOdd) coverage = std::abs(coverage - 2 * std::floor(coverage / 2 + 0.5f));
    const auto weight = static_cast<unsigned>(std::min(coverage, 1.0f) * octet::kWhole + 0.5f);
    if (weight == 0) return;

    const Octet top = octet::scaled(octet::all(color), octet::all(weight));
    int i = 0;
    for (; i + octet::kSize <= count; i += octet::kSize)
        octet::store(pixels + i, octet::over(top, octet::load(pixels + i)));
    for (; i < count; ++i) pixels[i] = octet::over(top, octet::all(pixels[i]))[0];
}

}  // namespace

PathFiller::PathFiller(const Canvas& canvas)
    : canvas_(canvas),
      width_(canvas.area().width()),
      height_(canvas.area().height()),
      rowStarts_(height_, -1),
      steps_(width_ + 1),
      marked_(width_ / kWordBits + 1) {}

void PathFiller::fill(const QPainterPath& path, const QTransform& toCanvas, Pixel color) {
    const QRectF box = toCanvas.mapRect(path.controlPointRect()) & QRectF(0, 0, width_, height_);
    if (box.isEmpty()) return;

    const auto pointAt = [&](int index) { return toCanvas.map(QPointF(path.elementAt(index))); };
    QPointF start = pointAt(0), last = start;
    for (int i = 1, count = path.elementCount(); i < count; ++i) {
        const QPainterPath::ElementType type = path.elementAt(i).type;
        const QPointF from = std::exchange(last, pointAt(type == QPainterPath::CurveToElement ? i + 2 : i));
        if (type == QPainterPath::MoveToElement) {
            addLine(from, std::exchange(start, last));
        } else if (type == QPainterPath::LineToElement) {
            addLine(from, last);
        } else {
            addCurve(from, pointAt(i), pointAt(i + 1), last);
            i += 2;
        }
    }
    addLine(last, start);

    const QRect rows = box.toAlignedRect();
    // Each row with crossings must be visited, as its head would otherwise point into the cleared
    // `crossings_` at the next fill; the extra row on either side allows for rounding.
    for (int y = std::max(rows.top() - 1, 0); y <= std::min(rows.bottom() + 1, height_ - 1); ++y)
        fillRow(y, color, path.fillRule() == Qt::OddEvenFill);
    crossings_.clear();
}

void PathFiller::addCurve(QPointF from, QPointF first, QPointF second, QPointF to) {
    constexpr double kTolerance = 0.05;  // Pixels.
    constexpr double kMostPieces = 200;
    const double bend =
        std::max((from - 2 * first + second).manhattanLength(), (first - 2 * second + to).manhattanLength());
    // Splitting a cubic into n equal steps of t strays at most 0.75 * bend / n² from it. A bend of
    // 2 gives 1 + 5 pieces, off by no more than 0.042 pixels.
    const int pieces = 1 + static_cast<int>(std::min(kMostPieces, std::sqrt(0.75 * bend / kTolerance)));
    QPointF last = from;
    for (int i = 1; i < pieces; ++i) {
        const double t = 1.0 * i / pieces, s = 1 - t;
        const QPointF point = s * s * (s * from + 3 * t * first) + t * t * (3 * s * second + t * to);
        addLine(std::exchange(last, point), point);
    }
    addLine(last, to);
}

void PathFiller::addLine(QPointF from, QPointF to) {
    const double sign = from.y() < to.y() ? 1 : -1;
    if (sign < 0) std::swap(from, to);
    const double top = std::max(from.y(), 0.0), bottom = std::min<double>(to.y(), height_);
    const double slope = (to.x() - from.x()) / (to.y() - from.y());
    // A level line has no height and so no effect on the winding; its slope, a division by zero,
    // is dropped here too.
    if (!(top < bottom) || !std::isfinite(slope)) return;

    double y = top, x = from.x() + (top - from.y()) * slope;
    for (int row = static_cast<int>(top); y < bottom; ++row) {
        const double nextY = std::min<double>(row + 1, bottom), nextX = x + (nextY - y) * slope;
        addWithinRow(row, std::min(x, nextX), std::max(x, nextX), (nextY - y) * sign);
        x = nextX;
        y = nextY;
    }
}

void PathFiller::addWithinRow(int y, double left, double right, double height) {
    const auto add = [&](int x, double share, double middle) {
        const int next = std::exchange(rowStarts_[y], static_cast<int>(crossings_.size()));
        // `middle - x` is how far the edge lies into the pixel on average. An upright edge at 2.25
        // down a full row stores height 1 and leftArea 0.25, so pixel 2 gets 0.75 and pixel 3
        // onwards 1.
        crossings_.push_back({x, next, static_cast<float>(share), static_cast<float>(share * (middle - x))});
    };
    // What lies right of the canvas changes no pixel on it, but what lies left changes the whole
    // row, so it is put on pixel 0 in full.
    if (left >= width_) return;
    if (right <= 0) return add(0, height, 0);
    if (std::floor(left) == std::floor(right)) return add(static_cast<int>(left), height, (left + right) / 2);

    const double perPixel = height / (right - left);
    if (left < 0) add(0, -std::exchange(left, 0) * perPixel, 0);
    for (int x = static_cast<int>(left); x < width_ && x < right; ++x) {
        const double end = std::min<double>(x + 1, right);
        add(x, (end - left) * perPixel, (left + end) / 2);
        left = end;
    }
}

void PathFiller::fillRow(int y, Pixel color, bool isEvenOdd) {
    if (rowStarts_[y] < 0) return;
    const auto step = [&](unsigned x, float change) {
        steps_[x] += change;
        marked_[x / kWordBits] |= std::uint64_t{1} << x % kWordBits;
    };
    for (int i = std::exchange(rowStarts_[y], -1); i >= 0; i = crossings_[i].next) {
        const Crossing& crossing = crossings_[i];
        step(crossing.x, crossing.height - crossing.leftArea);
        step(crossing.x + 1, crossing.leftArea);
    }
    // A mark one past the last pixel makes the sweep blend the final run; `steps_` and `marked_`
    // have room for it.
    step(width_, 0);

    Pixel* row = canvas_.at(canvas_.area().x(), canvas_.area().y() + y);
    float winding = 0;
    int from = 0;
    for (std::size_t word = 0; word < marked_.size(); ++word) {
        for (std::uint64_t bits = std::exchange(marked_[word], 0); bits != 0; bits &= bits - 1) {
            const int x = static_cast<int>(word) * kWordBits + std::countr_zero(bits);
            blendRun(row + from, x - from, color, winding, isEvenOdd);
            winding += std::exchange(steps_[x], 0);
            from = x;
        }
    }
}

}  // namespace platform
