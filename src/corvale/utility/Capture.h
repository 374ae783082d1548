#pragma once

#include "corvale/utility/BitmapUtil.h"
#include "runtime/Ref.h"

#include <vector>

namespace rt {
class Bitmap;
class Container;
}  // namespace rt

namespace corvale {

/// Takes an opaque picture of a display object while chosen parts of it are hidden.
class Capture {
public:
    static constexpr std::string_view VERSION = "0.1.0";

    using Objects = std::vector<rt::Ref<rt::DisplayObject>>;

    static rt::PicturePtr create(const rt::DisplayObject& target, const Objects& hideObjects = {},
                                 double clipX = 0, double clipY = 0, double width = BitmapUtil::WHOLE,
                                 double height = BitmapUtil::WHOLE);
    static rt::Ref<rt::Bitmap> createBitmap(const rt::DisplayObject& target, const Objects& hideObjects = {},
                                            double clipX = 0, double clipY = 0,
                                            double width = BitmapUtil::WHOLE,
                                            double height = BitmapUtil::WHOLE);
    /// A container whose only child is that bitmap.
    static rt::Ref<rt::Container> createSprite(const rt::DisplayObject& target,
                                               const Objects& hideObjects = {}, double clipX = 0,
                                               double clipY = 0, double width = BitmapUtil::WHOLE,
                                               double height = BitmapUtil::WHOLE);
};

}  // namespace corvale
