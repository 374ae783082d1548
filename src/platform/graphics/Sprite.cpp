#include "platform/graphics/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Compositor.h"
#include "runtime/draw/Picture.h"
#include "runtime/host/Graphics.h"

namespace platform {

namespace {

using rt::DrawOp;
using rt::Matrix;

constexpr double kMaxPixels = 6e6;
/// What turns or zooms gets no more pixels than this, or than it has at its own size: it is in motion, or a
/// mere backing.
constexpr double kMaxResampledPixels = 1e6;
constexpr double kMaxSide = 16000;
/// Larger rasters snap to whole pixels; smaller ones are kept for each half pixel, so that slow motion is
/// smooth.
constexpr double kMaxShiftedPixels = 6e4;
/// Smaller things are resampled from a raster finer than the screen, which keeps their lines sharp. Larger
/// ones, and pictures, which are slow to paint, share the raster that they have at rest.
constexpr double kMaxRefinedPixels = 1.5e5;
constexpr double kRefinement = 1.25;
constexpr double kMaxMagnification = 1.15;
constexpr double kTiny = 0.4;  // Scales below this are mostly passed through in a hurry.

/// Scales that somebody wrote down are round; those that a tween passes through are not, and are not worth a
/// raster of their own.
bool isRound(double scale) {
    return std::abs(scale * 2000 - std::round(scale * 2000)) < 1e-6;
}

/// Rasters to resample from have a few scales only, so that a tween needs few of them.
double stepAbove(double scale, double stepsPerOctave) {
    return std::exp2(std::ceil(std::log2(scale) * stepsPerOctave) / stepsPerOctave);
}

/// Rounded outwards, so that it lasts for a while when the thing moves.
std::array<int, 4> windowFor(const QRect& seen) {
    constexpr int kRest = 127;
    return {seen.left() & ~kRest, seen.top() & ~kRest, seen.right() | kRest, seen.bottom() | kRest};
}

Raster rasterize(const DrawOp& leaf, const RasterCache::Key& key) {
    const Matrix matrix{key.scaleX, 0, 0, key.scaleY, key.shiftX, key.shiftY};
    const rt::Rect bounds = matrix.map(leaf.drawing ? leaf.drawing->bounds() : leaf.picture->rect());
    QRect box = pixelsUnder(bounds);
    if (const auto& window = key.window)
        box.setCoords((*window)[0], (*window)[1], (*window)[2], (*window)[3]);
    return {box, [&](const Canvas& canvas) { paintLeaf(canvas, leaf, matrix); }};
}

/// The scale of the raster that the leaf is resampled from when it shows at `scale` on the device.
double resampledScale(const DrawOp& leaf, const Matrix& toDevice, double scale) {
    if (leaf.picture && !leaf.picture->isRecorded()) return 1;
    const rt::Rect own = leaf.drawing ? leaf.drawing->bounds() : leaf.picture->rect();
    const double ownArea = own.width * own.height;
    const double largest =
        std::min(std::sqrt(kMaxPixels / ownArea), kMaxSide / std::max(own.width, own.height));
    const bool isSmall = leaf.drawing && ownArea * scale * scale <= kMaxRefinedPixels;
    const double ownScale = scale / toDevice.a;
    const double wanted = toDevice.a * (isSmall ? kRefinement * stepAbove(ownScale / kMaxMagnification,
                                                                          ownScale > kTiny ? 2 : 1)
                                                : stepAbove(ownScale / kMaxMagnification, 1));
    const double affordable = std::max(std::sqrt(kMaxResampledPixels / ownArea), toDevice.a);
    return std::min({wanted, largest, affordable});
}

}  // namespace

Sprite::Sprite(RasterCache& cache, const DrawOp& leaf, const Matrix& toDevice, const QRect& screen)
    : smooth_(leaf.smooth || !leaf.picture || leaf.picture->isRecorded()) {
    const Choice choice = choose(leaf, toDevice, screen);
    raster_ = cache.get(choice.key, [&] { return rasterize(leaf, choice.key); });
    offset_ = choice.offset;
    placement_ = choice.placement;
}

Sprite::Choice Sprite::choose(const DrawOp& leaf, const Matrix& toDevice, const QRect& screen) {
    const auto source = leaf.drawing ? std::shared_ptr<const void>(leaf.drawing) : leaf.picture;
    const Matrix m = toDevice * leaf.matrix;
    const rt::Rect own = leaf.drawing ? leaf.drawing->bounds() : leaf.picture->rect();
    const double ownArea = own.width * own.height;
    const double largest =
        std::min(std::sqrt(kMaxPixels / ownArea), kMaxSide / std::max(own.width, own.height));
    const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const bool isBitmap = leaf.picture && !leaf.picture->isRecorded();

    if (!isBitmap && isAxisAligned(m) && isRound(leaf.matrix.a) && isRound(leaf.matrix.d)) {
        const double grid = leaf.drawing && ownArea * std::abs(m.a * m.d) <= kMaxShiftedPixels ? 2 : 1;
        const double x = std::floor(m.tx * grid + 0.5) / grid;
        const double y = std::floor(m.ty * grid + 0.5) / grid;
        const QPoint offset = QPointF(std::floor(x), std::floor(y)).toPoint();
        RasterCache::Key key{source, m.a, m.d, x - offset.x(), y - offset.y()};
        if (scale > largest) key.window = windowFor(screen.translated(-offset));
        return {key, offset, {}};
    }

    const double kept = resampledScale(leaf, toDevice, scale);
    return {{source, kept, kept}, std::nullopt, m * Matrix::scaling(1 / kept, 1 / kept)};
}

std::optional<RasterCache::Key> Sprite::keyAhead(const DrawOp& leaf, const Matrix& toDevice,
                                                 const QRect& screen, std::optional<int> octave) {
    if (!octave) return choose(leaf, toDevice, screen).key;
    if (!leaf.picture || !leaf.picture->isRecorded()) return std::nullopt;
    const Matrix m = toDevice * leaf.matrix;
    const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const double kept = resampledScale(leaf, toDevice, std::ldexp(scale, -*octave));
    return RasterCache::Key{leaf.picture, kept, kept};
}

std::optional<RasterCache::Key> Sprite::paintAhead(RasterCache& cache, const DrawOp& leaf, const Matrix& toDevice,
                                                   const QRect& screen, std::optional<int> octave) {
    auto key = keyAhead(leaf, toDevice, screen, octave);
    if (key) cache.get(*key, [&] { return rasterize(leaf, *key); });
    return key;
}

void Sprite::draw(const Canvas& canvas, double alpha) const {
    offset_ ? raster_->draw(canvas, *offset_, alpha) : raster_->resample(canvas, placement_, alpha, smooth_);
}

}  // namespace platform
