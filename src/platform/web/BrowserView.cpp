#include "platform/web/BrowserView.h"

#include <QStyle>
#include <algorithm>

#include "platform/window/GameWindow.h"

namespace platform {
namespace {

// In stage units, so that a page keeps its look at every window size.
constexpr double kFontSize = 24;
constexpr double kMargin = 16;
constexpr double kPagePixel = 1.6;  ///< A pixel of a page's picture.

constexpr std::size_t kMaxPictures = 100;

/// Qt leaves the entities of a single-quoted attribute as they are.
std::string addressIn(const QUrl& attribute) {
    return attribute.toEncoded().replace("&amp;", "&").toStdString();
}

}  // namespace

class BrowserView::Document : public QTextDocument {
public:
    explicit Document(BrowserView& view) : view_(view) {}

protected:
    /// Never answers with nothing, which would make Qt look for a local file of that name.
    QVariant loadResource(int type, const QUrl& name) override {
        return type == ImageResource ? QVariant(view_.picture(name)) : QVariant(QString(""));
    }

private:
    BrowserView& view_;
};

BrowserView::BrowserView(rt::Http& http, GameWindow& window)
    : PageView(http),
      window_(window),
      document_(std::make_unique<Document>(*this)),
      browser_(std::make_unique<QTextBrowser>(&window)),
      resized_(window.resized.subscribe([this] { place(); })) {
    browser_->hide();
    browser_->setDocument(document_.get());
    browser_->setPalette(QPalette(Qt::lightGray, Qt::white));
    browser_->setFrameShape(QFrame::NoFrame);
    browser_->setContextMenuPolicy(Qt::NoContextMenu);
    browser_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    browser_->setFocusPolicy(Qt::NoFocus);
    browser_->setAttribute(Qt::WA_NoMousePropagation);
    browser_->setOpenLinks(false);
    // Queued, because the owner may answer a link by destroying the browser whose click is being handled.
    QObject::connect(
        browser_.get(), &QTextBrowser::anchorClicked, document_.get(),
        [this](const QUrl& link) { open(link); }, Qt::QueuedConnection);
}

void BrowserView::setViewport(const rt::Rect& viewport) {
    PageView::setViewport(viewport);
    place();
}

void BrowserView::setVisible(bool visible) {
    PageView::setVisible(visible);
    browser_->setVisible(visible);
    browser_->raise();
}

void BrowserView::showPage() {
    pictures_.clear();
    browser_->setHtml(QString::fromStdString(html()));
    place();
}

void BrowserView::place() {
    browser_->setGeometry(window_.fromScreen(viewport()));
    QFont font("M PLUS 1");
    font.setPointSizeF(std::max(1.0, kFontSize * window_.stageScale() * 72 / browser_->logicalDpiY()));
    browser_->setFont(font);
    document_->setDocumentMargin(kMargin * window_.stageScale());
    relayout();
}

void BrowserView::relayout() {
    document_->markContentsDirty(0, document_->characterCount());
}

void BrowserView::open(const QUrl& link) {
    const std::string href = addressIn(link);
    if (href.starts_with('#')) return browser_->scrollToAnchor(link.fragment());
    follow(href);
}

QImage BrowserView::picture(const QUrl& source) {
    const std::string url = resolve(addressIn(source));
    if (!pictures_.contains(url) && pictures_.size() < kMaxPictures) {
        pictures_[url].call = http().send({.url = url}, [this, url](const rt::HttpResponse& response) {
            if (response.ok()) pictures_[url].image.loadFromData(QByteArray::fromStdString(response.body));
            relayout();
        });
    }

    const auto found = pictures_.find(url);
    if (found == pictures_.end() || found->second.image.isNull()) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return fit(found->second);
}

/// Qt would scale a picture without smoothing, and let a wide one stick out of the view.
const QImage& BrowserView::fit(Picture& picture) const {
    const double room = browser_->width() - browser_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                        2 * document_->documentMargin() - 1;
    const double width = std::min(picture.image.width() * kPagePixel * window_.stageScale(), room);
    const int pixels = std::max(1, static_cast<int>(width * window_.devicePixelRatio()));
    if (picture.fitted.width() != pixels) {
        picture.fitted = picture.image.scaledToWidth(pixels, Qt::SmoothTransformation);
        picture.fitted.setDevicePixelRatio(window_.devicePixelRatio());
    }
    return picture.fitted;
}

}  // namespace platform
