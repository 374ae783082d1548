#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/graphics/Raster.h"

namespace platform {

using RasterPtr = std::shared_ptr<const Raster>;

/// Drawings and pictures as pixels, within a budget of bytes. What goes first is what would be cheapest to
/// make again for the bytes it frees, weighed against how long it has gone unused: a recorded picture costs
/// several times as much a byte as a flat drawing, and is kept that much longer.
///
/// Painters share it: a raster is made outside its lock, and whoever asks for one that is being made waits
/// for it rather than making it again.
class RasterCache {
public:
    struct Key {
        /// A drawing or a picture. It is kept alive, so that its address stays its own.
        std::shared_ptr<const void> source;
        double scaleX, scaleY;
        double shiftX = 0, shiftY = 0;  ///< Fractions of a pixel.
        /// Left, top, right and bottom of the part that is kept of something huge.
        std::optional<std::array<int, 4>> window = {};

        auto operator<=>(const Key&) const = default;
    };

    explicit RasterCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// What `get` throws, on a thread that would rather do something else meanwhile, when another is making
    /// that raster.
    struct InTheMaking {};
    /// While one that does not wait is kept, `get` on this thread throws `InTheMaking` instead of waiting;
    /// the last one kept says.
    class Waiting {
    public:
        explicit Waiting(bool waits);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

        /// Whether this thread waits.
        static bool waits();

    private:
        bool before_;
    };

    RasterPtr get(const Key& key, const std::function<Raster()>& make);
    /// Keeps that raster, if it has it, until it is used or released: it is about to show. Returns whether
    /// it keeps it: what is held takes no more than a share of the budget, so that what shows keeps the rest.
    bool hold(const Key& key);
    void release(const Key& key);
    std::size_t usedBytes() const;

private:
    struct Entry;
    using Entries = std::map<Key, Entry>;
    /// By how long each may stay; the earliest used first among equals.
    using Queue = std::multimap<double, Entries::iterator>;

    struct Entry {
        RasterPtr raster;
        double worth;  ///< The time it took to make, for each byte that it holds.
        Queue::iterator queued;  ///< The end while it is held.
    };

    void queue(Entries::iterator entry);
    void requeue(Entries::iterator entry);

    /// What is held may take a quarter of the budget.
    static constexpr std::size_t kHeldShare = 4;

    /// Held for a few map operations at a time: painters that meet there spin a little rather than sleep.
    class BriefLock {
    public:
        void lock();
        void unlock() { mutex_.unlock(); }

    private:
        std::mutex mutex_;
    };

    mutable BriefLock mutex_;
    /// Those that are being made.
    std::map<Key, std::shared_future<RasterPtr>> making_;
    std::size_t budgetBytes_;
    std::size_t usedBytes_ = 0;
    std::size_t heldBytes_ = 0;
    /// Rises to the standing of each entry that goes: a fresh entry outranks what has long been unused.
    double floor_ = 0;
    Entries entries_;
    Queue queue_;
};

}  // namespace platform
