#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/host/Plugins.h"

namespace game {

struct PluginEvent {
    std::string type;
    std::string data;

    /// A value of `data` read as a JSON object, as text; empty when there is none.
    std::string field(const std::string& key) const;
    std::vector<std::string> list(const std::string& key) const;
};

/// A service's line to one native plug-in. On a device that lacks it, calls do nothing and give false, 0 or
/// the empty text, and no event comes.
class PluginLink {
public:
    /// "ERROR" when it cannot be read; `logError` is then told why.
    static std::string versionOf(const std::string& id,
                                 const std::function<void(const std::string&)>& logError = {});

    /// Throws `std::runtime_error` on a device that lacks the plug-in.
    static PluginLink require(const std::string& id);

    /// Not connected.
    PluginLink() = default;
    explicit PluginLink(const std::string& id);

    bool isOpen() const { return plugin != nullptr; }

    /// Throws `std::runtime_error` when the plug-in fails.
    rt::PluginValue call(const std::string& name, const std::vector<rt::PluginValue>& arguments = {}) const;
    bool askBool(const std::string& name) const;
    int askInt(const std::string& name) const;
    std::string askText(const std::string& name) const;

    /// To the events of these types, or to all when none is named.
    rt::Subscription listen(std::vector<std::string> types,
                            std::function<void(const PluginEvent&)> handler) const;

private:
    std::shared_ptr<rt::Plugin> plugin;
};

}  // namespace game
