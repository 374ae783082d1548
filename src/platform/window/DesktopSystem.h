#pragma once

#include <functional>
#include <string>
#include <utility>

#include "runtime/Signal.h"
#include "runtime/host/System.h"

namespace platform {

/// The desktop's console, browser and clipboard. The device stays as it was at the start, since the game
/// measures it once; resizing the window only magnifies its screen.
class DesktopSystem : public rt::System {
public:
    using LogWriter = std::function<void(const std::string& line)>;

    /// Without a writer, console lines go to standard output.
    DesktopSystem(rt::DeviceInfo device, LogWriter writeLog)
        : device_(std::move(device)), writeLog_(std::move(writeLog)) {}

    rt::DeviceInfo device() const override { return device_; }
    std::string appVersion() const override;
    std::string runtimeVersion() const override;
    void log(const std::string& line) override;
    /// Only web and store addresses are opened. One of a stand-in server opens its local page.
    bool openUrl(const std::string& url) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    // A desktop neither sleeps under a player's hands nor has a silent switch.
    void setKeepAwake(bool) override {}
    void setAmbientAudio(bool) override {}
    void requestExit() override;

    /// No browser took the local page with this HTML.
    rt::Signal<const std::string&> browserMissed;

private:
    rt::DeviceInfo device_;
    LogWriter writeLog_;
};

}  // namespace platform
