#pragma once

#include <functional>
#include <map>

#include "platform/standin/Prompter.h"
#include "platform/system/DeviceProfile.h"
#include "runtime/host/Plugins.h"

namespace platform {

/// A plug-in of our own in the place of a native one: a table of calls, and events that follow them.
class StandInPlugin : public rt::Plugin {
public:
    using Arguments = std::vector<rt::PluginValue>;
    using Handler = std::function<rt::PluginValue(const Arguments&)>;

    StandInPlugin(DeviceProfile profile, Prompter& prompter) : profile_(profile), prompter_(prompter) {}

    rt::PluginValue call(const std::string& name, const Arguments& arguments = {}) override;

    // These four each replace what the call did before.

    void answer(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
    /// A call that always gives this result.
    void constant(const std::string& name, rt::PluginValue result);
    /// A call without a result.
    void on(const std::string& name, std::function<void(const Arguments&)> action);
    /// Calls that have no effect here.
    void accept(const std::vector<std::string>& names);

    /// Sends an event a moment later. Events keep their order.
    void send(std::string code, std::string data = {});

    bool isIos() const { return profile_ == DeviceProfile::Ios; }
    Prompter& prompter() const { return prompter_; }

    /// Every call, before it is handled.
    rt::Signal<const std::string&, const Arguments&> called;

private:
    DeviceProfile profile_;
    Prompter& prompter_;
    std::map<std::string, Handler> handlers_;
    std::vector<rt::Subscription> events_;
};

/// What a phone remembers of an app between runs, such as its permissions. Empty until something is kept.
std::string recall(const std::string& key);
void remember(const std::string& key, const std::string& value);

}  // namespace platform
