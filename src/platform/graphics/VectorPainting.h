#pragma once

#include "platform/graphics/Canvas.h"

namespace platform {

class QtDrawing;

/// Paints a drawing from its vectors. Qt works out the shapes and paints gradients; `PathFiller` does the
/// rest.
void paintVectors(const Canvas& canvas, const QtDrawing& drawing, const rt::Matrix& toDevice);

}  // namespace platform
