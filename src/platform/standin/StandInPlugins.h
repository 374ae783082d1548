#pragma once

#include <map>

#include "platform/standin/StandInPlugin.h"

namespace platform {

/// The native plug-ins of the two phone profiles, played by stand-ins. The desktop opens none.
class StandInPlugins : public rt::Plugins {
public:
    StandInPlugins(DeviceProfile profile, Prompter& prompter);

    std::shared_ptr<rt::Plugin> open(const std::string& id) override;
    std::optional<std::string> version(const std::string& id) const override;

    /// There is one of each, for as long as the host lives.
    StandInPlugin& get(const std::string& id) const { return *plugins_.at(id); }

private:
    DeviceProfile profile_;
    std::map<std::string, std::shared_ptr<StandInPlugin>> plugins_;
};

}  // namespace platform
