#include "platform/graphics/TextShaper.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <memory>
#include <utility>

#include "platform/graphics/QtDrawing.h"

namespace platform {

namespace {

constexpr const char* kFamily = "M PLUS 1";
/// For the signs and rare characters that the first lacks, such as 【】 and ※.
constexpr const char* kSpareFamily = "MotoyaLCedar";
constexpr int kEm = 64;             // All text is shaped at this size and scaled.
constexpr double kBaseline = 0.37;  // Below the middle of the line, in ems.
constexpr std::size_t kCacheSize = 200;

QPointF normalOf(QPointF along) {
    return QPointF(along.y(), -along.x()) / std::hypot(along.x(), along.y());
}

/// The letters grown by `width` all round; their outer contours run clockwise. This takes a fraction of the
/// time that stroking them does, since it follows one side only, in straight pieces.
QPainterPath grown(const QPainterPath& letters, double width) {
    constexpr double kDetail = 4;     // Curves are flattened at this magnification.
    constexpr double kArcStep = 0.2;  // Radians.
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (QPolygonF points : letters.toSubpathPolygons(QTransform::fromScale(kDetail, kDetail))) {
        points.erase(std::unique(points.begin(), points.end()), points.end());
        if (points.isClosed()) points.removeLast();
        const qsizetype count = points.size();
        if (count < 3) continue;

        QPolygonF rim;
        for (qsizetype i = 0; i < count; ++i) {
            const QPointF in = normalOf(points[i] - points[(i + count - 1) % count]);
            const QPointF out = normalOf(points[(i + 1) % count] - points[i]);
            const QPointF corner = points[i] / kDetail;
            const double turn = std::atan2(in.x() * out.y() - in.y() * out.x(), QPointF::dotProduct(in, out));
            rim << corner + in * width;
            // By way of an inner corner, so that the overlap there leaves no hole.
            if (turn < 0) rim << corner;
            for (double angle = kArcStep; angle < turn; angle += kArcStep)
                rim << corner + QTransform().rotateRadians(angle).map(in) * width;
            rim << corner + out * width;
        }
        shape.addPolygon(rim);
        shape.closeSubpath();
    }
    return shape;
}

/// Fonts differ in the direction of their contours.
QPainterPath clockwise(const QPainterPath& glyph) {
    double area = 0;
    for (const QPolygonF& contour : glyph.toSubpathPolygons()) {
        for (qsizetype i = 1; i < contour.size(); ++i)
            area += contour[i - 1].x() * contour[i].y() - contour[i].x() * contour[i - 1].y();
    }
    return area < 0 ? glyph.toReversed() : glyph;
}

class TextDrawing : public QtDrawing, public std::enable_shared_from_this<TextDrawing> {
public:
    TextDrawing(QPainterPath letters, const rt::TextStyle& style, const rt::Rect& box)
        : letters_(std::move(letters)), style_(style) {
        if (letters_.isEmpty()) return;
        const QRectF ink = letters_.controlPointRect();
        bounds_ = box.united(rt::Rect{ink.x(), ink.y(), ink.width(), ink.height()}.grown(style.outlineWidth));
    }

    bool contains(rt::Point point) const override { return bounds_.contains(point); }

    void paint(QPainter& painter) const override {
        if (style_.outlineWidth > 0) painter.fillPath(outline(), QColor::fromRgb(style_.outlineColor));
        painter.fillPath(letters_, QColor::fromRgb(style_.color));
    }

private:
    /// Text that grows or shrinks is painted at many scales within a few frames, so the last few outlines are
    /// kept; all of them would take MBs. A copy is returned, since several threads paint, and one of them
    /// may let go of the kept one.
    QPainterPath outline() const {
        constexpr std::size_t kKept = 16;
        static std::mutex keeping;
        static std::deque<std::weak_ptr<const TextDrawing>> kept;
        const std::scoped_lock lock(keeping);
        if (outline_.isEmpty()) {
            outline_ = grown(letters_, style_.outlineWidth);
            // Bounds are worked out when first asked for, so they are, while only this thread sees them.
            outline_.controlPointRect();
            kept.push_back(weak_from_this());
            if (kept.size() > kKept) {
                if (const auto oldest = kept.front().lock()) oldest->outline_ = {};
                kept.pop_front();
            }
        }
        return outline_;
    }

    QPainterPath letters_;
    mutable QPainterPath outline_;
    rt::TextStyle style_;
};

QFont fontFor(const rt::TextStyle& style, double scale) {
    constexpr QFont::Weight kWeights[] = {QFont::Medium, QFont::Bold, QFont::Black};
    QFont font(kFamily);
    font.setPixelSize(kEm);
    font.setWeight(kWeights[static_cast<int>(style.weight)]);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No borrowing from whatever other fonts the machine has.
    font.setStyleStrategy(QFont::NoFontMerging);
    if (style.spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing / scale);
    return font;
}

QList<QTextLayout::FormatRange> spareFontRanges(const QString& text, const QFont& font) {
    QTextCharFormat spare;
    spare.setFontFamilies({kSpareFamily});
    const QRawFont face = QRawFont::fromFont(font);
    QList<QTextLayout::FormatRange> ranges;
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isSurrogate() && !face.supportsCharacter(text[i])) ranges.append({i, 1, spare});
    }
    return ranges;
}

/// The letters of a line, starting at x 0 on a baseline at y 0.
QPainterPath lettersOf(const QTextLine& line, bool& lacksGlyph) {
    QPainterPath letters;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        const QRawFont font = run.rawFont();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            lacksGlyph |= glyphs[i] == 0;
            letters.addPath(clockwise(font.pathForGlyph(glyphs[i])).translated(positions[i].x(), 0));
        }
    }
    return letters;
}

rt::TextLayout shape(const std::string& text, const rt::TextStyle& style, double wrapWidth) {
    constexpr double kUnbounded = 1e6;
    const double scale = std::max(style.size, 1.0) / kEm;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    rt::TextLayout result;
    std::vector<std::pair<QPainterPath, double>> lines;
    const QString whole =
        QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    for (const QString& paragraph : whole.split('\n')) {
        QTextLayout layout(paragraph, fontFor(style, scale));
        layout.setFormats(spareFontRanges(paragraph, layout.font()));
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line; (line = layout.createLine()).isValid();) {
            line.setLineWidth(wrapWidth > 0 ? wrapWidth / scale + 0.1 : kUnbounded);
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            lines.emplace_back(lettersOf(layout.lineAt(i), result.lacksGlyph),
                               layout.lineAt(i).naturalTextWidth() * scale);
            result.width = std::max(result.width, lines.back().second);
        }
    }

    const double lineHeight = style.size * style.leading;
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    for (const auto& [path, width] : lines) {
        const double x = (result.width - width) * static_cast<int>(style.align) / 2;
        const double y = (result.lineCount++ + 0.5) * lineHeight + kBaseline * style.size;
        letters.addPath(QTransform(scale, 0, 0, scale, x, y).map(path));
    }
    result.height = result.lineCount * lineHeight;
    result.drawing =
        std::make_shared<TextDrawing>(std::move(letters), style, rt::Rect{0, 0, result.width, result.height});
    return result;
}

}  // namespace

rt::TextLayout TextShaper::layout(const std::string& text, const rt::TextStyle& style, double wrapWidth) {
    Cache::key_type key{text, style, wrapWidth};
    if (const auto found = recent_.find(key); found != recent_.end()) return found->second;

    const auto kept = older_.find(key);
    const rt::TextLayout result = kept != older_.end() ? kept->second : shape(text, style, wrapWidth);
    if (recent_.size() >= kCacheSize) older_ = std::exchange(recent_, {});
    recent_.emplace(std::move(key), result);
    return result;
}

}  // namespace platform
