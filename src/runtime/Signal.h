#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

namespace detail {

struct Slot {
    bool live = true;
};

template <class... Args>
struct CallbackSlot : Slot {
    explicit CallbackSlot(std::function<void(Args...)> function) : callback(std::move(function)) {}
    std::function<void(Args...)> callback;
};

}  // namespace detail

/// Keeps a handler or a timer alive. It may be dropped at any moment, also from inside its own callback,
/// and may outlive what it subscribed to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto slot = std::exchange(slot_, nullptr)) slot->live = false;
    }
    /// False when empty, and for a one-shot timer that has fired.
    explicit operator bool() const { return slot_ && slot_->live; }

private:
    std::shared_ptr<detail::Slot> slot_;
};

/// Calls its handlers in the order in which they subscribed. A handler added during a dispatch starts with
/// the next one; a handler dropped during a dispatch is not called. A handler may destroy the signal.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription subscribe(std::function<void(Args...)> handler) {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>(std::move(handler));
        slots_.push_back(slot);
        return Subscription(std::move(slot));
    }

    /// Not named `emit`, which Qt defines away.
    void notify(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& weak : snapshot) {
            if (const auto slot = weak.lock(); slot && slot->live) slot->callback(args...);
        }
    }

private:
    using Slot = detail::CallbackSlot<Args...>;
    std::vector<std::weak_ptr<Slot>> slots_;
};

/// A member that lets late callbacks hold their owner weakly.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps `callback` so that it does nothing once the owner is gone or has called `revoke`.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Silences every callback guarded so far.
    void revoke() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace rt
