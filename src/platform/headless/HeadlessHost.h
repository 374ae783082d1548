#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/headless/ScriptedPrompter.h"
#include "platform/headless/SilentAudio.h"
#include "platform/headless/VirtualClock.h"
#include "platform/system/DeviceProfile.h"
#include "runtime/Player.h"
#include "runtime/host/Settings.h"

namespace platform {

class QtGraphics;
class StandInPlugins;
class WindowlessWebViews;

struct HeadlessOptions {
    DeviceProfile device = DeviceProfile::Desktop;
    std::uint64_t seed = 1;
    std::string storageDir = {};  ///< Empty: a temporary folder.
    std::string artDir = {};      ///< Empty: the game's own art.
    rt::Settings settings = {};
    /// Stand in for the host's own, when set.
    rt::Http* http = nullptr;
    rt::Files* files = nullptr;
    rt::Audio* audio = nullptr;
    rt::Plugins* plugins = nullptr;
    rt::WebViews* webViews = nullptr;
    QtGraphics* graphics = nullptr;
    rt::Library* library = nullptr;  ///< Made on `graphics`.
};

/// A host without window, sound card or network, on a virtual clock, and the player that runs on it.
class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();

    rt::Player& player() { return *player_; }
    /// A new player on the same clock and storage, as after a restart of the program.
    void restartPlayer();

    /// Lets one frame's time pass, with its timers, then ticks; `count` times.
    void tick(int count = 1);
    /// Lets time pass, with its timers and without ticks.
    void wait(std::int64_t ms);
    /// Presses and releases at once, and lets the callbacks of the next millisecond run.
    void click(rt::Point point);
    /// Saves the screen as an image file.
    void screenshot(const std::string& path, double scale = 1);

    QtGraphics& graphics() { return *options_.graphics; }
    WindowlessWebViews& webViews();
    StandInPlugins& plugins();
    rt::Files& files() { return *options_.files; }
    rt::Settings& settings() { return options_.settings; }

    VirtualClock clock;
    HeadlessSystem system;
    SilentAudio audio;
    ScriptedHttp http;
    ScriptedPrompter prompter;

private:
    struct Parts;

    HeadlessOptions options_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<rt::Player> player_;
    std::int64_t frameCount_ = 0;  ///< Spreads the fraction of a millisecond that each frame has.
};

}  // namespace platform
