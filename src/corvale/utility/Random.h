#pragma once

#include <cstdint>
#include <string_view>

namespace corvale {

/// Uniform draws from the host's random source.
class Random {
public:
    static constexpr std::string_view VERSION = "1.0.2";

    /// Both ends included.
    static int range(int min, int max);
    /// From `min` upwards, over the distance between the two.
    static double rangeNumber(double min, double max);
    /// Both ends included.
    static std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max);
};

}  // namespace corvale
