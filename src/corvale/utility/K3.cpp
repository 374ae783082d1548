/*
 * Works out directions, distances and circle overlap from bare coordinates without keeping state.
 */
#include "corvale/utility/K3.h"

#include <cmath>
#include <stdexcept>

namespace corvale {

double K3::rad(double aX, double aY, double bX, double bY) {
    return std::atan2(bY - aY, bX - aX);
}

double K3::dist(double aX, double aY, double bX, double bY) {
    return std::hypot(bX - aX, bY - aY);
}

bool K3::hitTest(double aX, double aY, double aR, double bX, double bY, double bR, std::string_view shape) {
    if (shape != SHAPE_CIRCLE) {
        throw std::invalid_argument("未実装");
    }
    // Centres (0,0) and (3,4) with radii 2 and 3 give 5 < 5, which is no hit.
    return dist(aX, aY, bX, bY) < aR + bR;
}

}  // namespace corvale
