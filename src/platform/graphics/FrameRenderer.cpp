#include "platform/graphics/FrameRenderer.h"

#include <QPainter>
#include <algorithm>

#include "platform/graphics/Compositor.h"
#include "platform/graphics/QtGraphics.h"

namespace platform {

namespace {

using rt::DrawOp;

/// A group's bounds follow its members, which answer for themselves.
bool looksSame(const DrawOp& a, const DrawOp& b) {
    if (a.kind != DrawOp::Kind::Group || b.kind != DrawOp::Kind::Group) return a == b;
    return std::tie(a.matrix, a.alpha, a.color, a.crop, a.length, a.maskLength) ==
           std::tie(b.matrix, b.alpha, b.color, b.crop, b.length, b.maskLength);
}

/// Calls `changed` for every op that the two lists do not have in common.
template <class Changed>
void forEachDifference(const rt::DisplayList& before, const rt::DisplayList& after, Changed changed) {
    std::size_t next = 0;
    for (const DrawOp& op : after) {
        const auto start = before.begin() + static_cast<std::ptrdiff_t>(next);
        const auto match =
            std::find_if(start, before.end(), [&](const DrawOp& old) { return looksSame(old, op); });
        if (match == before.end()) {
            changed(op);
        } else {
            std::for_each(start, match, changed);
            next = static_cast<std::size_t>(match - before.begin()) + 1;
        }
    }
    for (; next < before.size(); ++next) changed(before[next]);
}

/// Keeps the rectangles apart by joining those that overlap, so that no pixel is drawn twice.
void addDamage(std::vector<QRect>& damage, QRect area) {
    if (area.isEmpty()) return;
    for (auto other = damage.begin(); other != damage.end();) {
        if (other->intersects(area)) {
            area |= *other;
            damage.erase(other);
            other = damage.begin();
        } else {
            ++other;
        }
    }
    damage.push_back(area);
}

rt::Matrix fitting(const rt::Rect& view, QSize size) {
    return rt::Matrix::scaling(size.width() / view.width, size.height() / view.height) *
           rt::Matrix::translation(-view.x, -view.y);
}

}  // namespace

QRegion FrameRenderer::render(rt::DisplayList list, const rt::Rect& view, QSize size) {
    if (size.isEmpty() || view.empty()) return {};
    const rt::Matrix toDevice = fitting(view, size);
    std::vector<QRect> damage;
    if (image_.size() != size || view_ != view) {
        image_ = QImage(size, QImage::Format_RGB32);
        view_ = view;
        damage.push_back(image_.rect());
    } else {
        forEachDifference(shown_, list, [&](const DrawOp& op) {
            addDamage(damage, pixelsUnder(toDevice.map(op.bounds)) & image_.rect());
        });
    }
    shown_ = std::move(list);
    if (damage.empty()) return {};

    QRegion changed;
    QPainter painter(&image_);
    for (const QRect& area : damage) {
        painter.setClipRect(area);
        painter.fillRect(area, Qt::black);
        graphics_.compositor().draw(painter, shown_, toDevice, area);
        changed += area;
    }
    return changed;
}

void drawFromVectors(QImage& image, const rt::DisplayList& list, const rt::Rect& view) {
    image.fill(Qt::black);
    QPainter painter(&image);
    Compositor().draw(painter, list, fitting(view, image.size()), image.rect(), Compositor::Source::Vectors);
}

}  // namespace platform
