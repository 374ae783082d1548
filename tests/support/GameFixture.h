#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Main.h"
#include "game/system/Scene/SceneController.h"
#include "platform/headless/HeadlessHost.h"
#include "runtime/PointerRouter.h"

namespace game {

/// A whole game on the headless host, with empty storage. It has started, but not ticked yet.
class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(platform::HeadlessOptions options = {}) : host(std::move(options)) {
        running.emplace();
    }

    Main& main() { return running->main(); }
    rt::PointerRouter& pointer() { return host.player().pointer(); }

    /// Ends the game without warning, as when it is killed, and starts it again on the same storage.
    void restart() {
        running.reset();
        host.restartPlayer();
        running.emplace();
    }

    void tick(int count = 1) { host.tick(count); }
    /// Gives the number of ticks that it took; throws when it never comes true.
    int tickUntil(const std::function<bool()>& isDone, int limit = 2000) {
        for (int ticks = 0; ticks <= limit; ++ticks, tick()) {
            if (isDone()) return ticks;
        }
        throw std::runtime_error("still waiting after " + std::to_string(limit) + " ticks");
    }

    /// Ticks until the curtain has gone.
    void finishSceneChange() {
        tickUntil([this] { return !main().sceneController->isChanging(); });
    }
    void goTo(SceneClass sceneClass) {
        main().sceneController->toScene(sceneClass);
        finishSceneChange();
    }

    /// Presses, holds for a tick, releases, and ticks once more. A button may be tapped again at once.
    void tap(rt::Point point) {
        host.wait(BUTTON_GUARD_MS);
        pointer().move(point);
        pointer().press(point);
        tick();
        pointer().release(point);
        tick();
    }
    /// Taps the middle of the object, and so whatever lies on top there.
    void tap(const rt::DisplayObject& object) { tap(object.globalBounds().center()); }

    int timesPlayed(const std::string& soundSymbol) const {
        return static_cast<int>(std::ranges::count(playedSounds, soundSymbol));
    }

    platform::HeadlessHost host;
    /// The symbols of the sounds started so far.
    std::vector<std::string> playedSounds;

private:
    static constexpr int BUTTON_GUARD_MS = 100;

    rt::Subscription soundLog =
        host.audio.started.subscribe([this](const auto& sound) { playedSounds.push_back(sound.symbol); });
    std::optional<Game> running;
};

}  // namespace game
