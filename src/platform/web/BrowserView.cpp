/*
 * Joins the page logic of `PageView` to a widget over the game's window. A loaded page goes to the
 * widget, which asks back for pictures and reports tapped links; both return to `PageView` for
 * their full address. The widget is placed anew whenever the window or the viewport changes.
 */
#include "platform/web/BrowserView.h"

#include "platform/window/GameWindow.h"

namespace platform {
namespace {

/// Qt leaves the entities of a single-quoted attribute as they are.
std::string addressIn(const QUrl& attribute) {
    return attribute.toEncoded().replace("&amp;", "&").toStdString();
}

}  // namespace

BrowserView::BrowserView(rt::Http& http, GameWindow& window)
    : PageView(http),
      window_(window),
      widget_(&window),
      resized_(window.resized.subscribe([this] { place(); })),
      pictureWanted_(widget_.pictureWanted.subscribe([this](const QUrl& name) { fetchPicture(name); })),
      linkTapped_(widget_.linkTapped.subscribe([this](const QUrl& href) { follow(addressIn(href)); })) {
    widget_.hide();
}

void BrowserView::setViewport(const rt::Rect& viewport) {
    PageView::setViewport(viewport);
    place();
}

void BrowserView::setVisible(bool visible) {
    PageView::setVisible(visible);
    widget_.setVisible(visible);
    // Raised so that it lies above its sibling widgets.
    widget_.raise();
}

void BrowserView::showPage() {
    // Cleared before the new page is set, because the widget may ask for that page's pictures from
    // then on.
    pictureCalls_.clear();
    widget_.setHtml(html());
}

void BrowserView::place() {
    widget_.setGeometry(window_.fromScreen(viewport()));
    widget_.setScale(window_.stageScale());
}

void BrowserView::fetchPicture(const QUrl& name) {
    pictureCalls_.push_back(
        http().send({.url = resolve(addressIn(name))}, [this, name](const rt::HttpResponse& response) {
            // The picture is handed over under the name the page used, not the resolved address. A
            // failed fetch hands over nothing.
            if (response.ok()) widget_.setPicture(name, response.body);
        }));
}

}  // namespace platform
