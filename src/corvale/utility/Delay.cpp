/*
 * Keeps waiting callbacks in one list and counts them down once per playLoop(). A chained link
 * stays idle while its prev is set; when the link before it runs or is removed, releaseSuccessor()
 * frees it to count. Callbacks may queue, remove or dispose while the loop is running, so removal
 * merely marks an entry with a wait of 0 and the loop sweeps such entries out at its end.
 */
#include "corvale/utility/Delay.h"

#include <stdexcept>

namespace corvale {

Delay::Id Delay::newProcess(unsigned waitFrame, Callback callback) {
    throwIfDisposed("newProcess");
    if (waitFrame == 0) {
        if (callback) {
            callback();
        }
        return 0;
    }
    const Id id = processes_.emplace_back(std::make_shared<DelayProcess>(waitFrame, std::move(callback)))->id;
    trace("[{0}] 生成 @ newProcess()", id);
    return id;
}

// Walks back over prev, so the last link is queued first. A null process queues nothing and
// returns no ids.
std::vector<Delay::Id> Delay::pushProcess(std::shared_ptr<DelayProcess> process) {
    throwIfDisposed("pushProcess");
    std::vector<Id> ids;
    for (; process; process = process->prev) {
        processes_.push_back(process);
        ids.push_back(process->id);
        trace("[{0}] 生成 pushProcess()", process->id);
    }
    return ids;
}

void Delay::removeProcesses(const std::vector<Id>& ids) {
    for (const Id id : ids) {
        // The wait is tested because an entry that has run can still be in the list during a tick.
        const auto found = std::ranges::find_if(
            processes_, [id](const auto& process) { return process->id == id && process->wait > 0; });
        if (found != processes_.end()) {
            DelayProcess& process = **found;
            trace("[{0}] 削除 @ removeProcesses()", id);
            releaseSuccessor(process);
            process.wait = 0;
            process.func = nullptr;
        }
    }
}

void Delay::playLoop() {
    ++tickNo_;
    // By index: callbacks append delays, which count this tick too, or empty the list.
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        // A copy, not a reference: a callback may reallocate or clear the list, and the process
        // must outlive its own callback.
        const auto process = processes_[i];
        // A link freed in this tick may stand later in the list and must not count yet. With waits
        // of 10 and 5 queued before a tick, the head runs in the 10th and its successor in the
        // 15th.
        if (process->wait > 0 && !process->prev && process->releasedInTick != tickNo_) {
            count(*process);
        }
    }
    std::erase_if(processes_, [](const auto& process) { return process->wait == 0; });
}

void Delay::count(DelayProcess& process) {
    // The wait must be above 0 on entry, as it is unsigned and would wrap.
    if (--process.wait > 0) {
        trace("[{0}] 待機中: @{1}", process.id, process.wait);
        return;
    }
    trace("[{0}] 処理実行", process.id);
    if (const auto successor = process.next.lock()) {
        trace("[{0}] 次の処理 => {1}", process.id, successor->id);
    }
    releaseSuccessor(process);
    // The callback is moved out first, so what it captured is let go once it has run.
    if (const Callback callback = std::exchange(process.func, nullptr)) {
        callback();
    }
}

void Delay::releaseSuccessor(DelayProcess& process) const {
    if (const auto successor = std::exchange(process.next, {}).lock()) {
        successor->prev = nullptr;
        successor->releasedInTick = tickNo_;
    }
}

void Delay::dispose() {
    FrameScheduler::dispose();
    processes_.clear();
}

void Delay::throwIfDisposed(std::string_view operation) const {
    if (isDisposed) {
        throw std::logic_error(std::string(operation) +
                               "() @ おそらく DelayProvider はすでに dispose されている。");
    }
}

}  // namespace corvale
