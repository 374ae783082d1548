/*
 * Keeps an ordered list of children and the matching parent pointer in each child, and answers
 * drawing, bounds, hit and pointer queries by combining the children's answers. Insertion and
 * removal both detach a child through unlink, and stage signals go out after the links have
 * changed, so handlers see the new tree. Drawing walks the list from back to front, picking from
 * front to back.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace rt {

Container::~Container() {
    // Children may be held elsewhere and outlive the container, so their plain parent pointers are
    // cleared before the list goes.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("a null child cannot be added");
    // The test climbs from this container through its parents, so adding an ancestor is refused
    // too; a cycle would make the recursive walks endless.
    if (isWithin(*child)) throw std::invalid_argument("an object cannot be added to itself");

    // Read before unlinking, because the answer depends on the old parent. A move between two
    // parents on stage then announces nothing.
    const bool wasOnStage = child->isOnStage();
    if (child->parent_) child->parent_->unlink(*child);
    // Clamped after the unlink, so within one parent the index counts the remaining children: with
    // A, B, C, putting A at 3 leaves two, clamps to 2 and gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    if (isOnStage() != wasOnStage) child->announceStage(!wasOnStage);
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    // The list may hold the last reference, and the child is still needed for the announcement
    // after the unlink.
    const auto keptAlive = child.shared_from_this();
    unlink(child);
    if (isOnStage()) child.announceStage(false);
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

// The child must be in this list, which both callers establish through its parent pointer;
// childIndex would give -1 otherwise.
void Container::unlink(DisplayObject& child) {
    child.parent_ = nullptr;
    children_.erase(children_.begin() + childIndex(child));
}

int Container::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ref<DisplayObject> Container::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

void Container::recordContent(Recorder& recorder, const Matrix& matrix) const {
    for (const auto& child : children_) child->record(recorder, matrix);
}

Rect Container::boundsThrough(const Matrix& matrix) const {
    Rect bounds;
    for (const auto& child : children_) {
        const Matrix own = matrix * child->matrix();
        const Rect whole = child->boundsThrough(own);
        // A child's crop is applied here by its parent; an object's own boundsThrough leaves its
        // own crop out.
        bounds = bounds.united(child->crop_ ? whole.intersected(own.map(child->crop_->rect)) : whole);
    }
    return bounds;
}

bool Container::covers(Point local) const {
    return std::ranges::any_of(children_, [&](const auto& child) {
        const auto inChild = child->reach(local);
        return inChild && child->covers(*inChild);
    });
}

DisplayObject* Container::pick(Point local) {
    if (!pointerChildren_) return DisplayObject::pick(local);

    for (const auto& child : children_ | std::views::reverse) {
        const auto inChild = child->reach(local);
        if (!inChild) continue;
        // A disabled container is still searched, since enabled objects may lie inside it. A
        // disabled leaf can only stand for this container, or let the pointer through to what lies
        // behind when this one is disabled too.
        const bool isOwnArt = !child->pointerEnabled() && !dynamic_cast<const Container*>(child.get());
        if (isOwnArt) {
            if (pointerEnabled() && child->covers(*inChild)) return this;
        } else if (DisplayObject* target = child->pick(*inChild)) {
            return target;
        }
    }
    return nullptr;
}

void Container::announceStage(bool added) {
    DisplayObject::announceStage(added);
    // The loop runs over a copy, because a handler may add or remove children; the references in
    // the copy keep them alive meanwhile.
    for (const auto& child : std::vector(children_)) child->announceStage(added);
}

}  // namespace rt
