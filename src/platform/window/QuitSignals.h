#pragma once

#include <QSocketNotifier>
#include <functional>

namespace platform {

/// While it lives, SIGTERM and SIGINT call `onSignal` from the event loop. Should that loop be stuck, the
/// program is killed some seconds later.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}  // namespace platform
