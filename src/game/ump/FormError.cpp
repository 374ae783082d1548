#include "game/ump/FormError.h"

#include <nlohmann/json.hpp>

namespace game::ump {

FormError FormError::parse(const std::string& json, std::string (*convert)(int)) {
    const auto object = nlohmann::json::parse(json);
    const int number = object.value("error_code", 0);
    return {number, convert(number), object.value("message", "")};
}

}  // namespace game::ump
