/*
 * Parses with a callback that watches the depth, so text nested too deeply is refused during
 * reading, before the whole value is built.
 */
#include "game/system/Utils/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

nlohmann::json parseJson(const std::string& text) {
    constexpr int MAX_DEPTH = 64;
    return nlohmann::json::parse(text, [](int depth, auto, const auto&) {
        if (depth > MAX_DEPTH) throw std::runtime_error("the JSON is nested too deeply");
        // True keeps the parsed value; false would make the parser discard it.
        return true;
    });
}

}  // namespace game
