#pragma once

#include <vector>

#include "platform/web/PageView.h"
#include "platform/web/PageWidget.h"

namespace platform {

class GameWindow;

/// The window's web view: a `PageWidget` laid over the game. It runs no scripts, and all it shows comes
/// through `rt::Http`, so a page cannot reach local files.
class BrowserView : public PageView {
public:
    BrowserView(rt::Http& http, GameWindow& window);

    void setViewport(const rt::Rect& viewport) override;
    void setVisible(bool visible) override;

private:
    void showPage() override;
    void place();
    void fetchPicture(const QUrl& name);

    GameWindow& window_;
    PageWidget widget_;
    std::vector<std::unique_ptr<rt::HttpCall>> pictureCalls_;  ///< Those of the shown page.
    rt::Subscription resized_;
    rt::Subscription pictureWanted_;
    rt::Subscription linkTapped_;
};

/// Makes the views of one window.
class BrowserViews : public rt::WebViews {
public:
    BrowserViews(rt::Http& http, GameWindow& window) : http_(http), window_(window) {}

    std::unique_ptr<rt::WebView> create() override { return std::make_unique<BrowserView>(http_, window_); }

private:
    rt::Http& http_;
    GameWindow& window_;
};

}  // namespace platform
