#pragma once

#include <memory>
#include <string>

#include "platform/graphics/QtGraphics.h"
#include "platform/net/QtHttp.h"
#include "platform/standin/StandInPlugins.h"
#include "platform/standin/StandInServers.h"
#include "platform/system/DeviceProfile.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/SeededRandom.h"
#include "platform/web/BrowserView.h"
#include "platform/window/DesktopSystem.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PromptSheets.h"
#include "platform/window/QuitSignals.h"
#include "platform/window/RealClock.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/host/Settings.h"

namespace platform {

/// The real host: a window, the sound card, the network and the machine's clocks, and the player that runs on
/// them once Qt's event loop does. Needs a `QApplication`.
class WindowHost {
public:
    /// The console's lines go to `writeLog`, or without one to standard output.
    WindowHost(DeviceProfile profile, const std::string& storageDir, rt::Settings settings,
               DesktopSystem::LogWriter writeLog = {});
    ~WindowHost();

    rt::Player& player() { return player_; }
    GameWindow& window() { return window_; }

    /// Sends deactivate and exiting, once, and ends the event loop.
    void quit();

private:
    void setActive(bool active);
    /// As on a phone, the game rests behind a system prompt too.
    void updateActive() { setActive(!window_.isMinimized() && !sheets_.isAsking()); }

    rt::Settings settings_;
    RealClock clock_;
    SeededRandom random_;
    DiskFiles files_;
    DesktopSystem system_;
    QtGraphics graphics_;
    std::unique_ptr<rt::Audio> audio_;
    QtHttp network_;
    StandInHttp http_{network_};
    GameWindow window_;
    PromptSheets sheets_{window_};
    StandInPlugins plugins_;
    BrowserViews webViews_{http_, window_};
    rt::Library library_{graphics_, files_.assetPath("art")};
    rt::Player player_{
        {clock_, random_, graphics_, *audio_, http_, files_, webViews_, plugins_, system_, settings_},
        library_};
    FrameLoop loop_{player_, [this] { window_.present(); }};
    QuitSignals signals_{[this] { quit(); }};
    rt::Subscription closing_ = window_.closeRequested.subscribe([this] { quit(); });
    rt::Subscription minimising_ = window_.minimisedChanged.subscribe([this](bool) { updateActive(); });
    rt::Subscription asking_ = sheets_.askingChanged.subscribe([this] { updateActive(); });
    rt::Subscription browsing_ =
        system_.browserMissed.subscribe([this](const std::string& html) { sheets_.showPage(html); });
    rt::Subscription missingArt_ = library_.missed.subscribe([this](const std::string& name) {
        system_.log("[Library] " + std::string(rt::System::kWarningTag) + "The art has no '" + name +
                    "': going on without it.");
    });
    bool active_ = true;
    bool quitting_ = false;
};

}  // namespace platform
