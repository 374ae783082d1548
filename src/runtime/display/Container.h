#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A display object with children, back to front, and no timeline.
class Container : public DisplayObject {
public:
    Container() { setPointerEnabled(true); }
    ~Container() override;

    /// Puts the child on top, taking it from the parent it had. Adding a child again raises it.
    void addChild(Ref<DisplayObject> child);
    /// The index is clamped.
    void addChildAt(Ref<DisplayObject> child, int index);
    /// Builds an object and puts it on top.
    template <class T, class... Args>
    Ref<T> addNew(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Does nothing when it is not a child. A removed child stays usable.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    const Ref<DisplayObject>& childAt(int index) const {
        return children_.at(static_cast<std::size_t>(index));
    }
    /// -1 when it is not a child.
    int childIndex(const DisplayObject& child) const;
    /// Among the present children; null when there is none.
    Ref<DisplayObject> childByName(std::string_view name) const;

    /// The children switch: when off, a pointer on anything inside counts as a pointer on this container.
    bool pointerChildren() const { return pointerChildren_; }
    void setPointerChildren(bool enabled) { pointerChildren_ = enabled; }

    void recordContent(Recorder& recorder, const Matrix& matrix) const override;

protected:
    Rect boundsThrough(const Matrix& matrix) const override;
    bool covers(Point local) const override;
    DisplayObject* pick(Point local) override;
    void announceStage(bool added) override;

private:
    void unlink(DisplayObject& child);

    std::vector<Ref<DisplayObject>> children_;
    bool pointerChildren_ = true;
};

}  // namespace rt
