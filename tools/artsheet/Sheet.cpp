/*
 * Lays cells out as a captioned grid on one image. The column count and scale are settled first
 * and written back into the options, because cell size, row count and sheet size all follow from
 * them. Each cell then gets its background, art, area outlines and caption, in that order.
 */
#include "artsheet/Sheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/graphics/Compositor.h"
#include "platform/graphics/QtDrawing.h"

namespace artsheet {

namespace {

constexpr int kGap = 6;
constexpr int kCaptionHeight = 32;
constexpr QSizeF kScreenful(1900, 1300);

/// Picks the columns that let the cells be largest.
void chooseGrid(int count, SheetOptions& options) {
    double best = 0;
    const int wanted = options.columns;
    // A column count set by the caller is the only one tried. Otherwise, twelve cells of a 640 x
    // 960 view get 6 columns at scale 0.485, as 5 or 7 allow only 0.41.
    for (int columns = wanted ? wanted : 1; columns <= (wanted ? wanted : count); ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double scale =
            std::min((kScreenful.width() / columns - kGap) / options.view.width,
                     (kScreenful.height() / rows - kGap - kCaptionHeight) / options.view.height);
        if (scale > best) std::tie(best, options.columns) = std::tuple(scale, columns);
    }
    // With no cells the loop may never run, and drawSheet divides by this count.
    options.columns = std::max(options.columns, 1);
    // The floor of 0.1 can make a crowded sheet outgrow the screenful.
    if (options.scale <= 0) options.scale = std::clamp(best, 0.1, 1.0);
}

void outline(QPainter& painter, const Area& area, const rt::Matrix& toSheet) {
    const QRectF box = platform::toQt(toSheet.map(area.box));
    painter.setPen(QPen(area.name.starts_with("swipe") ? Qt::blue : Qt::red, 2));
    painter.drawRect(box);
    // Swipe labels sit above their box and others inside it, so areas sharing a corner stay
    // readable.
    painter.drawText(box.topLeft() + QPointF(3, area.name.starts_with("swipe") ? -3 : 13),
                     QString::fromStdString(area.name));
}

}  // namespace

QImage drawSheet(const std::vector<Cell>& cells, SheetOptions options) {
    const int count = static_cast<int>(cells.size());
    chooseGrid(count, options);
    const QSize cellSize = (platform::toQt(options.view).size() * options.scale).toSize();
    const QSize pitch = cellSize + QSize(kGap, kGap + kCaptionHeight);
    const int rows = (count + options.columns - 1) / options.columns;

    QImage sheet(pitch.width() * options.columns + kGap, pitch.height() * rows + kGap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    const platform::Canvas canvas(sheet);
    QPainter painter(&sheet);
    QFont font("M PLUS 1");
    font.setPixelSize(12);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QRect box(
            {kGap + i % options.columns * pitch.width(), kGap + i / options.columns * pitch.height()},
            cellSize);
        // Sends the view's top left corner to the box's: view.x * scale cancels out, leaving
        // box.x.
        const rt::Matrix toSheet{options.scale,
                                 0,
                                 0,
                                 options.scale,
                                 box.x() - options.view.x * options.scale,
                                 box.y() - options.view.y * options.scale};
        // Keeps outlines and labels out of neighbouring cells; the caption lies outside the box,
        // so clipping ends before it.
        painter.setClipRect(box);
        painter.fillRect(box, options.background);
        platform::Compositor(cells[i].art, toSheet).draw(canvas.part(box));
        for (const Area& area : cells[i].areas) outline(painter, area, toSheet);
        painter.setClipping(false);
        painter.setPen(Qt::black);
        painter.drawText(QRect(box.bottomLeft(), QSize(box.width(), kCaptionHeight + kGap)),
                         Qt::TextWrapAnywhere, QString::fromStdString(cells[i].caption));
    }
    return sheet;
}

}  // namespace artsheet
