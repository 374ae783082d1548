/*
 * Collects the frames of a film and lays them out as contact sheets. add() leaves out what brings
 * nothing new, and write() saves all frames on one sheet, shrunk if it would be too wide, and a
 * longer film also as pages at full size. Both kinds come from sheet(), which gives each frame a
 * cell for drawFrame() to fill.
 */
#include "playtest/Film.h"

#include "playtest/Script.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

constexpr int kPageColumns = 7;
constexpr std::size_t kPageFrames = 4 * kPageColumns;
constexpr double kMaxSheetWidth = 4000;
constexpr int kGap = 4;
constexpr int kLineHeight = 18;
// One line for the tick and the command, one for the sounds.
constexpr int kCaptionHeight = 2 * kLineHeight;
constexpr int kTickWidth = 52;
constexpr double kPointerRadius = 9;

void drawLine(QPainter& painter, const QRect& box, const QString& text, QColor colour, int pixels) {
    QFont font("M PLUS 1");
    font.setPixelSize(pixels);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}

void drawFrame(QPainter& painter, const Film::Frame& frame) {
    const int width = frame.picture.width();
    drawLine(painter, {0, 0, kTickWidth, kLineHeight}, QString::number(frame.tick), Qt::yellow, 16);
    drawLine(painter, {kTickWidth, 0, width - kTickWidth, kLineHeight}, frame.command, Qt::white, 13);
    drawLine(painter, {0, kLineHeight, width, kLineHeight}, frame.sounds, QColor(140, 220, 255), 12);
    painter.drawImage(0, kCaptionHeight, frame.picture);
    if (frame.pointer) {
        painter.setPen(QPen(Qt::red, 3));
        // The pointer is measured within the picture, which lies below the caption, so it moves
        // down by as much.
        painter.drawEllipse(*frame.pointer + QPointF(0, kCaptionHeight), kPointerRadius, kPointerRadius);
    }
}

void save(const QImage& image, const QString& path) {
    // QImage::save() does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path)) throw Failure("cannot write " + path.toStdString());
}

}  // namespace

void Film::add(Frame frame) {
    // A sound or a touch keeps a frame even if its picture is unchanged. Other frames are compared
    // with the last one kept.
    const bool silent = frame.sounds.isEmpty() && !frame.pointer;
    if (silent && !frames.empty() && frames.back().picture == frame.picture) return;
    frames.push_back(std::move(frame));
}

QImage Film::sheet(std::span<const Frame> frames, int columns, double scale) {
    const int count = static_cast<int>(frames.size());
    // Needs at least one frame, and the first one's size sets the cell for all.
    const QSize cell = frames.front().picture.size() + QSize(kGap, kCaptionHeight + kGap);
    // The rows are rounded up: 30 frames in 7 columns give 36 / 7, which is 5 rows.
    const QSize size(std::min(count, columns) * cell.width(),
                     (count + columns - 1) / columns * cell.height());
    QImage image((size + QSize(kGap, kGap)) * scale, QImage::Format_RGB32);
    image.fill(QColor(32, 32, 36));

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count; ++i) {
        // Replaces the transform of the cell before, or the translations would add up.
        painter.setTransform(QTransform::fromScale(scale, scale));
        painter.translate(kGap + i % columns * cell.width(), kGap + i / columns * cell.height());
        drawFrame(painter, frames[static_cast<std::size_t>(i)]);
    }
    return image;
}

void Film::write(const QString& base) const {
    if (frames.empty()) return;
    // Frames are about twice as tall as wide, so this many columns make the sheet square.
    const int columns = std::max(kPageColumns, static_cast<int>(std::ceil(std::sqrt(2.0 * frames.size()))));
    // 200 frames give 20 columns and 5120 pixels, so the scale is 4000 / 5120, about 0.78.
    save(sheet(frames, columns, std::min(1.0, kMaxSheetWidth / (columns * kFrameWidth))), base + ".png");

    // Pages of an earlier, longer film would pass for this one's.
    const auto pageFile = [&](std::size_t page) { return QString("%1/%2.png").arg(base).arg(page + 1); };
    // Counts up from 1.png until a removal fails. This comes before the return below, so a short
    // film clears old pages too.
    for (std::size_t page = 0; QFile::remove(pageFile(page));) ++page;
    if (frames.size() <= kPageFrames) return;
    for (std::size_t first = 0; first < frames.size(); first += kPageFrames) {
        // The last page takes what is left: 60 frames make pages of 28, 28 and 4.
        const auto page = std::span(frames).subspan(first, std::min(kPageFrames, frames.size() - first));
        save(sheet(page, kPageColumns, 1), pageFile(first / kPageFrames));
    }
}

}  // namespace playtest
