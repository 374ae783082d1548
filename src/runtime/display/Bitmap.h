#pragma once

#include <cstdint>

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/Picture.h"

namespace rt {

/// Shows a picture with its top left corner on the origin. Its whole rectangle is hit.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(PicturePtr picture = nullptr, bool smoothing = true)
        : picture_(std::move(picture)), smoothing_(smoothing) {}

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture) { picture_ = std::move(picture); }

    void recordContent(Recorder& recorder, const Matrix& matrix) const override;

private:
    PicturePtr picture_;
    bool smoothing_;
};

/// A picture of `object` as it looks now, drawn in its own coordinates through `matrix`, over `background`
/// (0xAARRGGBB). The object itself may be hidden or off the tree.
PicturePtr capture(const DisplayObject& object, int width, int height, const Matrix& matrix = {},
                   std::uint32_t background = 0);

}  // namespace rt
