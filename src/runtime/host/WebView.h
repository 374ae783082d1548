#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/Geometry.h"
#include "runtime/Signal.h"

namespace rt {

/// A native view that shows a web page above everything the game draws. It starts hidden.
/// It may be destroyed inside its own callbacks.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
    virtual void stop() = 0;
    /// In screen pixels (see `DeviceInfo`).
    virtual void setViewport(const Rect& viewport) = 0;
    virtual void setVisible(bool visible) = 0;
    /// Exactly the text that was requested.
    virtual std::string location() const = 0;
    virtual std::string title() const = 0;
    /// Of the load that failed last: its HTTP status, or 0 when no reply arrived.
    virtual int errorCode() const = 0;

    /// Asked before a link is followed; answering false cancels the navigation.
    std::function<bool(const std::string& url)> allowNavigation;
    Signal<const std::string&> locationChanged;
    /// A failed load sends `failed` with the reason, then `loaded`.
    Signal<const std::string&> failed;
    Signal<> loaded;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// Null on a platform that has no web view.
    virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace rt
