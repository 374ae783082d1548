#pragma once

#include "corvale/utility/DelayProcess.h"
#include "corvale/utility/FrameScheduler.h"

#include <vector>

namespace corvale {

/// Runs callbacks after a number of ticks; those due together run in the order in which they were queued.
/// Queueing on a disposed Delay throws std::logic_error.
class Delay : public FrameScheduler {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    explicit Delay(bool standalone = true, bool debugLog = false)
        : FrameScheduler("Delay", standalone, debugLog) {}

    /// Calls back in the `waitFrame`-th tick, or at once for 0. Queued from a callback of this Delay, it
    /// counts the running tick as its first.
    Id newProcess(unsigned waitFrame, Callback callback);
    /// Queues a chain, given by its last link. The ids run from that link back to the head.
    std::vector<Id> pushProcess(std::shared_ptr<DelayProcess> process);
    /// Their callbacks never run; what was chained behind them goes on by itself.
    void removeProcesses(const std::vector<Id>& ids);

    void playLoop() override;
    void dispose() override;

private:
    void throwIfDisposed(std::string_view operation) const;
    void count(DelayProcess& process);
    void releaseSuccessor(DelayProcess& process) const;

    /// Finished ones stay in place until the end of the next tick.
    std::vector<std::shared_ptr<DelayProcess>> processes_;
    std::uint64_t tickNo_ = 0;
};

}  // namespace corvale
