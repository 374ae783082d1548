#pragma once

#include <cstdint>
#include <random>

#include "runtime/host/Random.h"

namespace platform {

/// The same seed gives the same numbers on every machine.
class SeededRandom : public rt::Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double next() override { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
