/*
 * Holds the pixel operations of the compositor: filling, recolouring, cropping, and putting one
 * layer on another or masking with it. All work on premultiplied pixels addressed by device
 * position, mostly eight at a time. `CropCoverage` is shared by `keepsWhole`, which finds out
 * whether a crop matters at all, and `eraseOutside`, which carries it out.
 */
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/Octet.h"

namespace platform {

namespace {

/// How much of each pixel lies inside a crop.
class CropCoverage {
public:
    CropCoverage(const rt::Crop& crop, const rt::Matrix& cropToDevice)
        : crop_(crop),
          radius_(std::max(0.0, std::min({crop.radius, crop.rect.width / 2, crop.rect.height / 2}))),
          scale_(cropToDevice.magnitude()),
          fromDevice_(rt::Matrix::translation(-crop.rect.center().x, -crop.rect.center().y) *
                      cropToDevice.inverted().value_or(rt::Matrix{})) {}

    double operator()(int x, int y) const {
        const rt::Point point = fromDevice_.map(rt::Point{x + 0.5, y + 0.5});
        const double dx = std::abs(point.x) - (crop_.rect.width / 2 - radius_);
        const double dy = std::abs(point.y) - (crop_.rect.height / 2 - radius_);
        // The signed distance to the crop's edge, negative inside. Beyond both straight sides it
        // is measured from the centre of the corner's arc.
        const double outside = (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius_;
        // The edge is softened over one device pixel. At a scale of 1, a pixel centre half a unit
        // inside gives 1, one on the edge 0.5, and one half a unit outside 0.
        return std::clamp(0.5 - outside * scale_, 0.0, 1.0);
    }

private:
    rt::Crop crop_;
    double radius_;
    double scale_;
    rt::Matrix fromDevice_;  ///< To the crop's units, from its middle.
};

template <class Change>
void updateRows(const Canvas& canvas, const Canvas& source, Change change) {
    // `source` must contain the canvas's area, but may be larger.
    const QRect& area = canvas.area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Pixel* from = source.at(area.x(), y);
        octet::update(canvas.at(area.x(), y), area.width(),
                      [&](int i, Octet own) { return change(own, octet::load(from + i)); });
    }
}

}  // namespace

unsigned weightOf(double alpha) {
    // Adding a half rounds to the nearest weight, as the cast cuts off the fraction.
    return static_cast<unsigned>(alpha * octet::kWhole + 0.5);
}

bool keepsWhole(const rt::Crop& crop, const rt::Matrix& cropToDevice, const QRect& area) {
    const CropCoverage coverage(crop, cropToDevice);
    // The region of full coverage is convex, so when the four corner pixels lie in it, all between
    // them do.
    return std::ranges::all_of(
        std::array{area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()},
        [&](QPoint corner) { return coverage(corner.x(), corner.y()) >= 1; });
}

Canvas::Canvas(QImage& image) : Canvas(reinterpret_cast<Pixel*>(image.bits()), image.width(), image.rect()) {}

// The view starts at (0, 0) whatever the canvas's place on the device, and must not outlive the
// pixels.
QImage Canvas::image() const {
    return {reinterpret_cast<uchar*>(pixels_), area_.width(), area_.height(),
            static_cast<qsizetype>(stride_ * sizeof(Pixel)), QImage::Format_ARGB32_Premultiplied};
}

void Canvas::fill(Pixel color) const {
    for (int y = area_.top(); y <= area_.bottom(); ++y)
        octet::update(at(area_.x(), y), area_.width(), [&](int, Octet) { return octet::all(color); });
}

void Canvas::transformColors(const rt::ColorTransform& color) const {
    // Keeps the sums below within an int: 4096 * 256 * 255 is about 267 million, and two of those
    // are added.
    constexpr double kLimit = 4096;
    const auto fixed = [&](double value) {
        return static_cast<int>(std::lround(std::clamp(value, -kLimit, kLimit) * 256));
    };
    const int multipliers[] = {fixed(color.redMultiplier), fixed(color.greenMultiplier),
                               fixed(color.blueMultiplier)};
    const int offsets[] = {fixed(color.redOffset / 255), fixed(color.greenOffset / 255),
                           fixed(color.blueOffset / 255)};
    const auto transformed = [&](Pixel pixel) {
        const int alpha = qAlpha(pixel);
        const auto channel = [&](int index, int value) {
            // Offsets are weighted by alpha because the channels are premultiplied, and a channel
            // may not exceed alpha. For an opaque 100 with multiplier 0.5 and offset 20: (100 *
            // 128 + 255 * 20 + 128) >> 8 = 70. Alpha itself is never changed.
            return std::clamp((value * multipliers[index] + alpha * offsets[index] + 128) >> 8, 0, alpha);
        };
        return qRgba(channel(0, qRed(pixel)), channel(1, qGreen(pixel)), channel(2, qBlue(pixel)), alpha);
    };
    // Most pixels repeat their neighbour.
    Pixel before = 0, after = 0;
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        for (Pixel& pixel : std::span(at(area_.x(), y), area_.width())) {
            if (pixel != before) after = transformed(before = pixel);
            pixel = after;
        }
    }
}

void Canvas::eraseOutside(const rt::Crop& crop, const rt::Matrix& cropToDevice) const {
    const CropCoverage coverage(crop, cropToDevice);
    const auto erases = [&](int x, int y) {
        const double kept = coverage(x, y);
        *at(x, y) = octet::scaled(octet::all(*at(x, y)), octet::all(weightOf(kept)))[0];
        return kept < 1;
    };
    // A crop is convex: in each row, all between its two edges stays.
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        // Each scan fades pixels until it meets one that is wholly kept. The second stops short of
        // `left`, which has been handled already, so no pixel is faded twice.
        int left = area_.left(), right = area_.right();
        while (left <= right && erases(left, y)) ++left;
        while (right > left && erases(right, y)) --right;
    }
}

// The spare pixels let the end of the last row be read as a whole octet.
Layer::Layer(const QRect& area)
    : Canvas(nullptr, area.width(), area),
      store_(std::make_unique<Pixel[]>(std::size_t{1} * area.width() * area.height() + octet::kSize)) {
    // The base is built before `store_` exists, so it gets its pixels only now.
    pixels_ = store_.get();
}

void Layer::drawOn(const Canvas& canvas, double alpha) const {
    const Octet weights = octet::all(weightOf(alpha));
    if (alpha >= 1)
        return updateRows(canvas, *this, [](Octet ground, Octet top) { return octet::over(top, ground); });
    updateRows(canvas, *this,
               [&](Octet ground, Octet top) { return octet::over(octet::scaled(top, weights), ground); });
}

void Layer::mask(const Canvas& canvas) const {
    updateRows(canvas, *this,
               [](Octet own, Octet ink) { return octet::scaled(own, octet::alphaWeights(ink)); });
}

}  // namespace platform
