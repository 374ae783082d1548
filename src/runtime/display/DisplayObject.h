#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Geometry.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/draw/DisplayList.h"

namespace rt {

class Container;
class Recorder;

namespace art {
struct Pose;
}

/// A node of the display tree; build one with `rt::make`. Values are kept unclamped and read back exactly.
/// Once code has set a property, the timeline of the clip that placed the object leaves that property alone.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() { destroyed.notify(); }

    /// The instance name; empty for unnamed art.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    void removeFromParent();
    /// True for `ancestor` itself too.
    bool isWithin(const DisplayObject& ancestor) const;
    bool isOnStage() const;

    double x() const { return transform_.x; }
    double y() const { return transform_.y; }
    double scaleX() const { return transform_.scaleX; }
    double scaleY() const { return transform_.scaleY; }
    double rotation() const { return transform_.rotation; }
    double alpha() const { return alpha_; }
    const ColorTransform& colorTransform() const { return color_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setColorTransform(const ColorTransform& color);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible with all its parents, and not keyed out by the art at this frame.
    bool isShown() const;

    /// Only what lies under the mask's ink is drawn. The mask itself is neither drawn nor hit.
    void setMask(Ref<DisplayObject> mask);

    /// From own coordinates to the parent's.
    Matrix matrix() const { return carrier_ * transform_.matrix(); }
    /// From own coordinates to those of the topmost parent's parent: stage coordinates for an object on the
    /// tree.
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().map(local); }
    Point globalToLocal(Point global) const;

    /// Bounds include hidden children.
    Rect localBounds() const { return boundsThrough({}); }
    Rect globalBounds() const { return boundsThrough(globalMatrix()); }
    /// In the parent's coordinates; setting one scales the object.
    double width() const { return boundsThrough(matrix()).width; }
    double height() const { return boundsThrough(matrix()).height; }
    void setWidth(double width);
    void setHeight(double height);

    /// Whether a stage point lies in the bounding box, shown or not.
    bool hitTestBox(Point global) const { return globalBounds().contains(global); }
    /// Whether a stage point lies on the object's art, transparent or not; hidden children do not count.
    bool hitTestShape(Point global) const;

    /// The object's own input switch. Shapes, bitmaps and plain texts start with it off and count as their
    /// container's art.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }

    /// These three go to the innermost enabled object under the pointer and then bubble to its ancestors.
    PointerSignal pressed;
    PointerSignal released;
    PointerSignal clicked;
    /// The pointer entered or left the object with its children.
    PointerSignal rolledOver;
    PointerSignal rolledOut;
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// For those who refer to the object by plain pointer. It is past use by then.
    Signal<> destroyed;

    /// Records the object in its own coordinates, mapped by `matrix`, also when it is hidden itself. Its own
    /// alpha and colour transform are left out.
    virtual void recordContent(Recorder& recorder, const Matrix& matrix) const = 0;

protected:
    virtual Rect boundsThrough(const Matrix& matrix) const;
    virtual bool covers(Point local) const;
    /// The target of a pointer at `local`, if this object or one inside it takes it.
    virtual DisplayObject* pick(Point local);
    virtual void announceStage(bool added);

private:
    friend class Clip;
    friend class Container;
    friend class Player;
    friend class PointerRouter;

    enum Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Color, PropertyCount };

    bool isDrawn() const { return visible_ && keyedIn_ && maskUsers_.use_count() <= 1; }
    /// Records the object as its parent shows it.
    void record(Recorder& recorder, const Matrix& parentMatrix) const;
    /// A point of the parent in own coordinates; empty when the object is hidden, or cropped or masked
    /// there.
    std::optional<Point> reach(Point inParent) const;
    /// From the mask's coordinates to the parent's.
    Matrix maskMatrix() const;
    void applyPose(const art::Pose& pose);

    std::string name_;
    Container* parent_ = nullptr;
    Transform transform_;
    Matrix carrier_;  ///< The motion of the actor that this one is attached to in the art.
    double alpha_ = 1;
    ColorTransform color_;
    std::optional<Crop> crop_;
    std::bitset<PropertyCount> setByCode_;
    bool isRoot_ = false;
    bool visible_ = true;
    bool keyedIn_ = true;  ///< The timeline's say in whether it shows, kept apart from the code's.
    bool pointerEnabled_ = false;
    Ref<DisplayObject> mask_;
    std::shared_ptr<char> maskUsers_;  ///< Shared with every object that this one masks.
    std::shared_ptr<char> maskUse_;
};

}  // namespace rt
