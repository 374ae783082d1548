/*
 * Judges whether the network can be reached by sending a small probe request at a fixed interval.
 * Failures add up until a success clears them, and `isWatching` keeps a second probe from starting
 * before one has succeeded.
 */
#include "game/system/Ad/Common/NetworkWatcher.h"

#include "game/Setting.h"
#include "runtime/Player.h"

namespace game {

namespace {

constexpr int TIMEOUT_SEC = 30;
constexpr int RETRY_DELAY_SEC = 5;
constexpr int FAILURES_UNTIL_UNREACHABLE = 3;

}  // namespace

// The seconds are widened to 64 bits before the multiplication, so a long interval cannot
// overflow.
NetworkWatcher::NetworkWatcher(unsigned intervalSec) : intervalMs(std::int64_t{intervalSec} * 1000) {
    probe.setUrl(setting::adProbeURL.value(), true, TIMEOUT_SEC, RETRY_DELAY_SEC);
    probe.successHandler = [this](const std::string&) {
        failures = 0;
        isWatching = false;
    };
    // isWatching stays true, as the check is not over until a probe succeeds.
    probe.errorHandler = [this](const std::string&, int, int) { ++failures; };
    startTimer();
}

bool NetworkWatcher::isNetworkReachable() const {
    // Reachable until proven otherwise: no result yet or two failures still give true, the third
    // gives false.
    return failures < FAILURES_UNTIL_UNREACHABLE;
}

void NetworkWatcher::checkConnection() {
    if (!std::exchange(isWatching, true)) probe.sendRequest();
}

void NetworkWatcher::executeCommand(std::string_view command) {
    if (command == NetworkWatcherTimerCommand::START) {
        if (!timer) startTimer();
        // Resends the probe that STOP aborted, since isWatching was left true.
        if (isWatching) probe.sendRequest();
    } else if (command == NetworkWatcherTimerCommand::STOP) {
        timer.reset();
        probe.abortRequest();
    } else if (command == NetworkWatcherTimerCommand::RESET) {
        startTimer();
    }
}

void NetworkWatcher::dispose() {
    timer.reset();
    probe.dispose();
}

void NetworkWatcher::startTimer() {
    timer = rt::player().every(intervalMs, [this] { checkConnection(); });
}

}  // namespace game
