#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace platform {

/// Art as pixels, in small square tiles. Our art is mostly flat colour or nothing at all, so most tiles share
/// their pixels with others, and are skipped or filled rather than blended.
class Raster {
public:
    /// `paint` draws within `box` of a clear canvas.
    Raster(const QRect& box, const std::function<void(const Canvas&)>& paint);

    std::size_t bytes() const;
    /// Whether it is opaque all over `area`, when moved by `offset`.
    bool covers(const QRect& area, QPoint offset) const;
    void draw(const Canvas& canvas, QPoint offset, double alpha) const;
    void resample(const Canvas& canvas, const rt::Matrix& toDevice, double alpha, bool smooth) const;

private:
    static constexpr int kTile = kPixelsAtOnce;
    /// A block repeats the next tile's first column and row, so that a sample never needs two blocks.
    static constexpr int kPitch = kTile + 1;
    static constexpr std::uint32_t kClear = 0;  ///< The block of tiles without ink.

    struct Block {
        std::array<Pixel, kPitch * kPitch> pixels{};
        Pixel spare[kPixelsAtOnce]{};  ///< Lets the end of the last row be read as a whole octet.
        bool isFlat = true;
        bool isOpaque = false;
    };
    struct Samples;
    struct Square;
    struct Mapping;

    void cut(const Canvas& painted);
    std::uint32_t tileAt(int column, int row) const { return tiles_[row * columns_ + column]; }
    /// The block of all tiles that these pixels of the device are sampled from, if that is one flat colour.
    const Block* flatUnder(const QRect& area, const Mapping& mapping) const;
    /// For a tile's worth of the device, from that corner.
    Samples sample(const Mapping& mapping, int left, int top) const;

    QPoint corner_;
    int columns_;
    int rows_;
    std::vector<std::uint32_t> tiles_;  ///< Indexes of blocks, row by row.
    std::vector<Block> blocks_;
};

}  // namespace platform
