#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/headless/HeadlessHost.h"

namespace playtest {

/// The game on the headless host, and all that a player can do to it: wait, touch, leave and come back.
/// A tick after which an asset is missing throws a Failure.
class Playthrough {
public:
    static constexpr int kWaitLimit = 5000;  ///< Ticks.

    explicit Playthrough(platform::HeadlessOptions options);

    platform::HeadlessHost& host() { return host_; }
    rt::Player& player() { return host_.player(); }
    /// Only while the game runs.
    game::Main& main() { return game_->main(); }
    /// How many times the game has started: each start has a Main of its own, which may well stand where the
    /// last one stood, so this and not an address tells them apart.
    int starts() const { return starts_; }

    void start();
    /// Quits as the window's close button does, and starts again on the same storage.
    void restart();
    /// Sends the app to the background, where it is ended without notice, and starts it again.
    void kill();
    void suspend(double seconds);

    void tick(int count = 1);
    /// Ticks while `awaited` names something; fails with that name at the limit.
    void tickWhile(const std::function<std::optional<std::string>()>& awaited);
    long tickCount() const { return tickCount_; }

    /// Presses, holds for two ticks, releases, and ticks once.
    void tap(rt::Point point);
    /// Presses and releases between the same two ticks, as a quick mouse click may, and ticks once.
    void click(rt::Point point);
    /// `to` is asked once the press has taken effect, since the target may have moved by then. `held` runs
    /// while the pointer rests at the end, before the release.
    void drag(rt::Point from, const std::function<rt::Point()>& to, const std::function<void()>& held = {});

    /// Throws when the game has asked for a picture or a sound that is missing.
    void checkAssets() const;

    rt::Signal<> ticking;  ///< Before every tick.
    rt::Signal<> ticked;
    rt::Signal<rt::Point> touched;

private:
    void startAnew();
    void press(rt::Point point);
    void release(rt::Point point);

    platform::HeadlessHost host_;
    std::vector<std::string> missing_;
    rt::Subscription missedArt_;
    rt::Subscription missedSound_;
    std::optional<game::Game> game_;
    long tickCount_ = 0;
    int starts_ = 0;
};

}  // namespace playtest
