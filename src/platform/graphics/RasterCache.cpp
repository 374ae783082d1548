/*
 * Looks a raster up among the finished entries, then among those in the making, and only then
 * makes it, with the lock let go. Entries that may be evicted stand in a queue ordered by floor
 * plus worth, and the lowest goes first. Held entries are out of that queue, marked by its end
 * iterator, until a `get` or a release puts them back.
 */
#include "platform/graphics/RasterCache.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

thread_local bool waitsNot = false;

}  // namespace

RasterCache::Waiting::Waiting(bool waits) : before_(std::exchange(waitsNot, !waits)) {}

RasterCache::Waiting::~Waiting() {
    waitsNot = before_;
}

bool RasterCache::Waiting::waits() {
    return !waitsNot;
}

void RasterCache::BriefLock::lock() {
    constexpr int kTries = 200;
    for (int tried = 0; tried < kTries; ++tried) {
        if (mutex_.try_lock()) return;
#ifdef __x86_64__
        __builtin_ia32_pause();
#endif
    }
    mutex_.lock();
}

RasterPtr RasterCache::get(const Key& key, const std::function<Raster()>& make) {
    std::unique_lock lock(mutex_);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        requeue(found);
        return found->second.raster;
    }
    if (const auto found = making_.find(key); found != making_.end()) {
        if (waitsNot) throw InTheMaking();
        // A copy, since the maker erases the map's own once the lock is free.
        const std::shared_future<RasterPtr> made = found->second;
        lock.unlock();
        return made.get();
    }
    std::promise<RasterPtr> promise;
    making_.emplace(key, promise.get_future().share());
    lock.unlock();

    const auto start = std::chrono::steady_clock::now();
    RasterPtr raster;
    try {
        raster = std::make_shared<const Raster>(make());
    } catch (...) {
        // Those already waiting get the same exception; with the key erased, a later call tries
        // afresh.
        promise.set_exception(std::current_exception());
        lock.lock();
        making_.erase(key);
        throw;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    promise.set_value(raster);
    lock.lock();
    making_.erase(key);
    usedBytes_ += raster->bytes();
    // The new raster is not queued yet, so it stays even if it alone exceeds the budget. Held ones
    // are passed over too.
    while (usedBytes_ > budgetBytes_ && !queue_.empty()) {
        const auto [standing, gone] = *queue_.begin();
        floor_ = standing;
        usedBytes_ -= gone->second.raster->bytes();
        queue_.erase(queue_.begin());
        entries_.erase(gone);
    }
    // In microseconds a kilobyte.
    const double worth = std::max(ms * 1e3, 1.0) / std::max<double>(raster->bytes() >> 10, 1);
    const auto entry = entries_.emplace(key, Entry{std::move(raster), worth, {}}).first;
    queue(entry);
    return entry->second.raster;
}

bool RasterCache::hold(const Key& key) {
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    // Already held, so its bytes must not be counted twice.
    if (found->second.queued == queue_.end()) return true;
    const std::size_t bytes = found->second.raster->bytes();
    if (heldBytes_ + bytes > budgetBytes_ / kHeldShare) return false;
    queue_.erase(std::exchange(found->second.queued, queue_.end()));
    heldBytes_ += bytes;
    return true;
}

void RasterCache::release(const Key& key) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = entries_.find(key); found != entries_.end() && found->second.queued == queue_.end())
        requeue(found);
}

std::size_t RasterCache::usedBytes() const {
    const std::scoped_lock lock(mutex_);
    return usedBytes_;
}

void RasterCache::requeue(Entries::iterator entry) {
    if (entry->second.queued == queue_.end())
        heldBytes_ -= entry->second.raster->bytes();
    else
        queue_.erase(entry->second.queued);
    queue(entry);
}

// With the floor at 30, a worth of 5 stands at 35, behind an older entry at 32.
void RasterCache::queue(Entries::iterator entry) {
    entry->second.queued = queue_.emplace(floor_ + entry->second.worth, entry);
}

}  // namespace platform
