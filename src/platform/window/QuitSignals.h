#pragma once

#include <QSocketNotifier>
#include <functional>

namespace platform {

/// While it lives, SIGTERM and SIGINT call `onSignal` from the event loop. The same signal sent again kills
/// the program as usual, in case that loop is stuck.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}  // namespace platform
