#pragma once

#include <string_view>

namespace game {

struct NetworkWatcherTimerCommand {
    static constexpr std::string_view START = "Start";
    static constexpr std::string_view STOP = "Stop";
    static constexpr std::string_view RESET = "Reset";
};

/// Tells the ad manager whether the network can be reached.
class INetworkWatcher {
public:
    virtual ~INetworkWatcher() = default;

    virtual bool isNetworkReachable() const = 0;
    /// Starts a check now, unless one is under way.
    virtual void checkConnection() = 0;
    /// A `NetworkWatcherTimerCommand`; any other text is ignored.
    virtual void executeCommand(std::string_view command) = 0;
    virtual void dispose() = 0;
};

/// For a game that shows no ads, and so needs no network.
class DummyNetworkWatcher final : public INetworkWatcher {
public:
    bool isNetworkReachable() const override { return true; }
    void checkConnection() override {}
    void executeCommand(std::string_view) override {}
    void dispose() override {}
};

}  // namespace game
