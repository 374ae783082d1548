#include "platform/graphics/Compositor.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/graphics/PixelEffects.h"
#include "platform/graphics/QtDrawing.h"

namespace platform {

namespace {

using rt::DrawOp;
using rt::Matrix;

constexpr std::size_t kCacheBytes = 72 << 20;
constexpr double kMaxCachedPixels = 6e6;
/// Larger rasters snap to whole pixels; smaller ones are kept for each half pixel, so that slow motion is
/// smooth.
constexpr double kMaxShiftedPixels = 6e4;

bool isAxisAligned(const Matrix& m) {
    return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}

/// Scales that somebody wrote down are round; those that a tween passes through are not, and are not worth a
/// raster of their own.
bool isRound(double scale) {
    return std::abs(scale * 2000 - std::round(scale * 2000)) < 1e-6;
}

/// The next of a few scales that sprites are resampled from.
double scaleStepAbove(double scale) {
    return std::exp2(std::ceil(std::log2(scale) * 2 - 0.01) / 2);
}

rt::Rect ownBounds(const DrawOp& leaf) {
    return leaf.drawing ? leaf.drawing->bounds() : leaf.picture->rect();
}

void paintVectors(QPainter& painter, const rt::Drawing& drawing, const Matrix& matrix) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toQt(matrix));
    static_cast<const QtDrawing&>(drawing).paint(painter);
    painter.resetTransform();
}

void paintImage(QPainter& painter, const QImage& image, const Matrix& matrix, double alpha, bool smooth) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setOpacity(alpha);
    painter.setTransform(toQt(matrix));
    painter.drawImage(0, 0, image);
    painter.resetTransform();
    painter.setOpacity(1);
}

void eraseOutside(QImage& layer, const rt::Crop& crop, const Matrix& matrix) {
    const double radius = std::min({crop.radius, crop.rect.width / 2, crop.rect.height / 2});
    QPainterPath kept;
    kept.addRoundedRect(toQt(crop.rect), radius, radius);
    QPainterPath outside = toQt(matrix).map(kept);
    outside.addRect(outside.boundingRect().united(layer.rect()).adjusted(-1, -1, 1, 1));

    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

}  // namespace

QRect pixelsUnder(const rt::Rect& deviceBounds) {
    constexpr rt::Rect kSane{-1e6, -1e6, 2e6, 2e6};
    return toQt(deviceBounds.grown(2).intersected(kSane)).toAlignedRect();
}

Compositor::Compositor() : cache_(kCacheBytes) {}

void Compositor::draw(QPainter& painter, std::span<const DrawOp> ops, const Matrix& toDevice,
                      const QRect& area, Source source) {
    drawOps({painter, toDevice, area, source}, ops);
}

void Compositor::drawOps(const Target& target, std::span<const DrawOp> ops) {
    for (std::size_t i = 0; i < ops.size(); i += 1 + ops[i].length) {
        const DrawOp& op = ops[i];
        const QRect area = pixelsUnder(target.toDevice.map(op.bounds)) & target.area;
        if (area.isEmpty() || op.kind == DrawOp::Kind::Area) continue;

        const Target narrowed{target.painter, target.toDevice, area, target.source};
        const auto members = ops.subspan(i + 1, op.length);
        const bool isGroup = op.kind == DrawOp::Kind::Group;
        const bool isPlainCrop = op.crop && op.crop->radius <= 0 && isAxisAligned(op.matrix) && op.alpha >= 1;
        if (!op.color.isIdentity() || (isGroup && !isPlainCrop)) {
            drawThroughLayer(narrowed, op, members);
        } else if (isGroup) {
            drawClipped(narrowed, op, members);
        } else {
            drawLeaf(narrowed, op, op.alpha);
        }
    }
}

void Compositor::drawClipped(const Target& target, const DrawOp& op, std::span<const DrawOp> members) {
    const QRectF crop = toQt((target.toDevice * op.matrix).map(op.crop->rect)) & QRectF(target.area);
    const QRect area(crop.topLeft().toPoint(), crop.bottomRight().toPoint() - QPoint(1, 1));
    target.painter.save();
    target.painter.setClipRect(area, Qt::IntersectClip);
    drawOps({target.painter, target.toDevice, area, target.source}, members);
    target.painter.restore();
}

void Compositor::drawThroughLayer(const Target& target, const DrawOp& op, std::span<const DrawOp> members) {
    const Matrix place = Matrix::translation(target.area.x(), target.area.y());
    const Matrix toLayer = *place.inverted() * target.toDevice;
    const auto drawLayer = [&](const std::function<void(const Target&)>& content) {
        QImage layer = transparentImage(target.area.size());
        QPainter painter(&layer);
        content({painter, toLayer, layer.rect(), target.source});
        painter.end();
        return layer;
    };

    QImage layer = drawLayer([&](const Target& inner) {
        op.kind == DrawOp::Kind::Group ? drawOps(inner, members.first(op.length - op.maskLength))
                                       : drawLeaf(inner, op, 1);
    });
    if (op.maskLength > 0) {
        QPainter painter(&layer);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(
            0, 0, drawLayer([&](const Target& inner) { drawOps(inner, members.last(op.maskLength)); }));
    }
    if (op.crop) eraseOutside(layer, *op.crop, toLayer * op.matrix);
    if (!op.color.isIdentity()) transformColors(layer, op.color);
    paintImage(target.painter, layer, place, op.alpha, false);
}

void Compositor::drawLeaf(const Target& target, const DrawOp& op, double alpha) {
    const Matrix m = target.toDevice * op.matrix;
    const rt::Rect bounds = ownBounds(op);
    const double scaleX = std::hypot(m.a, m.b);
    const double scaleY = std::hypot(m.c, m.d);
    const double pixels = bounds.width * scaleX * bounds.height * scaleY;
    const bool isBitmap = op.picture && !op.picture->isRecorded();
    if (!(pixels > 0)) return;
    if (!isBitmap && (target.source == Source::Vectors || pixels > kMaxCachedPixels))
        return drawUncached(target, op, alpha);

    if (!isBitmap && isAxisAligned(m) && isRound(op.matrix.a) && isRound(op.matrix.d)) {
        const double grid = op.drawing && pixels <= kMaxShiftedPixels ? 2 : 1;
        const double x = std::floor(m.tx * grid + 0.5) / grid;
        const double y = std::floor(m.ty * grid + 0.5) / grid;
        const auto raster = rasterOf(op, {nullptr, m.a, m.d, x - std::floor(x), y - std::floor(y)});
        const Matrix place =
            Matrix::translation(std::floor(x) + raster.corner.x(), std::floor(y) + raster.corner.y());
        return paintImage(target.painter, raster.image, place, alpha, false);
    }

    const double scale = isBitmap ? 1
                                  : std::min(scaleStepAbove(std::max(scaleX, scaleY)),
                                             std::sqrt(kMaxCachedPixels / (bounds.width * bounds.height)));
    const auto raster = rasterOf(op, {nullptr, scale, scale, 0, 0});
    const Matrix place =
        Matrix::scaling(1 / scale, 1 / scale) * Matrix::translation(raster.corner.x(), raster.corner.y());
    paintImage(target.painter, raster.image, m * place, alpha, op.smooth || !isBitmap);
}

void Compositor::drawUncached(const Target& target, const DrawOp& op, double alpha) {
    const Matrix m = target.toDevice * op.matrix;
    if (op.picture) {
        const double scale =
            std::min(m.magnitude(), std::sqrt(kMaxCachedPixels / op.picture->width() / op.picture->height()));
        return paintImage(target.painter, imageOf(*op.picture, scale, scale),
                          m * Matrix::scaling(1 / scale, 1 / scale), alpha, true);
    }
    if (alpha < 1) return drawThroughLayer(target, op, {});
    paintVectors(target.painter, *op.drawing, m);
}

RasterCache::Raster Compositor::rasterOf(const DrawOp& op, RasterCache::Key key) {
    const std::shared_ptr<const void> source =
        op.drawing ? std::shared_ptr<const void>(op.drawing) : op.picture;
    key.source = source.get();
    return cache_.get(key, source, [&]() -> RasterCache::Raster {
        if (op.picture) {
            const QImage image = imageOf(*op.picture, std::abs(key.scaleX), std::abs(key.scaleY));
            return {image.mirrored(key.scaleX < 0, key.scaleY < 0),
                    {key.scaleX < 0 ? -image.width() : 0, key.scaleY < 0 ? -image.height() : 0}};
        }
        const Matrix matrix{key.scaleX, 0, 0, key.scaleY, key.shiftX, key.shiftY};
        const QRect box = pixelsUnder(matrix.map(op.drawing->bounds()));
        QImage image = transparentImage(box.size());
        QPainter painter(&image);
        paintVectors(painter, *op.drawing, Matrix::translation(-box.x(), -box.y()) * matrix);
        painter.end();
        return {image, box.topLeft()};
    });
}

QImage Compositor::imageOf(const rt::Picture& picture, double scaleX, double scaleY) {
    const QSize size(static_cast<int>(std::ceil(picture.width() * scaleX - 1e-6)),
                     static_cast<int>(std::ceil(picture.height() * scaleY - 1e-6)));
    if (!picture.isRecorded()) {
        const QImage view(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(),
                          picture.height(), QImage::Format_ARGB32);
        return view.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const rt::Picture::Finish& finish = picture.finish();
    QImage image = transparentImage(size);
    if (finish.background != 0) image.fill(qPremultiply(finish.background));
    QPainter painter(&image);
    draw(painter, picture.content(), Matrix::scaling(scaleX, scaleY), image.rect(), Source::Vectors);
    painter.end();
    if (finish.grey) drainColor(image);
    if (finish.edge > 0) addDieCutEdge(image, finish.edge * scaleX);
    return image;
}

}  // namespace platform
