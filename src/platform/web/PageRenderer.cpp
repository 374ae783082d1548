#include "platform/web/PageRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A page is laid out in pixels of its own, as on a phone, and magnified.
constexpr double kPagePixel = 1.6;  ///< In stage units.
constexpr int kFontPixels = 15;
constexpr double kMarginPixels = 12;

constexpr double kMaxImageHeight = 32000;  ///< `QPainter` draws no further.
constexpr double kMaxPicturePixels = 16 << 20;
/// By how their files start.
constexpr std::pair<const char*, const char*> kFormats[] = {
    {"\x89PNG", "png"}, {"GIF", "gif"}, {"\xff\xd8", "jpeg"}};

/// Widget pixels in a pixel of the page.
double zoomOf(const PageSource& source) {
    return kPagePixel * source.scale;
}

/// Null for anything but plain pixels: an SVG could embed local files.
QImage decode(QByteArray file) {
    const auto format = std::ranges::find_if(kFormats, [&](auto one) { return file.startsWith(one.first); });
    if (format == std::end(kFormats)) return {};
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format->second);
    reader.setAutoDetectImageFormat(false);
    const QSizeF size = reader.size();
    return size.isEmpty() || size.width() * size.height() > kMaxPicturePixels ? QImage() : reader.read();
}

class Document : public QTextDocument {
public:
    Document(const PageSource& source, std::vector<QUrl>& unknownPictures)
        : source_(source), unknownPictures_(unknownPictures) {
        QFont font("M PLUS 1");
        font.setPixelSize(kFontPixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        setDefaultFont(font);
        setUseDesignMetrics(true);
        setDocumentMargin(kMarginPixels);
        setHtml(source.html);
        setTextWidth(source.width / zoomOf(source));
    }

protected:
    /// Never answers with nothing, which would make Qt look for a local file of that name.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != ImageResource) return QString("");
        const QImage image = picture(name);
        addResource(type, name, image);
        return image;
    }

private:
    QImage picture(const QUrl& name) {
        const auto file = source_.pictures.find(name);
        if (file == source_.pictures.end()) {
            unknownPictures_.push_back(name);
        } else if (const QImage image = decode(file->second); !image.isNull()) {
            return fit(image);
        }
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }

    /// Qt would shrink a picture roughly, and let a wide one stick out of the page.
    QImage fit(QImage image) const {
        const double shownWidth =
            std::min<double>(image.width(), std::floor(source_.width / zoomOf(source_) - 2 * kMarginPixels));
        const int pixels = std::max(1, qRound(shownWidth * zoomOf(source_) * source_.pixelRatio));
        if (pixels < image.width()) image = image.scaledToWidth(pixels, Qt::SmoothTransformation);
        image.setDevicePixelRatio(image.width() / std::max(1.0, shownWidth));
        return image;
    }

    const PageSource& source_;
    std::vector<QUrl>& unknownPictures_;
};

/// A link has one area on each line that it runs through.
void noteLink(const QTextBlock& block, const QTextFragment& text, const QTransform& toWidget,
              RenderedPage& page) {
    const int start = text.position() - block.position();
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        const int from = std::max(start, line.textStart());
        const int to = std::min(start + text.length(), line.textStart() + line.textLength());
        if (from >= to) continue;
        const QRectF area(QPointF(line.cursorToX(from), line.y()),
                          QPointF(line.cursorToX(to), line.rect().bottom()));
        page.links.push_back({toWidget.mapRect(area), text.charFormat().anchorHref()});
    }
}

void noteAnchors(const QTextDocument& document, double zoom, RenderedPage& page) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        const QTransform toWidget = QTransform::fromScale(zoom, zoom).translate(origin.x(), origin.y());
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            for (const QString& name : format.anchorNames()) page.anchors.emplace(name, toWidget.dy());
            if (!format.anchorHref().isEmpty()) noteLink(block, piece.fragment(), toWidget, page);
        }
    }
}

}  // namespace

RenderedPage renderPage(const PageSource& source) {
    RenderedPage page;
    const Document document(source, page.unknownPictures);
    const double zoom = zoomOf(source);
    page.size = {static_cast<double>(source.width),
                 std::max(1.0, std::ceil(document.size().height() * zoom))};
    noteAnchors(document, zoom, page);

    // A very long page loses sharpness, not its end.
    const double ratio = std::min(source.pixelRatio, kMaxImageHeight / page.size.height());
    page.image = QImage((page.size * ratio).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    page.image.fill(Qt::white);
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(zoom * ratio, zoom * ratio);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(), page.size / zoom);   // The body's background fills this.
    context.palette.setColor(QPalette::Text, Qt::black);  // Whatever the desktop's theme.
    document.documentLayout()->draw(&painter, context);
    painter.end();
    return page;
}

}  // namespace platform
