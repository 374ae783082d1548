/*
 * Loads one page at a time and reports how it went. `load` starts a request and a timer, and
 * whichever ends first leads to `arrive`, which replaces the shown page and sends the events.
 * Subscribers may start another load or destroy the view, so what must outlast them is copied or
 * guarded.
 */
#include "platform/web/PageView.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

#include "runtime/Player.h"

namespace platform {
namespace {

/// Bounds the time and the memory that laying a page out can take.
constexpr std::size_t kMaxPageBytes = 256 << 10;
/// As long as the game's other requests wait for a host.
constexpr std::int64_t kTimeoutMs = 10'000;

std::string titleOf(const std::string& html) {
    static const QRegularExpression pattern("<title[^>]{0,100}>([^<]{0,1000})<",
                                            QRegularExpression::CaseInsensitiveOption);
    // The bounded repeats limit the search on odd pages. Reading the match as HTML decodes its
    // entities: "A &amp; B" becomes "A & B". A page without a title gives an empty string.
    const QString title = pattern.match(QString::fromStdString(html)).captured(1);
    return QTextDocumentFragment::fromHtml(title).toPlainText().simplified().toStdString();
}

std::string failureOf(const rt::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    if (!response.ok()) return "HTTP " + std::to_string(response.status);
    // An empty string means success. A body of exactly 262,144 bytes still passes.
    return response.body.size() > kMaxPageBytes ? "the page is too large" : "";
}

}  // namespace

void PageView::load(const std::string& url) {
    // Just `location_` changes here. `pageUrl_` waits for `arrive`, so links of the page still
    // shown resolve against its own address.
    location_ = url;
    call_ = http_.send({.url = url}, [this](const rt::HttpResponse& response) { arrive(response); });
    timeout_ = rt::player().after(kTimeoutMs, [this] {
        // The request is dropped before the timeout is reported, so that one load does not arrive
        // twice.
        call_.reset();
        arrive({.error = "Timeout."});
    });
}

void PageView::stop() {
    // Dropping both ends the load without any event.
    call_.reset();
    timeout_.reset();
}

void PageView::follow(const std::string& href) {
    const std::string url = resolve(href);
    const auto go = lifetime_.guard([&] { load(url); });
    // A copy is asked, and the answer guarded, because the owner may destroy this view instead of answering.
    if (const auto allow = allowNavigation; !allow || allow(url)) go();
}

std::string PageView::resolve(const std::string& href) const {
    const QUrl link(QString::fromStdString(href));
    if (!link.isRelative()) return href;
    return QUrl(QString::fromStdString(pageUrl_)).resolved(link).toEncoded().toStdString();
}

void PageView::arrive(const rt::HttpResponse& response) {
    timeout_.reset();
    const std::string failure = failureOf(response);
    // The copy in `url` is what subscribers receive, since one of them may call `load` and change
    // the members meanwhile.
    const std::string url = pageUrl_ = location_;
    html_ = failure.empty() ? response.body : "";
    title_ = titleOf(html_);
    // The page, its address and its title are all in place before `showPage` and the events, so
    // whoever reacts sees the new state.
    showPage();

    // Made before the first event, while the view surely exists. `loaded` follows success and
    // failure alike, unless a subscriber has destroyed the view.
    const auto complete = lifetime_.guard([this] { loaded.notify(); });
    if (failure.empty()) {
        locationChanged.notify(url);
    } else {
        errorCode_ = response.status;
        failed.notify(failure);
    }
    complete();
}

}  // namespace platform
