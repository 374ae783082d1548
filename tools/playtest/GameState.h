#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Script.h"

namespace game {
class GameScene;
class Main;
class STAGE_BASE;
}  // namespace game

namespace rt {
class DisplayObject;
}  // namespace rt

namespace playtest {

/// A path leads nowhere now. It may later, since scenes and stages add children as they run.
class NotThere : public Failure {
public:
    using Failure::Failure;
};

/// A read-only look at what the game is doing. What it hands out is good until the next tick.
class GameState {
public:
    /// An item of the bar.
    struct Item {
        int number;
        rt::DisplayObject* icon;
    };

    explicit GameState(game::Main& main) : main_(main) {}

    /// The class of the scene on screen; empty before it has started.
    std::string_view scene() const;
    /// Null outside the game screen.
    game::STAGE_BASE* stage() const;
    /// Left to right.
    std::vector<Item> items() const;
    /// Whether the stage plays an ending or has reported one. A delay or a pause hides an ending from this.
    bool isEnding() const;
    /// Whether a popup is up that pauses the stage.
    bool isUnderPopup() const;

    /// What has to end before the game waits for the player; nothing when it waits now.
    std::optional<std::string> activity() const;

    /// A walkthrough's PATH. Null when no instance of its class is shown; throws NotThere for an unknown
    /// name.
    rt::DisplayObject* find(const std::string& path) const;

private:
    const game::GameScene* gameScreen() const;

    game::Main& main_;
};

}  // namespace playtest
