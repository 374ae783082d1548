#pragma once

#include <QImage>
#include <QUrl>
#include <map>
#include <vector>

namespace platform {

/// All that decides how a page looks.
struct PageSource {
    QString html;
    std::map<QUrl, QByteArray>
        pictures;  ///< The files, by the name that the page gives; empty until fetched.
    int width = 0;
    double scale = 1;  ///< Widget pixels in a stage unit, so that a page keeps its look at every window size.
    double pixelRatio = 1;
};

/// A page as one tall image. Measures are in widget pixels from its top left corner.
struct RenderedPage {
    struct Link {
        QRectF area;
        QString href;
    };

    QImage image;
    QSizeF size;
    std::vector<Link> links;
    std::map<QString, double> anchors;  ///< How far down each named place lies.
    std::vector<QUrl> unknownPictures;  ///< Those that the source did not list.
};

/// May run on any thread, and for as long as a hostile page likes. It runs no scripts and reads no files.
RenderedPage renderPage(const PageSource& source);

}  // namespace platform
