#pragma once

#include <memory>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/display/PointerEvent.h"

namespace rt {

class Container;
class DisplayObject;
class TextField;

/// Turns the one pointer's raw input, in stage coordinates, into events on display objects.
class PointerRouter {
public:
    explicit PointerRouter(Container& root) : root_(root) {}

    void move(Point position);
    void press(Point position);
    void release(Point position);
    /// The pointer left the window: everything under it gets a roll-out.
    void leave();

    Point position() const { return position_; }
    bool isDown() const { return down_; }
    /// What a press there would go to; the root when nothing else takes it.
    DisplayObject& targetAt(Point position) const;
    /// The editable field that has the keyboard, if any.
    Ref<TextField> focus() const;

private:
    using Chain = std::vector<Ref<DisplayObject>>;  ///< An object and its ancestors, innermost first.

    Chain hover(Point position);
    void setHovered(const Chain& chain);
    void bubble(const Chain& chain, PointerSignal DisplayObject::*signal) const;

    Container& root_;
    Point position_;
    bool down_ = false;
    std::vector<std::weak_ptr<DisplayObject>> hovered_;
    std::weak_ptr<DisplayObject> pressTarget_;
};

}  // namespace rt
