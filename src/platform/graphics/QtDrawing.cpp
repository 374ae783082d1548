/*
 * Wraps SVG markup in a document of its own, draws it through Qt's SVG renderer and answers hit
 * tests. Construction parses the markup and takes the bounds of the group around it; `fromSvg`
 * hands out only drawings that parsed. Hit tests look at a small alpha picture, painted once
 * through the virtual `paint` and kept.
 */
#include "platform/graphics/QtDrawing.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

class SvgDrawing : public QtDrawing {
public:
    explicit SvgDrawing(const std::string& markup) {
        // The view box only fixes the units: nothing is clipped to it.
        renderer_.load(
            QByteArray::fromStdString("<svg xmlns='http://www.w3.org/2000/svg' "
                                      "xmlns:xlink='http://www.w3.org/1999/xlink' version='1.2' "
                                      "baseProfile='tiny' viewBox='0 0 100 100'><g id='whole.drawing'>" +
                                      markup + "</g></svg>"));
        if (!isValid()) return;
        const QRectF box = renderer_.boundsOnElement("whole.drawing");
        bounds_ = {box.x(), box.y(), box.width(), box.height()};
    }

    bool isValid() const { return renderer_.isValid(); }
    /// The renderer keeps state while it paints, so a drawing is painted on one thread at a time.
    void paint(QPainter& painter) const override {
        const std::scoped_lock lock(painting_);
        // This target is the size of the view box, so one unit of the markup is one unit of the
        // painter.
        renderer_.render(&painter, QRectF(0, 0, 100, 100));
    }

private:
    mutable QSvgRenderer renderer_;
    mutable std::mutex painting_;
};

}  // namespace

rt::DrawingPtr QtDrawing::fromSvg(const std::string& markup) {
    auto drawing = std::make_shared<SvgDrawing>(markup);
    return drawing->isValid() ? drawing : nullptr;
}

bool QtDrawing::contains(rt::Point point) const {
    if (!bounds_.contains(point)) return false;

    constexpr double kLongestSide = 256;
    // Large drawings are shrunk, small ones never enlarged: bounds of 1000 by 500 give a scale of
    // 0.256 and a picture of 256 by 128.
    const double scale = std::min(1.0, kLongestSide / std::max(bounds_.width, bounds_.height));
    if (coverage_.isNull()) {
        QImage image(static_cast<int>(std::ceil(bounds_.width * scale)),
                     static_cast<int>(std::ceil(bounds_.height * scale)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-bounds_.x, -bounds_.y);
        paint(painter);
        painter.end();
        coverage_ = image.convertToFormat(QImage::Format_Alpha8);
    }
    // Rounding or a point on the far edge could give an index one past the end, hence the limit.
    const int x = std::min(static_cast<int>((point.x - bounds_.x) * scale), coverage_.width() - 1);
    const int y = std::min(static_cast<int>((point.y - bounds_.y) * scale), coverage_.height() - 1);
    return coverage_.constScanLine(y)[x] > 0;
}

}  // namespace platform
