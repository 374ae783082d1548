/*
 * Loads one promotion page into a web view made on first use, shows or hides it, and reports the
 * result through one callback. setup() places the page, loadStart() shows a page already loaded or
 * fetches it, and the page's events then settle _isLoadCompleted and _isLoadFailed. _isShown keeps
 * what the caller wants, apart from what is on the screen, so that onActivate() can bring back a
 * page that onDeactivate() has hidden.
 */
#include "game/promotion/ZengamenWebView.h"
#include "game/Setting.h"
#include "game/system/Utils/PendingCallback.h"

namespace game {

ZengamenWebView::ZengamenWebView(int displayHeight, int displayWidth, bool enableDebugLog)
    : BaseClass("ZengamenWebView", enableDebugLog),
      displaySize{{"d_h", std::to_string(displayHeight)}, {"d_w", std::to_string(displayWidth)}} {}

void ZengamenWebView::dispose() {
    if (_webView) _webView->dispose();
    _onLoadFinished = nullptr;
}

JishaPage& ZengamenWebView::page() {
    if (!_webView) {
        _webView.emplace(NativeWebViewPackage::TYPE_ZENGAMEN, "/app_cm/300x250_disp_ver2.php", displaySize,
                         JishaPage::Handlers{.onComplete = [this] { onWebViewLoadComplete(); },
                                             .onError = [this] { onWebViewLoadError(); },
                                             .isLoaded = [this] { return _isLoadCompleted; }});
    }
    return *_webView;
}

void ZengamenWebView::hidePage() {
    // Must not go through page(), which would make a web view merely to hide it.
    if (_webView) _webView->hide();
}

void ZengamenWebView::setup(int x, int y) {
    _isSetup = true;
    page().setArea({static_cast<double>(x), static_cast<double>(y), AD_WIDTH, AD_HEIGHT});
    hidePage();
}

void ZengamenWebView::loadStart(std::function<void(bool)> onLoadFinished) {
    _onLoadFinished = std::move(onLoadFinished);
    _isShown = true;
    if (_isLoadCompleted && !_isLoadFailed) {
        page().show();
        callOnce(_onLoadFinished, true);
    } else {
        webViewLoadStart();
    }
}

void ZengamenWebView::stop() {
    _isShown = false;
    hidePage();
}

void ZengamenWebView::onActivate() {
    BaseClass::onActivate();
    if (_isShown && _isLoadCompleted) {
        page().show();
    } else if (_isSetup && _isLoadFailed) {
        // A failed page is fetched again on the return to the app, even when its callback has been
        // used up.
        webViewLoadStart();
    }
}

void ZengamenWebView::onDeactivate() {
    BaseClass::onDeactivate();
    hidePage();
}

void ZengamenWebView::webViewLoadStart() {
    // Both are cleared before the fetch: while _isLoadCompleted is false, JishaPage leaves the
    // page's web redirects in the view instead of sending them out of the app.
    _isLoadCompleted = _isLoadFailed = false;
    try {
        page().load();
    } catch (const std::exception& error) {
        // Without a web view load() throws, and the caller gets its false here, as no event will
        // follow.
        logError(std::string("webViewLoadStart() @ error.\n") + error.what());
        fail();
    }
}

void ZengamenWebView::onWebViewLoadComplete() {
    if (_isLoadFailed) {
        fail();
    } else if (page().hasErrorTitle()) {
        // A page without a title is how the stand-in server says that it has nothing to promote.
        const std::string line = "onWebViewLoadComplete() @ title: " + page().title();
        setting::domain.isSet() ? logError(line) : logDebug(line);
        fail();
    } else {
        _isLoadCompleted = true;
        // stop() may have come during the load; the page then stays hidden, yet the caller still
        // gets its true.
        if (_isShown) page().show();
        callOnce(_onLoadFinished, true);
    }
}

/// The load-complete event that follows, or the popup's time-out, ends the showing.
void ZengamenWebView::onWebViewLoadError() {
    logError("onWebViewLoadError() @ url: " + page().url());
    _isLoadFailed = true;
}

void ZengamenWebView::fail() {
    _isLoadFailed = true;
    hidePage();
    callOnce(_onLoadFinished, false);
}

}  // namespace game
