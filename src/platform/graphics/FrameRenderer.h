#pragma once

#include <QImage>
#include <QRegion>

#include "platform/graphics/RasterCache.h"
#include "runtime/draw/DisplayList.h"

namespace platform {

/// Keeps an image of the screen up to date, redrawing only where a frame differs from the one before.
class FrameRenderer {
public:
    /// Shows `view` of the list's space in an image of `size` pixels, on black. Returns the pixels that
    /// changed.
    QRegion render(rt::DisplayList list, const rt::Rect& view, QSize size);
    const QImage& image() const { return image_; }

private:
    static constexpr std::size_t kCacheBytes = 35 << 20;

    RasterCache cache_{kCacheBytes};
    QImage image_;
    rt::Rect view_;
    rt::DisplayList shown_;
};

/// The same picture the slow way, with nothing cached: what the renderer is checked against.
void drawFromVectors(QImage& image, const rt::DisplayList& list, const rt::Rect& view);

}  // namespace platform
