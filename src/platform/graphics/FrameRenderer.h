#pragma once

#include <QImage>
#include <QRegion>

#include "runtime/draw/DisplayList.h"

namespace platform {

class QtGraphics;

/// Keeps an image of the screen up to date, redrawing only where a frame differs from the one before.
class FrameRenderer {
public:
    explicit FrameRenderer(QtGraphics& graphics) : graphics_(graphics) {}

    /// Shows `view` of the list's space in an image of `size` pixels, on black. Returns the pixels that
    /// changed.
    QRegion render(rt::DisplayList list, const rt::Rect& view, QSize size);
    const QImage& image() const { return image_; }

private:
    QtGraphics& graphics_;
    QImage image_;
    rt::Rect view_;
    rt::DisplayList shown_;
};

/// The same picture the slow way, with nothing cached: what the renderer is checked against.
void drawFromVectors(QImage& image, const rt::DisplayList& list, const rt::Rect& view);

}  // namespace platform
