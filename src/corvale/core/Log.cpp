/*
 * Formats log lines and sends them to the player's host, or to stderr when that is not available.
 * The level functions share printLine(), and its output goes through Log::print(), as whole
 * reports do.
 */
#include "corvale/core/Log.h"

#include "runtime/Player.h"
#include "runtime/host/System.h"

#include <cstdio>
#include <stdexcept>

namespace corvale {
namespace {

// The tag follows the bracketed name directly, so an empty one, as for info, leaves just "[Net] "
// before the text.
void printLine(std::string_view className, std::string_view tag, std::string_view text) {
    Log::print(std::string("[").append(className).append("] ").append(tag).append(text));
}

}  // namespace

void Log::logInfo(std::string_view className, std::string_view text) {
    printLine(className, "", text);
}

void Log::logWarning(std::string_view className, std::string_view text) {
    printLine(className, WARNING_TAG, text);
}

void Log::logError(std::string_view className, std::string_view text) {
    printLine(className, ERROR_TAG, text);
}

// Only std::logic_error leads to stderr; other exceptions reach the caller.
void Log::print(const std::string& text) {
    try {
        rt::host().system.log(text);
    } catch (const std::logic_error&) {
        // No player is running, and logging must not fail.
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

// The title stands between two rules, as in " Corvale: 1.7.4", and a blank line follows.
std::string Log::reportHeading(std::string_view title, std::string_view version) {
    const std::string rule = "\n====================\n";
    return std::string(rule).append(" ").append(title).append(": ").append(version).append(rule).append("\n");
}

Log::Log(std::string_view level, Date time, std::string message, std::optional<std::string> name)
    : level_(level), time_(time), message_(std::move(message)), name_(std::move(name)) {}

}  // namespace corvale
