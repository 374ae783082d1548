#pragma once

#include "corvale/core/IDisposable.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>

namespace corvale {

/// A first-in first-out queue that can also take entries out by value.
template <class Entry>
class Queue : public IDisposable {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    std::size_t count() const { return entries_.size(); }

    void enqueue(Entry entry, bool allowDuplicates = true) {
        if (allowDuplicates || std::ranges::find(entries_, entry) == entries_.end()) {
            entries_.push_back(std::move(entry));
        }
    }

    std::optional<Entry> dequeue() {
        if (entries_.empty()) {
            return std::nullopt;
        }
        Entry first = std::move(entries_.front());
        entries_.pop_front();
        return first;
    }

    /// Takes out the first equal entry, or with `all` every one.
    void remove(const Entry& entry, bool all = false) {
        if (all) {
            std::erase(entries_, entry);
        } else if (const auto found = std::ranges::find(entries_, entry); found != entries_.end()) {
            entries_.erase(found);
        }
    }

    void removeAll() { entries_.clear(); }
    void dispose() override { removeAll(); }

private:
    std::deque<Entry> entries_;
};

}  // namespace corvale
