#pragma once

#include <gmock/gmock.h>

#include <map>

#include "corvale/utility/Str.h"
#include "game/system/MainShori.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "platform/standin/StandInPlugins.h"
#include "platform/standin/StandInServers.h"
#include "support/GameFixture.h"

namespace game {

using platform::DeviceProfile;
using Texts = std::vector<std::string>;

inline const auto BOTH_PHONES = testing::Values(DeviceProfile::Ios, DeviceProfile::Android);

inline std::string phoneName(const testing::TestParamInfo<DeviceProfile>& info) {
    return info.param == DeviceProfile::Ios ? "ios" : "android";
}

/// A game whose servers and plug-ins a test can script and overhear. What start-up asks for is answered as
/// scripted from the next `restart`.
class ServicesFixture : public GameFixture {
protected:
    explicit ServicesFixture(platform::HeadlessOptions options = {}) : GameFixture(std::move(options)) {
        host.http.responder = [this](const rt::HttpRequest& request) {
            for (const auto& [script, reply] : replies) {
                if (request.url.find(script) != std::string::npos) return reply;
            }
            return platform::standInServers::answer(request);
        };
    }

    MainShori& services() { return *main().mainShori; }
    std::string saved(const std::string& key) { return main().so->data.get(key).asString(); }
    platform::StandInPlugin& plugin(const std::string& id) { return host.plugins().get(id); }

    /// The queries, less their cache-busting value, of the requests to that script since the last look.
    Texts takeQueries(const std::string& script) {
        Texts queries;
        std::erase_if(host.http.requests, [&](const rt::HttpRequest& request) {
            const std::string& url = request.url;
            if (url.find(script) == url.npos) return false;
            queries.push_back(url.substr(0, url.rfind("&rnd=")).substr(url.find('?') + 1));
            return true;
        });
        return queries;
    }

    /// From now on `calls` gets each call to the plug-in as its name and its arguments, between blanks.
    void overhear(const std::string& id) {
        taps.push_back(plugin(id).called.subscribe([this](std::string line, const auto& arguments) {
            for (const rt::PluginValue& argument : arguments) line += " " + std::visit(Describe(), argument);
            calls.push_back(line);
        }));
    }

    /// By a part of the address; an empty reply is silence.
    std::map<std::string, std::optional<rt::HttpResponse>> replies;
    Texts calls;

private:
    struct Describe {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const Texts&) const { return "list"; }
        std::string operator()(const std::shared_ptr<const rt::Picture>&) const { return "picture"; }
        std::string operator()(const auto& value) const { return corvale::Str::format("{0}", value); }
    };

    std::vector<rt::Subscription> taps;
};

/// The same on each phone: instantiate it with `BOTH_PHONES` and `phoneName`.
class PhoneFixture : public ServicesFixture, public testing::WithParamInterface<DeviceProfile> {
protected:
    explicit PhoneFixture(platform::HeadlessOptions options = {}) : ServicesFixture(onPhone(options)) {}

    static bool isIos() { return GetParam() == DeviceProfile::Ios; }

private:
    static platform::HeadlessOptions onPhone(platform::HeadlessOptions options) {
        options.device = GetParam();
        return options;
    }
};

}  // namespace game
