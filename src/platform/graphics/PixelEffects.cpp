#include "platform/graphics/PixelEffects.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace platform {

namespace {

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.width()) * image.height()};
}

/// The image's shape in one colour, grown by `width` all round.
QImage grownShape(const QImage& image, double width, QColor color) {
    constexpr int kDirections = 16;
    QImage shape = image.copy();
    QPainter painter(&shape);
    for (int i = 0; i < kDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        painter.drawImage(QPointF(width * std::cos(angle), width * std::sin(angle)).toPoint(), image);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    return shape;
}

}  // namespace

void drainColor(QImage& image) {
    for (QRgb& pixel : pixelsOf(image))
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
}

void addDieCutEdge(QImage& image, double width) {
    const QColor kRim(0x4a, 0x32, 0x38, 70);
    // In two steps, so that thin lines leave no gaps.
    const QImage edge = grownShape(grownShape(image, width * 0.35, Qt::white), width * 0.65, Qt::white);
    QImage sticker = grownShape(edge, std::max(width / 6, 1.0), kRim);
    QPainter painter(&sticker);
    painter.drawImage(0, 0, edge);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(sticker);
}

}  // namespace platform
