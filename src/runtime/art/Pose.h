#pragma once

#include <optional>

#include "runtime/Geometry.h"
#include "runtime/draw/DisplayList.h"

namespace rt::art {

/// How an actor stands at one moment.
struct Pose {
    Transform transform;
    Matrix carrier;  ///< The matrix of the actor it is attached to.
    double alpha = 1;
    ColorTransform color;
    std::optional<Crop> crop;
    bool shown = true;
    double z = 0;
    int heldFrame = 0;  ///< 0 when its symbol runs.

    Matrix matrix() const { return carrier * transform.matrix(); }
};

}  // namespace rt::art
