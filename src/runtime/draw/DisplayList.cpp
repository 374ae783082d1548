/*
 * Answers bounds and hit queries on a flat list in which a group is followed directly by its
 * members. Both walks step over the members, and hits enters a group through hitsOp, which calls
 * hits again on them.
 */
#include "runtime/draw/DisplayList.h"

#include "runtime/draw/Picture.h"
#include "runtime/host/Graphics.h"

namespace rt {

namespace {

/// `members` are the ops that a group encloses.
bool hitsOp(const DrawOp& op, std::span<const DrawOp> members, Point point) {
    const auto inverse = op.matrix.inverted();
    if (!inverse || !op.bounds.contains(point)) return false;
    const Point local = inverse->map(point);
    if (op.crop && !op.crop->rect.contains(local)) return false;

    switch (op.kind) {
        case DrawOp::Kind::Drawing: return op.drawing->contains(local);
        case DrawOp::Kind::Picture: return op.picture->rect().contains(local);
        // The crop test above has already checked the area's box.
        case DrawOp::Kind::Area: return true;
        case DrawOp::Kind::Group: break;
    }
    // An empty list is never hit, so unmasked groups must skip this test. With a length of 5 and a
    // maskLength of 2, the first 3 members are content and the last 2 the mask. Both get the
    // unmapped point, as their matrices are in list space.
    if (op.maskLength > 0 && !hits(members.last(op.maskLength), point)) return false;
    return hits(members.first(op.length - op.maskLength), point);
}

}  // namespace

Rect boundsOf(std::span<const DrawOp> ops) {
    Rect bounds;
    // A group's own bounds stand for its members: after a group of length 3 at index 0 comes index
    // 4.
    for (std::size_t i = 0; i < ops.size(); i += 1 + ops[i].length) bounds = bounds.united(ops[i].bounds);
    return bounds;
}

bool hits(std::span<const DrawOp> ops, Point point) {
    for (std::size_t i = 0; i < ops.size(); i += 1 + ops[i].length) {
        if (hitsOp(ops[i], ops.subspan(i + 1, ops[i].length), point)) return true;
    }
    return false;
}

}  // namespace rt
