/*
 * Reads the plug-in's JSON error, with 0 and empty text for missing fields.
 */
#include "game/ump/FormError.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "game/system/Utils/Json.h"

namespace game::ump {

FormError FormError::parse(const std::string& json, std::string (*convert)(int)) {
    const auto object = parseJson(json);
    // Casting a double beyond int's range is undefined, so 3e9 is first clamped to 2147483647.
    const int number =
        static_cast<int>(std::clamp<double>(object.value("error_code", 0.0), INT_MIN, INT_MAX));
    return {number, convert(number), object.value("message", "")};
}

}  // namespace game::ump
