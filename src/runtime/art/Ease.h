#pragma once

#include <optional>
#include <string_view>

namespace rt::art {

/// Maps the share of the time gone to the share of the way made; 0 stays 0 and 1 stays 1.
using Ease = double (*)(double);

std::optional<Ease> findEase(std::string_view name);

}  // namespace rt::art
