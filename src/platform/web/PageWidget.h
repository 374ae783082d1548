#pragma once

#include <QWidget>
#include <optional>

#include "platform/web/PageRenderer.h"
#include "runtime/Signal.h"

namespace platform {

/// Shows a page as a phone does: it follows a drag, and a tap opens a link. The page is laid out on another
/// thread, because Qt can take many seconds over an odd one.
class PageWidget : public QWidget {
public:
    explicit PageWidget(QWidget* parent = nullptr);

    /// Starts at the top, without pictures.
    void setHtml(const std::string& html);
    /// Widget pixels in a stage unit.
    void setScale(double scale);
    /// The answer to `pictureWanted`.
    void setPicture(const QUrl& name, const std::string& file);

    /// Sent once for each picture of the page.
    rt::Signal<const QUrl&> pictureWanted;
    /// Not for a place on the same page. A handler may destroy the widget.
    rt::Signal<const QUrl&> linkTapped;

private:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { refresh(); }
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void refresh();
    void present(RenderedPage page);
    void scrollTo(double top);
    void tap(QPointF position);

    struct Press {
        QPointF position;
        double top;
        bool isDrag = false;
    };

    PageSource source_;
    RenderedPage page_;
    double top_ = 0;  ///< How much of the page lies above the widget.
    std::optional<Press> press_;
    bool isRendering_ = false;
    bool isStale_ = false;       ///< The source has changed since the rendering began.
    rt::Lifetime pageLifetime_;  ///< Ends with each new page.
};

}  // namespace platform
