#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"
#include "runtime/draw/DisplayList.h"
#include "runtime/host/Host.h"

namespace rt {

class Clip;
class Container;
class DisplayObject;
class Library;
class Playheads;
class PointerRouter;
class TimerQueue;

inline constexpr int kStageWidth = 640;
inline constexpr int kStageHeight = 1120;
inline constexpr int kFrameRate = 24;

/// The running movie: display tree, frame loop, timers and input. There is one at a time, reached through
/// `rt::player()`; the host drives it.
class Player {
public:
    Player(const Host& host, Library& library);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // For the game.

    const Host& host() const { return host_; }
    Library& library() const { return library_; }
    /// The top of the display tree. It gets the pointer events that nothing else takes, and all that bubble.
    Container& root() const { return *root_; }
    PointerRouter& pointer() const { return *pointer_; }
    /// The screen in stage coordinates: the stage, and what a tall screen shows beyond it.
    Rect visibleArea() const;

    int frameRate() const { return frameRate_; }
    /// At 0 there are no ticks, while timers, completions and window events go on.
    void setFrameRate(int rate);
    /// Asks for `rendering` to be sent once, before the next draw.
    void invalidate() { renderRequested_ = true; }

    /// Records `object` as it will look once it and its parents are shown, where it stands, so that the host
    /// can paint it ahead of its first showing.
    void showSoon(const DisplayObject& object);
    /// The same for a clip as it will look on each frame of its timeline from `first` to `last`, its placed
    /// children as they stand.
    void showSoon(const Clip& clip, int first, int last);
    /// A scene's worth of objects has gone, so that the host may give their memory back to the system.
    void letGo() { hasLetGo_ = true; }

    /// Timers fire between ticks, by due time and then in the order in which they were started.
    Subscription after(std::int64_t ms, std::function<void()> callback);
    Subscription every(std::int64_t ms, std::function<void()> callback);

    /// Every tick, after the playheads have moved and before the scripts of the frames they entered.
    Signal<> ticked;
    Signal<> rendering;
    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;

    // For the host.

    /// One frame, without drawing. Does nothing at frame rate 0.
    void tick();
    /// Fires the timers that are due by the host's clock.
    void runTimers();
    /// On the host's clock.
    std::optional<std::int64_t> nextTimerMs() const;
    /// What the screen shows now, in stage coordinates.
    DisplayList record() const;
    /// What `showSoon` recorded since the last call.
    DisplayList takeComing() { return std::exchange(coming_, {}); }
    /// Whether `letGo` was called since the last call.
    bool takeLetGo() { return std::exchange(hasLetGo_, false); }
    /// The frame rate changed or a timer was started, so the host may have to wake at another time.
    Signal<> scheduleChanged;

private:
    friend class Clip;
    friend void detail::destroyLater(void*, void (*)(void*));

    void addComing(DisplayList coming);

    using Doomed = std::unique_ptr<void, void (*)(void*)>;

    void destroyDoomed();

    Host host_;
    Library& library_;
    std::vector<Doomed> doomed_;
    std::shared_ptr<Playheads> playheads_;
    std::unique_ptr<TimerQueue> timers_;
    Ref<Container> root_;
    std::unique_ptr<PointerRouter> pointer_;
    int frameRate_ = kFrameRate;
    bool renderRequested_ = false;
    DisplayList coming_;
    bool hasLetGo_ = false;
};

/// The running player. Throws `std::logic_error` when there is none.
Player& player();

inline const Host& host() {
    return player().host();
}

}  // namespace rt
