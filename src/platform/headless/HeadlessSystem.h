#pragma once

#include <string>
#include <vector>

#include "runtime/Signal.h"
#include "runtime/host/System.h"

namespace platform {

/// A system that only remembers what it was asked to do.
class HeadlessSystem : public rt::System {
public:
    explicit HeadlessSystem(rt::DeviceInfo device) : deviceInfo(std::move(device)) {}

    rt::DeviceInfo device() const override { return deviceInfo; }
    std::string appVersion() const override;
    std::string runtimeVersion() const override { return "headless"; }
    void log(const std::string& line) override;
    bool openUrl(const std::string& url) override;
    std::string clipboard() const override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    void setKeepAwake(bool on) override { keepAwake = on; }
    void setAmbientAudio(bool on) override { ambientAudio = on; }
    void requestExit() override { exitRequested = true; }

    /// How many of the kept log lines contain the text.
    int countLogged(const std::string& text) const;

    rt::DeviceInfo deviceInfo;
    std::vector<std::string> logLines;  ///< The latest few thousand.
    rt::Signal<const std::string&> logged;
    std::vector<std::string> openedUrls;
    std::string clipboardText;
    bool keepAwake = false;
    bool ambientAudio = false;
    bool exitRequested = false;
};

}  // namespace platform
