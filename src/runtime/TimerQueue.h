#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/Signal.h"

namespace rt {

/// Timers by due time; those due together keep the order in which they were started.
class TimerQueue {
public:
    /// A `periodMs` of 0 fires once.
    Subscription start(std::int64_t dueMs, std::int64_t periodMs, std::function<void()> callback);
    /// Fires the first timer that is due; false when none is.
    bool fireNext(std::int64_t nowMs);
    std::optional<std::int64_t> nextDueMs();

private:
    struct Timer {
        std::weak_ptr<detail::CallbackSlot<>> slot;
        std::int64_t periodMs;
    };

    std::multimap<std::int64_t, Timer> timers_;
};

}  // namespace rt
