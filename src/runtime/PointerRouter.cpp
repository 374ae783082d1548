/*
 * Finds the object under the pointer, builds the chain from it up to its topmost ancestor, and
 * sends events along that chain. Each move, press or release first updates the hover state, so
 * roll-outs and roll-overs come before the press or release itself. Chains hold strong references
 * during dispatch, while the state kept between events is weak and keeps no object alive.
 */
#include "runtime/PointerRouter.h"

#include <algorithm>

#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"

namespace rt {

Point PointerEvent::local() const {
    return target ? target->globalToLocal(stage) : stage;
}

DisplayObject& PointerRouter::targetAt(Point position) const {
    DisplayObject& root = root_;
    DisplayObject* target = root.pick(position);
    // Falling back to the root means a chain is never empty, which the calls to `front()` rely on.
    return target ? *target : root;
}

Ref<TextField> PointerRouter::focus() const {
    // The keyboard follows the last press: pressing elsewhere ends the focus, and so does the
    // field being hidden, removed or made read-only. A release does not.
    auto field = std::dynamic_pointer_cast<TextField>(pressTarget_.lock());
    return field && field->editable() && field->isOnStage() && field->isShown() ? field : nullptr;
}

void PointerRouter::move(Point position) {
    hover(position);
}

void PointerRouter::press(Point position) {
    const Chain chain = hover(position);
    down_ = true;
    pressTarget_ = chain.front();
    bubble(chain, &DisplayObject::pressed);
}

void PointerRouter::release(Point position) {
    const Chain chain = hover(position);
    // Decided before the `released` handlers run, as they may change the state. A click needs the
    // press and the release on the same innermost object, with no `leave` between them.
    const bool isClick = std::exchange(down_, false) && pressTarget_.lock() == chain.front();
    bubble(chain, &DisplayObject::released);
    if (isClick) bubble(chain, &DisplayObject::clicked);
}

void PointerRouter::leave() {
    down_ = false;
    setHovered({});
}

PointerRouter::Chain PointerRouter::hover(Point position) {
    position_ = position;
    Chain chain;
    for (DisplayObject* object = &targetAt(position); object; object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
    setHovered(chain);
    return chain;
}

void PointerRouter::setHovered(const Chain& chain) {
    Chain before;
    for (const auto& weak : hovered_) {
        if (auto object = weak.lock()) before.push_back(std::move(object));
    }
    // Stored before any handler runs, so a handler that feeds in another pointer event compares
    // against the new chain.
    hovered_.assign(chain.begin(), chain.end());

    for (const auto& object : before) {
        // Only the difference is told: going from button, panel, root to icon, panel, root rolls
        // out the button and rolls over the icon. Roll-outs go innermost first, roll-overs
        // outermost first.
        if (std::ranges::count(chain, object) == 0) object->rolledOut.notify({object, position_});
    }
    for (auto object = chain.rbegin(); object != chain.rend(); ++object) {
        if (std::ranges::count(before, *object) == 0) (*object)->rolledOver.notify({*object, position_});
    }
}

void PointerRouter::bubble(const Chain& chain, PointerSignal DisplayObject::*signal) const {
    const PointerEvent event{chain.front(), position_};
    for (const auto& object : chain) ((*object).*signal).notify(event);
}

}  // namespace rt
