/*
 * Looks a severity number up by its position in a fixed table: 4 gives "error", while -1 or 8
 * gives "unknown".
 */
#include "corvale/core/LogLevel.h"

#include <array>

namespace corvale {

std::string_view LogLevel::toCode(int level) {
    static constexpr std::array CODES{"debug", "info",     "notice", "warning",
                                      "error", "critical", "alert",  "emergency"};
    return level >= 0 && level < std::ssize(CODES) ? CODES[static_cast<std::size_t>(level)] : "unknown";
}

}  // namespace corvale
