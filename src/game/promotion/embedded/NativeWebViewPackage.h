#pragma once

#include <memory>
#include <string>

#include "corvale/core/BaseClass.h"
#include "corvale/core/IDisposable.h"
#include "runtime/host/WebView.h"

namespace game {

/// One native web view, placed in stage units. Hiding it keeps its page.
class NativeWebViewPackage : public corvale::BaseClass, public corvale::IDisposable {
public:
    static constexpr const char* TYPE_WALL = "wall";
    static constexpr const char* TYPE_ZENGAMEN = "zengamen";

    enum class Kind { LoadComplete, LocationChanging, LocationChange, Error };
    struct Event {
        Kind kind;
        std::string location = {};  ///< The new address, for the two location events.
        bool cancelled = false;     ///< A listener to `LocationChanging` sets it to stop the navigation.
    };

    explicit NativeWebViewPackage(bool enableDebugLog = false);
    void dispose() override;

    void setType(const std::string& type);
    /// A rectangle that starts above the stage hides the view.
    void setViewPort(const rt::Rect& rect);
    /// Throws `std::runtime_error` where there is no web view.
    void loadURL(const std::string& url);
    void stop();
    std::string title() const { return webview ? webview->title() : ""; }
    std::string location() const { return webview ? webview->location() : ""; }

    rt::Subscription addEventListener(Kind kind, std::function<void(Event&)> listener);
    static void removeEventListener(rt::Subscription& listener) { listener.reset(); }

private:
    /// Remembers the rectangle; false when the view is there already.
    bool moveCheck(const rt::Rect& rect);
    /// False when a listener has cancelled the event.
    bool dispatch(Event event) const;

    std::unique_ptr<rt::WebView> webview;
    rt::Rect viewPoint;  ///< The rectangle last asked for.
    std::string nativeUrl;
    std::string view_type = "ad";
    rt::Signal<Event&> events;
    std::vector<rt::Subscription> viewEvents;
};

}  // namespace game
