/*
 * Collects ops in one flat list, where a group is a header op followed by its content and then its
 * mask. Opening a group reserves the header and narrows the view to the crop, the content appends
 * itself, and closing fills in the header, merges it into a lone child or drops the whole group.
 * Groups nest, so each opening must be closed before the one around it.
 */
#include "runtime/draw/Recorder.h"

#include <algorithm>

#include "runtime/draw/Picture.h"
#include "runtime/host/Graphics.h"

namespace rt {

void Recorder::addDrawing(std::shared_ptr<const Drawing> drawing, const Matrix& matrix) {
    // Taken before the drawing is moved into the op.
    const Rect bounds = matrix.map(drawing->bounds());
    add({.kind = DrawOp::Kind::Drawing, .matrix = matrix, .bounds = bounds, .drawing = std::move(drawing)});
}

void Recorder::addPicture(std::shared_ptr<const Picture> picture, const Matrix& matrix, bool smooth) {
    const Rect bounds = matrix.map(picture->rect());
    add({.kind = DrawOp::Kind::Picture,
         .matrix = matrix,
         .bounds = bounds,
         .picture = std::move(picture),
         .smooth = smooth});
}

void Recorder::addArea(const Rect& area, const Matrix& matrix) {
    if (!measuring()) return;
    add({.kind = DrawOp::Kind::Area, .matrix = matrix, .bounds = matrix.map(area), .crop = Crop{area}});
}

void Recorder::add(DrawOp op) {
    if (op.bounds.empty() || op.matrix.magnitude() == 0 || (view_ && !view_->intersects(op.bounds))) return;
    ops_.push_back(std::move(op));
}

void Recorder::masked(const std::function<void()>& content, const std::function<void()>& mask) {
    const Opening opening = open({});
    content();
    const std::size_t maskStart = ops_.size();
    mask();
    // A mask that recorded nothing shows nothing, so the content goes too.
    if (ops_.size() == maskStart) {
        ops_.resize(opening.index);
    } else {
        close(opening, {}, maskStart);
    }
}

Rect Recorder::boundsSince(std::size_t start) const {
    return boundsOf(std::span(ops_).subspan(start));
}

Recorder::Opening Recorder::open(const Look& look) {
    const Opening opening{ops_.size(), view_};
    ops_.emplace_back();
    if (look.crop) view_ = look.cropMatrix.map(look.crop->rect);
    return opening;
}

void Recorder::close(const Opening& opening, const Look& look, std::size_t maskStart) {
    // The outer view comes back first, because the finished group is culled against what surrounds
    // it.
    view_ = opening.outerView;
    const std::size_t first = opening.index + 1;
    // The mask adds nothing to the bounds. With the header at 4, content at 5 to 7 and a mask at 8
    // and 9, this spans 3 ops, and the header gets length 5 and mask length 2.
    Rect bounds = boundsOf(std::span(ops_).subspan(first, maskStart - first));
    if (look.crop) bounds = bounds.intersected(look.cropMatrix.map(look.crop->rect));
    if (bounds.empty() || (view_ && !view_->intersects(bounds))) return ops_.resize(opening.index);

    const double alpha = std::clamp(look.alpha, 0.0, 1.0);
    // True when the first op and all it contains reach the end of the list. Mask ops come after
    // the content, so a masked group is not merged.
    const bool wrapsOne = first + 1 + ops_[first].length == ops_.size();
    if (wrapsOne && !look.crop && (look.color.isIdentity() || ops_[first].color.isIdentity())) {
        // Nested alphas multiply: 0.5 around 0.5 leaves 0.25.
        ops_[first].alpha *= alpha;
        if (!look.color.isIdentity()) ops_[first].color = look.color;
        // Lengths count ops rather than name positions, so they survive the shift by one.
        ops_.erase(ops_.begin() + static_cast<std::ptrdiff_t>(opening.index));
        return;
    }
    ops_[opening.index] = {.matrix = look.crop ? look.cropMatrix : Matrix{},
                           .bounds = bounds,
                           .alpha = alpha,
                           .color = look.color,
                           .crop = look.crop,
                           .length = static_cast<int>(ops_.size() - first),
                           .maskLength = static_cast<int>(ops_.size() - maskStart)};
}

}  // namespace rt
