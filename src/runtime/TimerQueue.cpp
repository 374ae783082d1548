/*
 * Keeps timers sorted by due time and fires one per call, so that the caller can do work between
 * callbacks.
 */
#include "runtime/TimerQueue.h"

namespace rt {

// The queue holds the slot weakly; the returned subscription is its owner, and dropping it cancels
// the timer.
Subscription TimerQueue::start(std::int64_t dueMs, std::int64_t periodMs, std::function<void()> callback) {
    auto slot = std::make_shared<detail::CallbackSlot<>>(std::move(callback));
    timers_.emplace(dueMs, Timer{slot, periodMs});
    return Subscription(std::move(slot));
}

std::optional<std::int64_t> TimerQueue::nextDueMs() {
    while (!timers_.empty() && timers_.begin()->second.slot.expired()) timers_.erase(timers_.begin());
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first;
}

bool TimerQueue::fireNext(std::int64_t nowMs) {
    const auto dueMs = nextDueMs();
    if (!dueMs || *dueMs > nowMs) return false;

    const Timer timer = timers_.extract(timers_.begin()).mapped();
    // Cannot be null, as `nextDueMs` has just cleared expired timers from the front. The strong
    // reference keeps the callback alive if it drops its own subscription.
    const auto slot = timer.slot.lock();
    if (timer.periodMs > 0) {
        // Beats that a stall swallowed are not made up for.
        const std::int64_t nextMs = *dueMs + timer.periodMs;
        // Due at 100 with a period of 10 and fired at 135, a timer is next due at 145, not at 110.
        timers_.emplace(nextMs > nowMs ? nextMs : nowMs + timer.periodMs, timer);
    } else {
        slot->live = false;
    }
    slot->callback();
    return true;
}

}  // namespace rt
