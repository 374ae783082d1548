#pragma once

#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"

namespace rt {

class DisplayObject;

struct PointerEvent {
    Ref<DisplayObject> target;  ///< The innermost object that the event was delivered to.
    Point stage;

    /// The position in the target's own coordinates.
    Point local() const;
};

using PointerSignal = Signal<const PointerEvent&>;

}  // namespace rt
