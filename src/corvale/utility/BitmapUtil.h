#pragma once

#include "runtime/draw/Picture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace corvale {

/// Makes pictures from other pictures and from display objects. A `fillColor` is 0xAARRGGBB, a `hex`
/// 0xRRGGBB.
class BitmapUtil {
public:
    static constexpr std::string_view VERSION = "1.1.0";
    /// As a width or height: that of the object.
    static constexpr double WHOLE = -1;

    /// Throws rt::ArtError when the library has no such picture.
    static rt::PicturePtr getBitmapData(std::string_view symbolName);

    /// An area of the source, in the source's own coordinates, scaled and drawn over the fill colour.
    static rt::PicturePtr clip(rt::PicturePtr bitmap, double clipX, double clipY, double width, double height,
                               double scale = 1, bool transparent = false, std::uint32_t fillColor = 0);
    static rt::PicturePtr clipToBitmapData(const rt::DisplayObject& object, double clipX = 0,
                                           double clipY = 0, double width = WHOLE, double height = WHOLE,
                                           double scale = 1, bool transparent = false,
                                           std::uint32_t fillColor = 0);
    /// Smoothly; the size is rounded up.
    static rt::PicturePtr resize(rt::PicturePtr bitmap, double scaleW, double scaleH);

    /// These keep alpha, and leave fully transparent pixels alone.
    static rt::PicturePtr multiply(const rt::PicturePtr& bitmap, std::uint32_t hex);
    static rt::PicturePtr screen(const rt::PicturePtr& bitmap, std::uint32_t hex);
    static rt::PicturePtr monochrome(const rt::PicturePtr& bitmap);
    static rt::PicturePtr silhouette(const rt::PicturePtr& bitmap, std::uint32_t hex);

    /// `encode` is "png", "jpg" or "jpeg" in any case; anything else throws std::invalid_argument.
    static std::string makeBase64(const rt::PicturePtr& bitmap, std::string_view encode = "png");
    static std::string makeBase64FromObject(const rt::DisplayObject& object, std::string_view encode = "png");
};

}  // namespace corvale
