#pragma once

#include <string_view>

namespace corvale {

/// The framework as a whole.
class Corvale {
public:
    static constexpr std::string_view VERSION = "1.7.4";

    /// Writes the version of every module to the console.
    static void INFO();
    /// Forgets all that App and Device keep for one run. Call it before the player goes.
    static void reset();
};

}  // namespace corvale
