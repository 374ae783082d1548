#pragma once

#include "runtime/display/DisplayObject.h"

namespace game {

/// Where popups, pages and cards wait while they are not in use, right of the screen.
inline constexpr double PARKED_X = 2000;

inline void putAway(rt::DisplayObject& object) {
    object.hide();
    object.setX(PARKED_X);
}

}  // namespace game
