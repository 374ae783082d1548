/*
 * Ties a stand-alone scheduler to the player's ticks until it is disposed, and hands out random
 * ids.
 */
#include "corvale/utility/FrameScheduler.h"

#include "corvale/utility/Random.h"
#include "runtime/Player.h"

#include <limits>

namespace corvale {

FrameScheduler::FrameScheduler(std::string logName, bool standalone, bool debugLog)
    : BaseClass(std::move(logName), debugLog) {
    if (standalone) {
        // The lambda holds a bare this, so the subscription must not outlive the scheduler.
        ticking_ = rt::player().ticked.subscribe([this] { playLoop(); });
    }
}

FrameScheduler::Id FrameScheduler::newId() {
    // Starts at 1 because 0 is kept for work done at once. Nothing checks that an id is unused.
    return Random::rangeUint(1, std::numeric_limits<Id>::max());
}

void FrameScheduler::dispose() {
    logDebug("dispose()");
    ticking_.reset();
    isDisposed = true;
}

}  // namespace corvale
