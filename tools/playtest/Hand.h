#pragma once

#include <string>

#include "playtest/GameState.h"
#include "playtest/Playthrough.h"

namespace playtest {

/// Plays a playthrough by the names of things, through the pointer alone.
class Hand {
public:
    explicit Hand(Playthrough& playthrough) : playthrough_(playthrough) {}

    GameState state() const { return GameState(playthrough_.main()); }
    /// A Failure when the path leads nowhere.
    rt::DisplayObject& require(const std::string& path) const;

    void tap(const std::string& path);
    void click(const std::string& path);
    void drop(int itemNo, const std::string& path);
    /// Ticks until the game waits for the player, tapping item notices away.
    void settle();
    void retry();

private:
    rt::Point pointOn(const rt::DisplayObject& object, const std::string& name) const;
    rt::Point dropPoint(const std::string& path) const;

    Playthrough& playthrough_;
};

}  // namespace playtest
