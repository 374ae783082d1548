#pragma once

#include <string>
#include <utility>

#include "runtime/host/System.h"

namespace platform {

/// The desktop's console, browser and clipboard. The device stays as it was at the start, since the game
/// measures it once; resizing the window only magnifies its screen.
class DesktopSystem : public rt::System {
public:
    explicit DesktopSystem(rt::DeviceInfo device) : device_(std::move(device)) {}

    rt::DeviceInfo device() const override { return device_; }
    std::string appVersion() const override;
    std::string runtimeVersion() const override;
    void log(const std::string& line) override;
    /// Only web and store addresses are opened.
    bool openUrl(const std::string& url) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    // A desktop neither sleeps under a player's hands nor has a silent switch.
    void setKeepAwake(bool) override {}
    void setAmbientAudio(bool) override {}
    void requestExit() override;

private:
    rt::DeviceInfo device_;
};

}  // namespace platform
