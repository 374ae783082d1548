/*
 * Adapts the runtime's web view to stage coordinates and to one event signal with four kinds. The
 * constructor turns the view's callbacks into events for dispatch(), and listeners added with
 * addEventListener() get those of their kind. The runtime may give no view: loadURL() then throws,
 * while placing, stopping and disposing do nothing.
 */
#include "game/promotion/embedded/NativeWebViewPackage.h"

#include <stdexcept>

#include "corvale/app/App.h"
#include "corvale/utility/DisplayUtil.h"
#include "runtime/Player.h"

namespace game {

namespace {

constexpr rt::Rect OFF_SCREEN{-2000, -2000, 600, 500};

}  // namespace

NativeWebViewPackage::NativeWebViewPackage(bool enableDebugLog)
    : BaseClass("Zengamen:NativeWebViewPackage", enableDebugLog),
      webview(rt::host().webViews.create()),
      viewPoint(OFF_SCREEN) {
    logDebug("version: " + corvale::App::airVer());  // The view is part of the runtime.
    if (!webview) return;
    webview->setViewport(viewPoint);
    webview->setVisible(false);

    // The answer goes back to the view: false, after a listener has set cancelled, stops the
    // navigation.
    webview->allowNavigation = [this](const std::string& url) {
        return dispatch({Kind::LocationChanging, url});
    };
    viewEvents.push_back(webview->loaded.subscribe([this] { dispatch({Kind::LoadComplete}); }));
    viewEvents.push_back(webview->failed.subscribe([this](const std::string&) { dispatch({Kind::Error}); }));
    viewEvents.push_back(webview->locationChanged.subscribe([this](const std::string& url) {
        dispatch({Kind::LocationChange, url});
    }));
}

void NativeWebViewPackage::dispose() {
    if (!webview) return;
    logDebug("dispose()");
    webview->setVisible(false);
    webview.reset();
}

void NativeWebViewPackage::setType(const std::string& type) {
    view_type = type;
    logDebug("view_type = " + view_type);
}

bool NativeWebViewPackage::moveCheck(const rt::Rect& rect) {
    // Stores the new rectangle and compares the old one with it in one step, so hiding twice in a
    // row moves the view once.
    if (std::exchange(viewPoint, rect) != rect) return true;
    logDebug("viewPort() @ 表示位置がかわらないのでスキップ");
    return false;
}

void NativeWebViewPackage::setViewPort(const rt::Rect& rect) {
    if (!webview || !moveCheck(rect)) return;
    const bool onScreen = rect.y >= 0;
    if (!onScreen) logDebug("viewPort() @ 画面外補正");
    webview->setVisible(onScreen);
    // Only a visible rectangle is converted to display units; a hidden one is passed on as it is.
    webview->setViewport(
        onScreen ? corvale::DisplayUtil::stageToDisplayRect(rect.x, rect.y, rect.width, rect.height) : rect);
}

void NativeWebViewPackage::loadURL(const std::string& url) {
    logDebug("loadURL() @ url: " + url);
    nativeUrl = url;
    if (!webview) throw std::runtime_error("there is no web view");
    webview->load(nativeUrl);
}

void NativeWebViewPackage::stop() {
    if (webview) webview->stop();
}

rt::Subscription NativeWebViewPackage::addEventListener(Kind kind, std::function<void(Event&)> listener) {
    return events.subscribe([kind, listener = std::move(listener)](Event& event) {
        if (event.kind == kind) listener(event);
    });
}

bool NativeWebViewPackage::dispatch(Event event) const {
    // Listeners get a reference to this local event, so what they set in cancelled can be read
    // after notify().
    events.notify(event);
    return !event.cancelled;
}

}  // namespace game
