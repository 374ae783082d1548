/*
 * Cuts, scales and recolours pictures and turns them into Base64 text. The geometry methods work
 * out a size, a matrix and a background, and leave the drawing to the runtime. The colour methods
 * go through recolor(), which builds a new picture from changed pixels and keeps their alphas. For
 * text output an object is first captured as a picture, then encoded as PNG or JPEG.
 */
#include "corvale/utility/BitmapUtil.h"

#include "corvale/utility/Base64.h"
#include "corvale/utility/Color.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/host/Graphics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace corvale {
namespace {

// Pixels are 0xAARRGGBB, with the alpha in the top byte.
constexpr std::uint32_t ALPHA_MASK = 0xFF000000;
constexpr std::uint32_t CLEAR_WHITE = 0x00FFFFFF;
constexpr double FULL_CHANNEL = 255;

rt::Matrix clipMatrix(double clipX, double clipY, double scale) {
    return rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-clipX, -clipY);
}

std::uint32_t background(bool transparent, std::uint32_t fillColor) {
    // An opaque picture gets full alpha whatever the caller passed: 0x00FF0000 becomes 0xFFFF0000.
    // A transparent one keeps the alpha within `fillColor`.
    return transparent ? fillColor : fillColor | ALPHA_MASK;
}

/// `change` maps the channels of a pixel to its new 0xRRGGBB.
template <class Change>
rt::PicturePtr recolor(const rt::Picture& source, Change change) {
    // Works on a copy, so the source picture stays unchanged.
    std::vector<std::uint32_t> pixels = source.pixels();
    for (std::uint32_t& pixel : pixels) {
        // Fully clear pixels are passed over and keep their hidden colour.
        if (const std::uint32_t alpha = pixel & ALPHA_MASK) {
            // The mask stops a top byte in the new colour, such as one in the caller's `hex`, from
            // altering the pixel's alpha.
            pixel = alpha | (change(Color::HexToRGB(pixel)) & ~ALPHA_MASK);
        }
    }
    return std::make_shared<rt::Picture>(source.width(), source.height(), std::move(pixels));
}

/// `blend` combines a channel of each pixel with the same channel of `hex`.
rt::PicturePtr blendWith(const rt::Picture& source, std::uint32_t hex, double (*blend)(double, double)) {
    // The cast cuts off fractions, so a blend must stay within 0 to 255 by itself.
    const auto channel = [blend](double p, double k) { return static_cast<std::uint32_t>(blend(p, k)); };
    return recolor(source, [&, k = Color::HexToRGB(hex)](Color::RGB p) {
        return Color::RGBToHex(channel(p.r, k.r), channel(p.g, k.g), channel(p.b, k.b));
    });
}

rt::ImageFormat formatNamed(std::string_view encode) {
    std::string name(encode);
    // Case is ignored, so "PNG" works too. The parameter is unsigned because std::tolower() is
    // undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "png") {
        return rt::ImageFormat::Png;
    }
    if (name == "jpg" || name == "jpeg") {
        return rt::ImageFormat::Jpeg;
    }
    throw std::invalid_argument("未対応のエンコード形式: " + std::string(encode));
}

}  // namespace

rt::PicturePtr BitmapUtil::getBitmapData(std::string_view symbolName) {
    return rt::player().library().picture(symbolName);
}

rt::PicturePtr BitmapUtil::clip(rt::PicturePtr bitmap, double clipX, double clipY, double width,
                                double height, double scale, bool transparent, std::uint32_t fillColor) {
    // Width and height are given before scaling, and fractions are cut off: 33 at scale 0.5 gives
    // 16 pixels.
    return rt::Picture::redrawn(std::move(bitmap), static_cast<int>(width * scale),
                                static_cast<int>(height * scale), clipMatrix(clipX, clipY, scale),
                                background(transparent, fillColor), false);
}

rt::PicturePtr BitmapUtil::clipToBitmapData(const rt::DisplayObject& object, double clipX, double clipY,
                                            double width, double height, double scale, bool transparent,
                                            std::uint32_t fillColor) {
    // Width and height are tested separately, so one can be WHOLE while the other is given. The
    // object's own size is scaled like a given one.
    return rt::capture(object, static_cast<int>((width == WHOLE ? object.width() : width) * scale),
                       static_cast<int>((height == WHOLE ? object.height() : height) * scale),
                       clipMatrix(clipX, clipY, scale), background(transparent, fillColor));
}

rt::PicturePtr BitmapUtil::resize(rt::PicturePtr bitmap, double scaleW, double scaleH) {
    // Both sizes are read before `bitmap` is moved from below. Rounding up keeps a partly covered
    // last column or row: 5 pixels at 0.5 give 3.
    const auto width = static_cast<int>(std::ceil(bitmap->width() * scaleW));
    const auto height = static_cast<int>(std::ceil(bitmap->height() * scaleH));
    return rt::Picture::redrawn(std::move(bitmap), width, height, rt::Matrix::scaling(scaleW, scaleH),
                                CLEAR_WHITE);
}

rt::PicturePtr BitmapUtil::multiply(const rt::PicturePtr& bitmap, std::uint32_t hex) {
    // Darkens or leaves alone: 255 in `hex` keeps the channel, 0 makes it 0, and 200 with 128
    // gives 100.
    return blendWith(*bitmap, hex, [](double p, double k) { return p * (k / FULL_CHANNEL); });
}

rt::PicturePtr BitmapUtil::screen(const rt::PicturePtr& bitmap, std::uint32_t hex) {
    // Lightens or leaves alone: 0 in `hex` keeps the channel, and 200 with 128 gives 227. The
    // subtracted product holds the sum to 255 at most.
    return blendWith(*bitmap, hex, [](double p, double k) { return p + k - p * k / FULL_CHANNEL; });
}

rt::PicturePtr BitmapUtil::monochrome(const rt::PicturePtr& bitmap) {
    return recolor(*bitmap, [](Color::RGB p) {
        // The plain average, with no weighting by channel: 200, 100 and 30 give 110.
        const std::uint32_t grey = (p.r + p.g + p.b) / 3;
        return Color::RGBToHex(grey, grey, grey);
    });
}

rt::PicturePtr BitmapUtil::silhouette(const rt::PicturePtr& bitmap, std::uint32_t hex) {
    // The pixel's own colour is ignored, but its alpha stays, so soft edges remain soft.
    return recolor(*bitmap, [hex](Color::RGB) { return hex; });
}

std::string BitmapUtil::makeBase64(const rt::PicturePtr& bitmap, std::string_view encode) {
    // An unknown format name throws std::invalid_argument before anything is encoded.
    return Base64::encode(rt::host().graphics.encode(*bitmap, formatNamed(encode)));
}

std::string BitmapUtil::makeBase64FromObject(const rt::DisplayObject& object, std::string_view encode) {
    // Captures with the default clip arguments, then follows the same path as a picture.
    return makeBase64(clipToBitmapData(object), encode);
}

}  // namespace corvale
