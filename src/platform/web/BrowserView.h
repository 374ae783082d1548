#pragma once

#include <QImage>
#include <QTextBrowser>
#include <map>

#include "platform/web/PageView.h"

namespace platform {

class GameWindow;

/// The window's web view: a text browser laid over the game. It runs no scripts, and all it shows comes
/// through `rt::Http`, so a page cannot reach local files.
class BrowserView : public PageView {
public:
    BrowserView(rt::Http& http, GameWindow& window);

    void setViewport(const rt::Rect& viewport) override;
    void setVisible(bool visible) override;

private:
    class Document;

    struct Picture {
        std::unique_ptr<rt::HttpCall> call;
        QImage image;   ///< Null until it has arrived, and when it is broken.
        QImage fitted;  ///< At the size at which it is shown.
    };

    void showPage() override;
    void place();
    void relayout();
    void open(const QUrl& link);
    QImage picture(const QUrl& source);
    const QImage& fit(Picture& picture) const;

    GameWindow& window_;
    std::map<std::string, Picture> pictures_;  ///< Those of the shown page, by address.
    std::unique_ptr<QTextDocument> document_;
    std::unique_ptr<QTextBrowser> browser_;
    rt::Subscription resized_;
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
