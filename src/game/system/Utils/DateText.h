#pragma once

#include <optional>
#include <string>

#include "corvale/core/Date.h"

namespace game {

/// In local time: "Tue Apr 1 12:00:00 GMT+0900 2025".
std::string toDateText(corvale::Date date);
/// Absent for a text of any other form.
std::optional<corvale::Date> parseDateText(const std::string& text);

}  // namespace game
