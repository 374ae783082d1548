/*
 * Builds one plug-in per entry of a fixed table and lets the entry's function fill in its calls.
 * The objects are made once, in the constructor, and open() hands out shared ownership of the same
 * ones.
 */
#include "platform/standin/StandInPlugins.h"

#include "platform/standin/plugins/Plays.h"

namespace platform {
namespace {

constexpr std::pair<const char*, void (*)(StandInPlugin&)> kCast[] = {
    {"advertising-id", playAdvertisingId},         {"analytics", playAnalytics},
    {"jp.quillmarsh.Max", playMediation},          {"jp.quillmarsh.Tenjin", playAttribution},
    {"jp.quillmarsh.UMP", playConsentForm},        {"local-notifications", playLocalNotifications},
    {"push-notifications", playPushNotifications}, {"share", playShareSheet},
};

}  // namespace

StandInPlugins::StandInPlugins(DeviceProfile profile, Prompter& prompter) : profile_(profile) {
    // The function gets a plain reference, which its handlers may keep: the map owns the plug-in
    // that owns them.
    for (const auto& [id, play] : kCast)
        play(*(plugins_[id] = std::make_shared<StandInPlugin>(profile, prompter)));
}

std::shared_ptr<rt::Plugin> StandInPlugins::open(const std::string& id) {
    // On the desktop the plug-ins exist too, and get() and version() still find them; only opening
    // is refused.
    if (profile_ == DeviceProfile::Desktop || !plugins_.contains(id)) return nullptr;
    return plugins_.at(id);
}

std::optional<std::string> StandInPlugins::version(const std::string& id) const {
    if (!plugins_.contains(id)) return std::nullopt;
    return PORUKANE_VERSION " (stand-in)";
}

}  // namespace platform
