#pragma once

#include <array>
#include <functional>
#include <optional>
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
    /// The same, when resampled through `toDevice`: every pixel that a sample in `area` reads is opaque.
    bool covers(const QRect& area, const rt::Matrix& toDevice) const;
    void draw(const Canvas& canvas, QPoint offset, double alpha) const;
    void resample(const Canvas& canvas, const rt::Matrix& toDevice, double alpha, bool smooth) const;

private:
    static constexpr int kTile = kPixelsAtOnce;
    /// A block repeats the next tile's first column and row, so that a sample never needs two blocks.
    static constexpr int kPitch = kTile + 1;

    /// The spare pixels let the end of the last row be read eight at a time.
    using Block = std::array<Pixel, kPitch * kPitch + kPixelsAtOnce>;
    static constexpr std::uint32_t kBlockPixels = sizeof(Block) / sizeof(Pixel);
    /// By default a tile without ink.
    struct Tile {
        std::uint32_t isMixed : 1 = false;  ///< Not one flat colour.
        std::uint32_t isOpaque : 1 = false;
        std::uint32_t block : 30 = 0;
    };
    /// Where `block` lies in a tile's bits, for reading many tiles at once.
    static constexpr int kBlockShift = 2;
    struct Samples;
    struct Square;
    struct Mapping;
    struct Places;
    /// The tiles that samples for some pixels of the device start in.
    struct Reach {
        int firstColumn, lastColumn, firstRow, lastRow;
        bool overhangs;  ///< Some fall outside.
    };

    void cut(const Canvas& painted);
    Tile tileAt(int column, int row) const { return tiles_[row * columns_ + column]; }
    /// Waiting for memory is what drawing would otherwise spend most time on.
    void prefetch(Tile tile) const;
    /// How far the places of the pixels in an area lie from those of its first, at least and at most.
    struct Extent {
        std::int64_t lowU, highU, lowV, highV;
    };
    static Extent extentOf(const Mapping& mapping, int width, int height);
    /// For the area of that extent from that corner; none when all samples fall outside.
    std::optional<Reach> reachOf(const Mapping& mapping, int left, int top, const Extent& extent) const;
    /// The colour that those pixels of the device come to, if it is only one. Prefetches for sampling if not.
    std::optional<Pixel> flatUnder(const Reach& reach) const;
    /// For a tile's worth of the device, from that corner.
    Samples sample(const Mapping& mapping, int left, int top, const Reach& reach) const;
    /// When it stands upright, and a tile of the device reads at most two columns of tiles.
    Samples sampleUpright(const Mapping& mapping, int left, int top, const Reach& reach) const;
    /// When a tile of the device reads at most 4 × 4 tiles, of a raster as large.
    Samples sampleNear(const Mapping& mapping, int left, int top, const Reach& reach) const;
    Samples sampleFar(const Mapping& mapping, int left, int top) const;

    QPoint corner_;
    int columns_;
    int rows_;
    std::vector<Tile> tiles_;  ///< Row by row.
    std::vector<Block> blocks_;
};

}  // namespace platform
