#pragma once

#include "corvale/core/Loggable.h"

#include <string>
#include <utility>

namespace corvale {

/// The base of services and utility objects: a named writer of log lines that follows the app's lifecycle.
class BaseClass : public Loggable {
public:
    explicit BaseClass(std::string logName, bool enableDebugLog = false, ILogger* mirror = nullptr)
        : Loggable(enableDebugLog, mirror), name(std::move(logName)) {}

protected:
    std::string name;  ///< Stands in brackets before each log line.

private:
    std::string logName() const override { return name; }
};

}  // namespace corvale
