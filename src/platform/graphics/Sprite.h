#pragma once

#include <optional>

#include "platform/graphics/RasterCache.h"

namespace platform {

/// A drawing or a picture as it stands on the device: the raster that shows it, and where that goes. The
/// choice depends on the op alone, never on what the cache happens to hold.
class Sprite {
public:
    Sprite(RasterCache& cache, const rt::DrawOp& leaf, const rt::Matrix& toDevice, const QRect& screen);

    /// A recorded picture that grows into place is resampled from rasters of this many octaves below its own.
    static constexpr int kGrowingOctaves = 5;

    /// The raster that the leaf needs where it stands; or, with an octave, for a recorded picture, the one
    /// that it is resampled from while it grows through that octave below where it stands, 0 being the
    /// nearest. None for a leaf of another kind.
    static std::optional<RasterCache::Key> keyAhead(const rt::DrawOp& leaf, const rt::Matrix& toDevice,
                                                    const QRect& screen, std::optional<int> octave);
    /// Makes that raster ahead of time. Returns its key.
    static std::optional<RasterCache::Key> paintAhead(RasterCache& cache, const rt::DrawOp& leaf,
                                                      const rt::Matrix& toDevice, const QRect& screen,
                                                      std::optional<int> octave);

    bool covers(const QRect& area) const {
        return offset_ ? raster_->covers(area, *offset_) : raster_->covers(area, placement_);
    }
    void draw(const Canvas& canvas, double alpha) const;

private:
    struct Choice {
        RasterCache::Key key;
        std::optional<QPoint> offset;
        rt::Matrix placement;
    };

    static Choice choose(const rt::DrawOp& leaf, const rt::Matrix& toDevice, const QRect& screen);

    RasterPtr raster_;
    std::optional<QPoint> offset_;  ///< When the raster is copied pixel for pixel.
    rt::Matrix placement_;          ///< When it is resampled.
    bool smooth_;
};

}  // namespace platform
