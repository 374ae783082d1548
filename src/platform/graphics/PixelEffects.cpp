/*
 * Turns images grey and lays a white edge with a faint rim under them. The edge starts from the
 * image's alpha, spread outwards by overlaying shifted copies, and each spread shape is then
 * coloured and put beneath the picture. The image keeps its size, so whatever grows past its
 * border is cut off.
 */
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

/// A shape, as an Alpha8 image, grown by `width` all round.
QImage grown(const QImage& shape, double width) {
    constexpr int kDirections = 16;
    QImage result = shape.copy();
    for (int i = 0; i < kDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        const QPoint shift = QPointF(width * std::cos(angle), width * std::sin(angle)).toPoint();
        const QRect area = shape.rect() & shape.rect().translated(shift);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar* from = shape.constScanLine(y - shift.y()) + area.x() - shift.x();
            uchar* to = result.scanLine(y) + area.x();
            std::transform(from, from + area.width(), to, to, [](uchar ink, uchar old) {
                // Unites the two inks like independent coverages, without passing 255: 128 on 128
                // gives 192, and full ink on none gives 65280 >> 8 = 255, the largest sum that 16
                // bits have to hold.
                return old + (static_cast<std::uint16_t>(ink * (255 - old) + 255) >> 8);
            });
        }
    }
    return result;
}

/// Fills the shape with a colour under what the image holds.
void underlay(QImage& image, const QImage& shape, QColor color) {
    QImage backing(image.size(), image.format());
    backing.fill(color);
    QPainter painter(&backing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(backing);
}

}  // namespace

void drainColor(QImage& image) {
    // A grey is a weighted mean of the channels, so it stays within alpha and the pixel stays
    // validly premultiplied.
    for (QRgb& pixel : pixelsOf(image))
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
}

void addDieCutEdge(QImage& image, double width) {
    const QColor kRim(0x4a, 0x32, 0x38, 70);
    // In two steps, so that thin lines leave no gaps.
    const QImage edge =
        grown(grown(image.convertToFormat(QImage::Format_Alpha8), width * 0.35), width * 0.65);
    underlay(image, edge, Qt::white);
    underlay(image, grown(edge, std::max(width / 6, 1.0)), kRim);
}

}  // namespace platform
