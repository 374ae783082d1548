/*
 * Turns the player's ticks into updateFrame() calls carrying the elapsed seconds. add() subscribes
 * to the player when needed, and remove() unsubscribes once no target is left.
 */
#include "corvale/app/FrameUpdater.h"

#include "corvale/app/IFrameUpdate.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

#include <algorithm>
#include <stdexcept>

namespace corvale {

FrameUpdater::FrameUpdater(rt::Player& player)
    : player_(&player), lastTickMs_(player.host().clock.elapsedMs()) {}

// Adding a target twice has no effect, so it is stepped once per tick.
void FrameUpdater::add(IFrameUpdate& target) {
    throwIfDisposed();
    if (std::ranges::find(targets_, &target) == targets_.end()) {
        targets_.push_back(&target);
    }
    if (!ticking_) {
        ticking_ = player_->ticked.subscribe([this] { tick(); });
    }
}

void FrameUpdater::remove(IFrameUpdate& target) {
    throwIfDisposed();
    if (const auto found = std::ranges::find(targets_, &target); found != targets_.end()) {
        *found = targets_.back();
        targets_.pop_back();
    }
    if (targets_.empty()) {
        ticking_.reset();
    }
}

void FrameUpdater::dispose() {
    throwIfDisposed();
    ticking_.reset();
    targets_.clear();
    player_ = nullptr;
}

void FrameUpdater::throwIfDisposed() const {
    if (!player_) {
        throw std::logic_error("FrameUpdater is disposed.");
    }
}

void FrameUpdater::tick() {
    const std::int64_t nowMs = player_->host().clock.elapsedMs();
    const double elapsedSeconds = static_cast<double>(nowMs - lastTickMs_) / 1000;
    // Going backwards lets a target remove itself: if B leaves [A, B, C], C moves into its slot,
    // but C has already had its step and A comes next. Targets added meanwhile wait for the next
    // tick.
    for (std::size_t i = targets_.size(); i-- > 0;) {
        if (i < targets_.size()) {  // A target may have removed others.
            targets_[i]->updateFrame(elapsedSeconds);
        }
    }
    lastTickMs_ = nowMs;
}

}  // namespace corvale
