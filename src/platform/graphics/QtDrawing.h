#pragma once

#include <QImage>
#include <QTransform>

#include "runtime/host/Graphics.h"

class QPainter;

namespace platform {

inline QTransform toQt(const rt::Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline QRectF toQt(const rt::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Every drawing that `QtGraphics` hands out is one of these.
class QtDrawing : public rt::Drawing {
public:
    /// Null when the markup is not valid.
    static rt::DrawingPtr fromSvg(const std::string& markup);

    rt::Rect bounds() const override { return bounds_; }
    bool contains(rt::Point point) const override;
    /// From vectors, through the painter's transform.
    virtual void paint(QPainter& painter) const = 0;

protected:
    rt::Rect bounds_;

private:
    mutable QImage coverage_;  ///< A coarse picture of the ink, made by the first hit test.
};

}  // namespace platform
