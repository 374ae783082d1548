#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "platform/graphics/Raster.h"

namespace platform {

using RasterPtr = std::shared_ptr<const Raster>;

/// Drawings and pictures as pixels, within a budget of bytes; what has been unused longest goes first.
class RasterCache {
public:
    struct Key {
        /// A drawing or a picture. It is kept alive, so that its address stays its own.
        std::shared_ptr<const void> source;
        double scaleX, scaleY;
        double shiftX = 0, shiftY = 0;  ///< Fractions of a pixel.
        /// Left, top, right and bottom of the part that is kept of something huge.
        std::optional<std::array<int, 4>> window = {};

        auto operator<=>(const Key&) const = default;
    };

    explicit RasterCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    RasterPtr get(const Key& key, const std::function<Raster()>& make);

private:
    using Entry = std::pair<Key, RasterPtr>;

    std::size_t budgetBytes_;
    std::size_t usedBytes_ = 0;
    std::list<Entry> entries_;  ///< Latest use first.
    std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace platform
