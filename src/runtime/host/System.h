#pragma once

#include <string>
#include <string_view>

#include "runtime/Geometry.h"

namespace rt {

/// The screen is the surface that the stage is fitted to, whole and centred.
struct DeviceInfo {
    std::string os;  ///< Name and version, such as "iPhone OS 17.4".
    std::string manufacturer;
    std::string model;
    int screenWidth = 0;  ///< Pixels.
    int screenHeight = 0;
    Rect safeArea;                ///< Pixels.
    std::string language = "ja";  ///< Two-letter code.
};

class System {
public:
    virtual ~System() = default;

    virtual DeviceInfo device() const = 0;
    virtual std::string appVersion() const = 0;
    virtual std::string runtimeVersion() const = 0;

    /// What stands in the console line of a warning and of an error, before its text.
    static constexpr std::string_view kWarningTag = "<WARNING> ";
    static constexpr std::string_view kErrorTag = "<ERROR> ";

    /// Writes one line to the console.
    virtual void log(const std::string& line) = 0;
    /// Hands the address to the browser or the store; false when that is refused.
    virtual bool openUrl(const std::string& url) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Ambient sound mixes with other apps and obeys the silent switch.
    virtual void setAmbientAudio(bool ambient) = 0;
    /// Asks the host to end the program after the running tick or event.
    virtual void requestExit() = 0;
};

}  // namespace rt
