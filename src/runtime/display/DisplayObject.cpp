/*
 * Holds the placement, visibility, mask and stage state of one node and turns them into matrices,
 * recorded drawing and hit answers. A parent calls record to draw a node and reach to bring a
 * point into its coordinates; both respect visibility, mask and crop. The default bounds and hits
 * come from recording the content for measuring and querying that list, so a subclass has to
 * supply only recordContent. The transform and colour setters mark their property, and applyPose
 * skips what is marked.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/art/Pose.h"
#include "runtime/display/Container.h"
#include "runtime/draw/Recorder.h"

namespace rt {

namespace {

DisplayList measure(const DisplayObject& object, const Matrix& matrix) {
    Recorder recorder(Recorder::Purpose::Measure);
    object.recordContent(recorder, matrix);
    return recorder.take();
}

}  // namespace

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool DisplayObject::isOnStage() const {
    return isRoot_ || (parent_ && parent_->isOnStage());
}

bool DisplayObject::isShown() const {
    return visible_ && keyedIn_ && (!parent_ || parent_->isShown());
}

void DisplayObject::setX(double x) {
    transform_.x = x;
    setByCode_.set(X);
}

void DisplayObject::setY(double y) {
    transform_.y = y;
    setByCode_.set(Y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    transform_.scaleX = scale;
    setByCode_.set(ScaleX);
}

void DisplayObject::setScaleY(double scale) {
    transform_.scaleY = scale;
    setByCode_.set(ScaleY);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    transform_.rotation = degrees;
    setByCode_.set(Rotation);
}

void DisplayObject::setAlpha(double alpha) {
    alpha_ = alpha;
    setByCode_.set(Alpha);
}

void DisplayObject::setColorTransform(const ColorTransform& color) {
    color_ = color;
    setByCode_.set(Color);
}

void DisplayObject::setWidth(double width) {
    // The local size excludes the object's own scale, so the quotient is the new scale: art 50
    // wide set to 100 gets a scaleX of 2. Empty art would mean dividing by zero, so its scale and
    // its mark stay as they are.
    if (const double own = localBounds().width; own > 0) setScaleX(width / own);
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0) setScaleY(height / own);
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    // The mask and the objects it masks share one token, and isDrawn reads its count: 0 means no
    // token yet, 1 means that only the mask holds it, and 2 or more means that it is in use and
    // not drawn. A user that is destroyed or takes another mask gives up its hold by itself.
    if (mask && !mask->maskUsers_) mask->maskUsers_ = std::make_shared<char>();
    maskUse_ = mask ? mask->maskUsers_ : nullptr;
    mask_ = std::move(mask);
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = globalMatrix().inverted();
    // A scale of 0 leaves no inverse, and the caller then gets a default point instead of an
    // error.
    return inverse ? inverse->map(global) : Point{};
}

bool DisplayObject::hitTestShape(Point global) const {
    const auto inverse = globalMatrix().inverted();
    return inverse && covers(inverse->map(global));
}

Rect DisplayObject::boundsThrough(const Matrix& matrix) const {
    return boundsOf(measure(*this, matrix));
}

bool DisplayObject::covers(Point local) const {
    return hits(measure(*this, {}), local);
}

DisplayObject* DisplayObject::pick(Point local) {
    return pointerEnabled_ && covers(local) ? this : nullptr;
}

void DisplayObject::announceStage(bool added) {
    (added ? addedToStage : removedFromStage).notify();
}

Matrix DisplayObject::maskMatrix() const {
    // Siblings already share a space. Without a parent on either side there is no common tree to
    // go through, so the mask's matrix is used as if the two were siblings.
    if (!parent_ || !mask_->parent_ || mask_->parent_ == parent_) return mask_->matrix();
    // Up from the mask to global coordinates, then down into this parent: with plain shifts, a
    // mask at 130 and a parent at 100 give 30.
    return parent_->globalMatrix().inverted().value_or(Matrix{}) * mask_->globalMatrix();
}

void DisplayObject::record(Recorder& recorder, const Matrix& parentMatrix) const {
    if (!isDrawn()) return;
    const Matrix own = parentMatrix * matrix();
    recorder.group({alpha_, color_, crop_, own}, [&] {
        if (!mask_) return recordContent(recorder, own);
        // The mask goes through recordContent and not record, because record stops at isDrawn,
        // which is false for an object in use as a mask.
        recorder.masked([&] { recordContent(recorder, own); },
                        [&] { mask_->recordContent(recorder, parentMatrix * maskMatrix()); });
    });
}

std::optional<Point> DisplayObject::reach(Point inParent) const {
    if (!isDrawn()) return std::nullopt;
    // The mask is tested in the parent's space, before the point is mapped. The crop below is in
    // own coordinates and has to wait for the inverse.
    if (mask_ && !hits(measure(*mask_, maskMatrix()), inParent)) return std::nullopt;
    const auto inverse = matrix().inverted();
    if (!inverse) return std::nullopt;
    const Point local = inverse->map(inParent);
    if (crop_ && !crop_->rect.contains(local)) return std::nullopt;
    return local;
}

void DisplayObject::applyPose(const art::Pose& pose) {
    if (!setByCode_[X]) transform_.x = pose.transform.x;
    if (!setByCode_[Y]) transform_.y = pose.transform.y;
    if (!setByCode_[ScaleX]) transform_.scaleX = pose.transform.scaleX;
    if (!setByCode_[ScaleY]) transform_.scaleY = pose.transform.scaleY;
    if (!setByCode_[Rotation]) transform_.rotation = pose.transform.rotation;
    if (!setByCode_[Alpha]) alpha_ = pose.alpha;
    if (!setByCode_[Color]) color_ = pose.color;
    // These have no mark, so each pose overwrites them. Writing keyedIn_ and not visible_ lets a
    // hide() from code outlast the pose.
    transform_.skew = pose.transform.skew;
    transform_.pivot = pose.transform.pivot;
    carrier_ = pose.carrier;
    crop_ = pose.crop;
    keyedIn_ = pose.shown;
}

}  // namespace rt
