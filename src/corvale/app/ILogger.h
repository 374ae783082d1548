#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvale {

/// A mirror that receives every line its writers put on the console.
class ILogger {
public:
    /// The writer's log name, if it has one.
    using Name = std::optional<std::string>;

    virtual ~ILogger() = default;

    /// `level` is one of the level words of Log.
    virtual void log(std::string_view level, std::string_view message, const Name& name = {}) = 0;
    virtual void debug(std::string_view message, const Name& name = {}) = 0;
    virtual void info(std::string_view message, const Name& name = {}) = 0;
    virtual void warning(std::string_view message, const Name& name = {}) = 0;
    virtual void error(std::string_view message, const Name& name = {}) = 0;
};

}  // namespace corvale
