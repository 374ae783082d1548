#pragma once

#include "corvale/core/Date.h"
#include "runtime/host/System.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvale {

/// One log record, and the console output of classes that have no framework base.
class Log {
public:
    static constexpr std::string_view LEVEL_DEBUG = "loglevel:debug";
    static constexpr std::string_view LEVEL_INFO = "loglevel:info";
    static constexpr std::string_view LEVEL_WARNING = "loglevel:warning";
    static constexpr std::string_view LEVEL_ERROR = "loglevel:error";

    /// What stands before the text of a warning and of an error.
    static constexpr std::string_view WARNING_TAG = rt::System::kWarningTag;
    static constexpr std::string_view ERROR_TAG = rt::System::kErrorTag;

    static void logInfo(std::string_view className, std::string_view text);
    static void logWarning(std::string_view className, std::string_view text);
    static void logError(std::string_view className, std::string_view text);
    /// Writes the text to the console as it is.
    static void print(const std::string& text);
    /// The ruled heading with which the INFO reports begin.
    static std::string reportHeading(std::string_view title, std::string_view version);

    Log(std::string_view level, Date time, std::string message, std::optional<std::string> name = {});

    const std::string& level() const { return level_; }
    Date time() const { return time_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& name() const { return name_; }

private:
    std::string level_;
    Date time_;
    std::string message_;
    std::optional<std::string> name_;
};

}  // namespace corvale
