/*
 * Plays a drawing's painting back through a `QPainter` whose device is its own paint engine, so
 * that shapes arrive here as paths. Polygons become paths, and strokes become the outline of the
 * stroke, so both end in `fill`. That sends solid colours to the `PathFiller` and leaves other
 * brushes to a second `QPainter` on the image. Pen, brush, transform and opacity are read from the
 * active painter at each call.
 */
#include "platform/graphics/VectorPainting.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "platform/graphics/PathFiller.h"
#include "platform/graphics/QtDrawing.h"

namespace platform {

namespace {

/// A device for a `QPainter`, and its engine, to which every shape comes as a path.
class PathDevice : public QPaintDevice, private QPaintEngine {
public:
    // With `AllFeatures`, Qt emulates nothing and hands paths over untransformed, so `fill` has to
    // apply transform and opacity itself.
    explicit PathDevice(const Canvas& canvas)
        : QPaintEngine(AllFeatures), image_(canvas.image()), filler_(canvas) {}

    QPaintEngine* paintEngine() const override { return const_cast<PathDevice*>(this); }

private:
    int metric(PaintDeviceMetric metric) const override {
        constexpr int kDpi = 96;
        switch (metric) {
            case PdmWidth: return image_.width();
            case PdmHeight: return image_.height();
            case PdmDevicePixelRatio: return 1;
            // Qt expects this ratio in fixed point; a plain 1 would read as almost zero.
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth: return image_.depth();
            default: return kDpi;
        }
    }
    Type type() const override { return User; }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.addPolygon(QList<QPointF>(points, points + count));
        // An open line must leave before the path is closed, or it would gain an extra edge and a
        // filling.
        if (mode == PolylineMode) return stroke(path);
        path.closeSubpath();
        drawPath(path);
    }

    void drawPath(const QPainterPath& path) override {
        fill(path, painter()->brush());
        stroke(path);
    }

    void stroke(const QPainterPath& path) {
        const QPen& pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush) return;
        // Much of a backdrop lies outside a picture of it.
        const double reach = pen.widthF() * std::max(pen.miterLimit(), 1.0);
        // A pen 3 wide with a miter limit of 2 widens the box by 6 on each side, enough for its
        // sharpest corners. The factor of at least 1 also covers square caps.
        const QRectF box = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
        if (painter()->transform().mapRect(box).intersects(image_.rect()))
            fill(QPainterPathStroker(pen).createStroke(path), pen.brush());
    }

    void fill(const QPainterPath& path, const QBrush& brush) {
        if (brush.style() == Qt::SolidPattern) {
            QColor color = brush.color();
            // Opacity multiplies the colour's own alpha, so 0.5 at opacity 0.5 gives 0.25; only
            // then is the colour premultiplied.
            color.setAlphaF(static_cast<float>(color.alphaF() * painter()->opacity()));
            filler_.fill(path, painter()->transform(), qPremultiply(color.rgba()));
        } else if (brush.style() != Qt::NoBrush) {
            QPainter shader(&image_);
            shader.setRenderHint(QPainter::Antialiasing);
            shader.setTransform(painter()->transform());
            shader.setOpacity(painter()->opacity());
            shader.fillPath(path, brush);
        }
    }

    QImage image_;
    PathFiller filler_;
};

}  // namespace

void paintVectors(const Canvas& canvas, const QtDrawing& drawing, const rt::Matrix& toDevice) {
    // Declared before the painter, which is thus destroyed first and ends while its device still
    // exists.
    PathDevice device(canvas);
    QPainter painter(&device);
    // The shift applies after `toDevice`: with the area at (100, 50), device point (130, 70) lands
    // on image pixel (30, 20).
    painter.setTransform(toQt(rt::Matrix::translation(-canvas.area().x(), -canvas.area().y()) * toDevice));
    drawing.paint(painter);
}

}  // namespace platform
