#pragma once

#include <algorithm>

namespace game {

/// Turns a player's lifetime ad revenue, in US dollars, into the conversion values of iOS.
struct MyTenjinConversionMap {
    /// From 1 to 63; 0 for a negative revenue.
    static int ConvertLtvToConversionValue(double ltv) {
        constexpr double THRESHOLDS[] = {
            0,    0.02, 0.04, 0.06, 0.08, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.20,
            0.21, 0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.30, 0.31, 0.32, 0.33, 0.34, 0.35, 0.36,
            0.37, 0.38, 0.39, 0.40, 0.41, 0.42, 0.43, 0.44, 0.45, 0.46, 0.47, 0.48, 0.49, 0.50, 0.52, 0.54,
            0.56, 0.58, 0.60, 0.62, 0.64, 0.66, 0.68, 0.70, 0.73, 0.76, 0.79, 0.82, 0.85, 0.90, 0.95};
        return static_cast<int>(std::ranges::upper_bound(THRESHOLDS, ltv) - THRESHOLDS);
    }

    static const char* ConvertLtvToCoarseValue(double ltv) {
        constexpr double MEDIUM_FROM = 0.3;
        constexpr double HIGH_FROM = 0.7;
        return ltv >= HIGH_FROM ? "high" : ltv >= MEDIUM_FROM ? "medium" : "low";
    }
};

}  // namespace game
