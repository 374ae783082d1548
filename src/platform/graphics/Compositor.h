#pragma once

#include <QImage>
#include <span>

#include "platform/graphics/RasterCache.h"
#include "runtime/draw/Picture.h"

class QPainter;

namespace platform {

/// Draws display lists with a `QPainter`.
class Compositor {
public:
    enum class Source { Cache, Vectors };

    Compositor();

    /// Draws what touches `area` of the device; the caller clips to it.
    void draw(QPainter& painter, std::span<const rt::DrawOp> ops, const rt::Matrix& toDevice,
              const QRect& area, Source source = Source::Cache);
    /// Premultiplied, at that many pixels to the unit.
    QImage imageOf(const rt::Picture& picture, double scaleX = 1, double scaleY = 1);

private:
    struct Target {
        QPainter& painter;
        rt::Matrix toDevice;
        QRect area;
        Source source;
    };

    void drawOps(const Target& target, std::span<const rt::DrawOp> ops);
    void drawClipped(const Target& target, const rt::DrawOp& op, std::span<const rt::DrawOp> members);
    void drawThroughLayer(const Target& target, const rt::DrawOp& op, std::span<const rt::DrawOp> members);
    void drawLeaf(const Target& target, const rt::DrawOp& op, double alpha);
    void drawUncached(const Target& target, const rt::DrawOp& op, double alpha);
    RasterCache::Raster rasterOf(const rt::DrawOp& op, RasterCache::Key key);

    RasterCache cache_;
};

/// The pixels that something with these bounds may touch.
QRect pixelsUnder(const rt::Rect& deviceBounds);

}  // namespace platform
