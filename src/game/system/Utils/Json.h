#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

/// For text from outside. Throws when it is no JSON, or is nested so deeply that copying or printing it would
/// overflow the stack.
nlohmann::json parseJson(const std::string& text);

}  // namespace game
