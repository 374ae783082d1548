#pragma once

#include "game/system/Ad/Common/INetworkWatcher.h"
#include "game/system/Utils/ApiHelper.h"

namespace game {

/// Probes a page of the ad service at intervals. Three failures in a row make the network unreachable, until
/// the next reply.
class NetworkWatcher final : public INetworkWatcher {
public:
    explicit NetworkWatcher(unsigned intervalSec = 300);

    bool isNetworkReachable() const override;
    void checkConnection() override;
    void executeCommand(std::string_view command) override;
    void dispose() override;

private:
    void startTimer();

    std::int64_t intervalMs;
    rt::Subscription timer;
    ApiHelper probe;
    int failures = 0;         ///< In a row.
    bool isWatching = false;  ///< A check has begun and has had no reply yet.
};

}  // namespace game
