#pragma once

namespace rt {

class Random {
public:
    virtual ~Random() = default;

    /// From 0 up to but not including 1.
    virtual double next() = 0;

    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(next() * (high - low + 1.0)); }
};

}  // namespace rt
