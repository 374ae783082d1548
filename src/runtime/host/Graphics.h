#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class Picture;

/// Vector art or laid-out text in the host's own form. Immutable.
class Drawing {
public:
    virtual ~Drawing() = default;

    /// Encloses all ink.
    virtual Rect bounds() const = 0;
    virtual bool contains(Point point) const = 0;
};
using DrawingPtr = std::shared_ptr<const Drawing>;

enum class FontWeight { Regular, Bold, Black };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 28;
    std::uint32_t color = 0x4a3238;
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    double leading = 1.35;  ///< Line height, in sizes.
    double spacing = 0;     ///< Extra room after each character.
    std::uint32_t outlineColor = 0xffffff;
    double outlineWidth = 0;  ///< How far the outline reaches beyond the letters.

    auto operator<=>(const TextStyle&) const = default;
};

/// Text set in a box from (0, 0) to (width, height) that is as wide as its widest line.
struct TextLayout {
    DrawingPtr drawing;
    double width = 0;
    double height = 0;
    int lineCount = 0;
    bool lacksGlyph = false;  ///< The game's font lacks one of the characters.
};

enum class ImageFormat { Png, Jpeg };

class Graphics {
public:
    virtual ~Graphics() = default;

    /// `svg` is what goes inside the root of an SVG Tiny 1.2 document. Null when it is not valid.
    virtual DrawingPtr loadSvg(const std::string& svg) = 0;
    /// Breaks lines at LF, CR or CR LF and, when `wrapWidth` is above 0, at that width. Cheap to repeat.
    virtual TextLayout layoutText(const std::string& text, const TextStyle& style, double wrapWidth) = 0;
    /// 0xAARRGGBB, not premultiplied, row by row.
    virtual std::vector<std::uint32_t> rasterize(const Picture& picture) = 0;
    /// The bytes of an image file. A higher `quality` (0 to 100) gives a finer JPEG, or a PNG that is packed
    /// faster and less.
    virtual std::string encode(const Picture& picture, ImageFormat format,
                               std::optional<int> quality = {}) = 0;
    /// Null when the bytes are no image.
    virtual std::shared_ptr<const Picture> decode(const std::string& bytes) = 0;
};

}  // namespace rt
