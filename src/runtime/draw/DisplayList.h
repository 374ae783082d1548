#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class Drawing;
class Picture;

/// A rectangle, possibly with round corners, outside which nothing shows or is hit.
struct Crop {
    Rect rect;
    double radius = 0;

    bool operator==(const Crop&) const = default;
};

/// One step of drawing. Matrices and bounds are in the space of the whole list, also inside groups.
struct DrawOp {
    enum class Kind {
        Drawing,
        Picture,
        Area,   ///< An unseen box that is hit; only in lists recorded for measuring.
        Group,  ///< The next `length` ops, composited as one.
    };

    Kind kind = Kind::Group;
    Matrix matrix;
    Rect bounds;
    double alpha = 1;  ///< From 0 to 1.
    ColorTransform color;
    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<const Picture> picture;
    bool smooth = true;
    std::optional<Crop> crop;  ///< A group's crop or an area's box, in the space of `matrix`.
    int length = 0;
    int maskLength = 0;  ///< The last ops of a group that mask the others instead of being drawn.

    bool operator==(const DrawOp&) const = default;
};

/// What one frame looks like, back to front. Equal lists give equal pixels.
using DisplayList = std::vector<DrawOp>;

Rect boundsOf(std::span<const DrawOp> ops);
bool hits(std::span<const DrawOp> ops, Point point);

}  // namespace rt
