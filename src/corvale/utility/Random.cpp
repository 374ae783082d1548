/*
 * Scales fractions from the host's random source to a range, with whole-number draws sharing one
 * helper.
 */
#include "corvale/utility/Random.h"

#include "runtime/Player.h"
#include "runtime/host/Random.h"

#include <cmath>

namespace corvale {
namespace {

/// Doubles hold every 32-bit span exactly, so nothing wraps.
std::int64_t drawWhole(double min, double max) {
    // The + 1 makes `max` reachable: for 3 to 5, a draw of 0.5 gives floor(1.5) + 3 = 4. The
    // 64-bit result holds both int and uint32 values.
    return static_cast<std::int64_t>(std::floor(rt::host().random.next() * (max - min + 1)) + min);
}

}  // namespace

int Random::range(int min, int max) {
    return static_cast<int>(drawWhole(min, max));
}

double Random::rangeNumber(double min, double max) {
    return min + rt::host().random.next() * std::abs(max - min);
}

std::uint32_t Random::rangeUint(std::uint32_t min, std::uint32_t max) {
    return static_cast<std::uint32_t>(drawWhole(min, max));
}

}  // namespace corvale
