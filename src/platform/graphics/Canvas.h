#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>

#include "runtime/draw/DisplayList.h"

namespace platform {

/// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;
/// Pixels are drawn this many at a time.
inline constexpr int kPixelsAtOnce = 8;

/// A view of pixels to draw on, addressed by their place on the device. A part of a canvas, or a layer for
/// it, keeps those places, so a pixel comes out the same however the work is cut up.
class Canvas {
public:
    /// The image has 32 bits a pixel.
    explicit Canvas(QImage& image);
    Canvas(Pixel* pixels, int stride, const QRect& area) : pixels_(pixels), stride_(stride), area_(area) {}

    const QRect& area() const { return area_; }
    int stride() const { return stride_; }
    Pixel* at(int x, int y) const {
        return pixels_ + std::ptrdiff_t{y - area_.y()} * stride_ + (x - area_.x());
    }
    /// `area` lies inside this one's.
    Canvas part(const QRect& area) const { return {at(area.x(), area.y()), stride_, area}; }
    /// Shares the pixels.
    QImage image() const;

    void fill(Pixel color) const;
    void transformColors(const rt::ColorTransform& color) const;
    void eraseOutside(const rt::Crop& crop, const rt::Matrix& cropToDevice) const;

protected:
    Pixel* pixels_;
    int stride_;
    QRect area_;
};

/// A canvas with pixels of its own, clear at first.
class Layer : public Canvas {
public:
    explicit Layer(const QRect& area);

    // `canvas` has the same area.
    void drawOn(const Canvas& canvas, double alpha) const;
    /// Leaves of `canvas` what lies under this layer's ink.
    void mask(const Canvas& canvas) const;

private:
    std::unique_ptr<Pixel[]> store_;
};

/// An alpha from 0 to 1 as a weight for `octet::scaled`.
unsigned weightOf(double alpha);
/// Whether the crop leaves all of these pixels as they are.
bool keepsWhole(const rt::Crop& crop, const rt::Matrix& cropToDevice, const QRect& area);

}  // namespace platform
