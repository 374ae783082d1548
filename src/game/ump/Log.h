/*
 * Passes the bridge's lines to the engine's log under one shared tag.
 */
#pragma once

#include <string_view>

#include "corvale/core/Log.h"

namespace game::ump {

/// The bridge's own lines on the console.
struct Log {
    static void i(std::string_view message) { corvale::Log::logInfo(tag, message); }
    static void w(std::string_view message) { corvale::Log::logWarning(tag, message); }
    static void e(std::string_view message) { corvale::Log::logError(tag, message); }

    static constexpr std::string_view NO_TAG = "unknown";
    // `UMP` sets this when made and restores it on reset. A view owns no text, so assign only
    // strings that outlive it.
    static inline std::string_view tag = NO_TAG;
};

}  // namespace game::ump
