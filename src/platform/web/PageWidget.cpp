/*
 * Holds the page's source (HTML, pictures, width, scale) and has it rendered to an image on a pool
 * thread. Each change of the source goes through `refresh`, which keeps one rendering of the
 * current page going at a time; the result arrives in `present`, which asks for the pictures it
 * lacks, and their arrival leads back to `refresh`. Scrolling, painting and taps use the last page
 * delivered, so they go on while the next is laid out.
 */
#include "platform/web/PageWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t kMaxPictures = 100;
constexpr double kThumbWidth = 6;  ///< In stage units.
constexpr QColor kThumbColor(0, 0, 0, 70);

}  // namespace

PageWidget::PageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
}

void PageWidget::setHtml(const std::string& html) {
    source_.html = QString::fromStdString(html);
    source_.pictures.clear();
    pageLifetime_.revoke();
    // The revoked delivery would have cleared `isRendering_`; left set, it would make the
    // `refresh` below return without rendering.
    isRendering_ = isStale_ = false;
    // An empty page has no height to scroll, so this also clamps `top_` back to 0.
    present({});
    refresh();
}

void PageWidget::setScale(double scale) {
    if (std::exchange(source_.scale, scale) != scale) refresh();
}

void PageWidget::setPicture(const QUrl& name, const std::string& file) {
    source_.pictures[name] = QByteArray::fromStdString(file);
    refresh();
}

void PageWidget::refresh() {
    // A change during a rendering just marks it stale, and its delivery starts the next: ten
    // pictures that arrive meanwhile cost one more rendering, not ten.
    isStale_ = isRendering_;
    if (isRendering_ || source_.html.isEmpty()) return;
    isRendering_ = true;
    source_.width = width();
    source_.pixelRatio = devicePixelRatio();
    const auto deliver = pageLifetime_.guard([this](const RenderedPage& page) {
        isRendering_ = false;
        present(page);
        if (isStale_) refresh();
    });
    // The inner lambda's capture is made on the pool thread, so `renderPage` runs there; `deliver`
    // runs on the application's thread and may touch the widget. The copied source keeps later
    // changes out of a rendering under way.
    QThreadPool::globalInstance()->start([source = source_, deliver, application = qApp] {
        QMetaObject::invokeMethod(application, [deliver, page = renderPage(source)] { deliver(page); });
    });
}

void PageWidget::present(RenderedPage page) {
    page_ = std::move(page);
    scrollTo(top_);
    for (const QUrl& name : page_.unknownPictures) {
        // The empty entry marks the picture as asked for, so later renderings do not ask again
        // even if no answer comes.
        if (source_.pictures.size() < kMaxPictures && source_.pictures.try_emplace(name).second)
            pictureWanted.notify(name);
    }
}

void PageWidget::scrollTo(double top) {
    top_ = std::clamp(top, 0.0, std::max(0.0, page_.size.height() - height()));
    update();
}

void PageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (page_.image.isNull()) return painter.fillRect(rect(), Qt::white);
    // The background goes on below a short page.
    painter.fillRect(rect(), page_.image.pixelColor(page_.image.rect().bottomLeft()));
    // From a whole pixel, so that the text stays sharp.
    const double top = std::round(top_ * devicePixelRatio()) / devicePixelRatio();
    painter.drawImage(QRectF(QPointF(0, -top), page_.size), page_.image);

    // With a widget 400 high and a page of 1600 the share is 0.25: the thumb is 100 high, and at
    // the lowest `top_`, 1200, it spans 300 to 400.
    const double shownShare = height() / page_.size.height();
    if (shownShare >= 1) return;
    const double thumb = kThumbWidth * source_.scale;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kThumbColor);
    painter.drawRoundedRect(QRectF(width() - 2 * thumb, top_ * shownShare, thumb, height() * shownShare),
                            thumb / 2, thumb / 2);
}

void PageWidget::wheelEvent(QWheelEvent* event) {
    scrollTo(top_ - event->angleDelta().y() * source_.scale);
}

void PageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press_ = {event->position(), top_};
}

void PageWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!press_) return;
    const QPointF moved = event->position() - press_->position;
    // Once set, this stays set until the release, so a drag that returns to its start is not taken
    // for a tap.
    if (moved.manhattanLength() >= QApplication::startDragDistance()) press_->isDrag = true;
    if (press_->isDrag) scrollTo(press_->top - moved.y());
}

void PageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto press = std::exchange(press_, std::nullopt); press && !press->isDrag) tap(press->position);
}

void PageWidget::tap(QPointF position) {
    const auto link = std::ranges::find_if(
        page_.links, [&](const auto& one) { return one.area.contains(position + QPointF(0, top_)); });
    if (link == page_.links.end()) return;
    if (!link->href.startsWith('#')) {
        // Later, because Qt still needs this widget when the event returns.
        QTimer::singleShot(0, qApp,
                           pageLifetime_.guard([this, href = QUrl(link->href)] { linkTapped.notify(href); }));
    } else if (const auto anchor = page_.anchors.find(link->href.mid(1)); anchor != page_.anchors.end()) {
        scrollTo(anchor->second);
    }
}

}  // namespace platform
