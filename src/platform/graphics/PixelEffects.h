#pragma once

#include <QImage>

namespace platform {

// All images here are premultiplied ARGB.

void drainColor(QImage& image);
/// Lays the image on a white edge `width` pixels wide, which has a faint rim so that it shows on white too.
void addDieCutEdge(QImage& image, double width);

}  // namespace platform
