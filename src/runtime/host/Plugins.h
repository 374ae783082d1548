#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/Signal.h"

namespace rt {

class Picture;

using PluginValue = std::variant<std::monostate, bool, double, std::string, std::vector<std::string>,
                                 std::shared_ptr<const Picture>>;

/// A connection to one native plug-in of a phone.
class Plugin {
public:
    virtual ~Plugin() = default;

    /// Throws `std::runtime_error` when the call fails or is unknown.
    virtual PluginValue call(const std::string& name, const std::vector<PluginValue>& arguments = {}) = 0;

    /// An event's code and its data.
    Signal<const std::string&, const std::string&> status;
};

class Plugins {
public:
    virtual ~Plugins() = default;

    /// Null when this device has no such plug-in.
    virtual std::shared_ptr<Plugin> open(const std::string& id) = 0;
    /// Of a plug-in packaged with the app, whether or not this device can open it.
    virtual std::optional<std::string> version(const std::string& /*id*/) const { return std::nullopt; }
};

}  // namespace rt
