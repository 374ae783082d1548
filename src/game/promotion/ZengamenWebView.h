#pragma once

#include <optional>

#include "game/promotion/embedded/JishaPage.h"

namespace game {

/// The promotion's page: its loading, its result, and its hiding while the app is suspended.
class ZengamenWebView : public corvale::BaseClass, public corvale::IDisposable {
public:
    static constexpr int AD_WIDTH = 480;
    static constexpr int AD_HEIGHT = 400;

    ZengamenWebView(int displayHeight, int displayWidth, bool enableDebugLog = false);
    void dispose() override;

    /// The top left corner of the web area, on the stage.
    void setup(int x, int y);
    /// The callback runs at most once: at once when the page has loaded before.
    void loadStart(std::function<void(bool success)> onLoadFinished);
    /// Hides the page. A running load goes on.
    void stop();
    bool isShown() const { return _isShown; }

    void onActivate() override;
    void onDeactivate() override;

private:
    /// Makes the web view on first use.
    JishaPage& page();
    void hidePage();
    void webViewLoadStart();
    void onWebViewLoadComplete();
    void onWebViewLoadError();
    void fail();

    UrlQuery displaySize;
    std::optional<JishaPage> _webView;
    bool _isSetup = false;
    bool _isShown = false;
    bool _isLoadCompleted = false;
    bool _isLoadFailed = false;
    std::function<void(bool)> _onLoadFinished;
};

}  // namespace game
