#pragma once

#include "corvale/core/BaseClipClass.h"
#include "corvale/core/IDisposable.h"
#include "corvale/pop/Lang.h"

#include <cstdint>

namespace corvale {

/// The overlay shown while a video loads; its own timeline is the loading animation. The cancel button only
/// sets a flag: the owner polls isCancel() and closes the overlay.
class BaseVideoLoading : public BaseClipClass, public IDisposable {
public:
    static constexpr std::string_view VERSION = "1.2.0";
    static constexpr double DEFAULT_X = 320;
    static constexpr double DEFAULT_Y = 560;

    explicit BaseVideoLoading(double x = DEFAULT_X, double y = DEFAULT_Y, std::string lang = Lang::JA);

    void show();
    void close();
    /// The cancel button was released since the last show().
    bool isCancel() const { return isCancel_; }
    const std::string& lang() const { return lang_; }
    void setBgColor(std::uint32_t color, double alpha = 0.3);
    void dispose() override;

protected:
    /// For a skin, which then names its parts.
    BaseVideoLoading(Symbol skin, double x, double y, std::string lang);

    void setBackground(rt::Ref<rt::DisplayObject> object) { background_ = std::move(object); }
    void setCancelButton(rt::DisplayObject& object);

private:
    std::string lang_;
    bool isCancel_ = false;
    rt::Ref<rt::DisplayObject> background_;
    rt::Subscription cancelListener_;
};

}  // namespace corvale
