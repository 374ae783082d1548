/*
 * Declares a value type that joins a severity, the place of an error and a JSON payload. Copies
 * are cheap in their payload, which they share.
 */
#pragma once

#include "corvale/core/LogLevel.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace corvale {

/// One immutable error report for an IErrorReporter.
class ErrorInfo {
public:
    ErrorInfo(std::string className, std::string methodName, const nlohmann::json& data,
              int level = LogLevel::ERROR);

    static ErrorInfo makeDebug(std::string className, std::string methodName, const nlohmann::json& data);
    static ErrorInfo makeError(std::string className, std::string methodName, const nlohmann::json& data);
    static ErrorInfo makeAlert(std::string className, std::string methodName, const nlohmann::json& data);

    int level() const { return level_; }
    std::string_view levelCode() const { return LogLevel::toCode(level_); }
    const std::string& className() const { return className_; }
    const std::string& methodName() const { return methodName_; }
    // Derived on each call: class "Net" and method "load" give "Net-load".
    std::string eventName() const { return className_ + "-" + methodName_; }
    // The reference stays valid while this report or a copy of it holds the payload.
    const nlohmann::json& data() const { return *data_; }

    std::string toJSONString() const;

private:
    int level_;
    std::string className_;
    std::string methodName_;
    // A shared pointer accepts a type that is only declared here, so the header gets by with
    // json_fwd.hpp.
    std::shared_ptr<const nlohmann::json> data_;
};

}  // namespace corvale
