/*
 * Offers stateless arithmetic, constexpr but for the random draw, which goes to Random.
 */
#pragma once

#include "corvale/utility/Random.h"

#include <string_view>

namespace corvale {

/// Small arithmetic.
class MathF {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    static constexpr double abs(double x) { return x < 0 ? -x : x; }

    static constexpr int floor(double x) {
        const int whole = static_cast<int>(x);
        // The cast cuts towards zero, so -2.5 becomes -2, which is above x and steps down to -3.
        // The cast needs x within the range of int.
        return whole > x ? whole - 1 : whole;
    }

    /// 1 for every n that is not positive.
    static constexpr double pow(double x, int n) {
        double product = 1;
        for (int i = 0; i < n; ++i) {
            product *= x;
        }
        return product;
    }

    static int random(int min, int max) { return Random::range(min, max); }
};

}  // namespace corvale
