#pragma once

#include "corvale/utility/FrameScheduler.h"

#include <algorithm>
#include <memory>

namespace corvale {

/// One delayed callback, possibly a link of a chain. Build a chain from its head and push its last link:
///
///     delay.pushProcess(std::make_shared<DelayProcess>(10, open)->chain(5, bow)->chain(20, leave));
class DelayProcess : public std::enable_shared_from_this<DelayProcess> {
public:
    /// A wait of 0 counts as 1.
    DelayProcess(unsigned waitingFrame, FrameScheduler::Callback callback)
        : wait(std::max(waitingFrame, 1u)), func(std::move(callback)) {}

    /// A new link that starts counting once this one has run.
    std::shared_ptr<DelayProcess> chain(unsigned waitingFrame, FrameScheduler::Callback callback) {
        auto successor = std::make_shared<DelayProcess>(waitingFrame, std::move(callback));
        successor->prev = shared_from_this();
        next = successor;
        return successor;
    }

    const FrameScheduler::Id id = FrameScheduler::newId();

private:
    friend class Delay;

    unsigned wait;  ///< Ticks still to count; 0 once it has run or was removed.
    FrameScheduler::Callback func;
    std::shared_ptr<DelayProcess> prev;  ///< While set, this link does not count.
    std::weak_ptr<DelayProcess> next;
    std::uint64_t releasedInTick = 0;  ///< It does not count in that tick either.
};

}  // namespace corvale
