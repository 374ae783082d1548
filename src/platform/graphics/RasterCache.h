#pragma once

#include <QImage>
#include <QPoint>
#include <functional>
#include <list>
#include <map>
#include <memory>

namespace platform {

/// Drawings and pictures as pixels, within a budget of bytes; what has been unused longest goes first.
class RasterCache {
public:
    struct Key {
        const void* source;
        double scaleX, scaleY;
        double shiftX, shiftY;  ///< Fractions of a pixel.

        auto operator<=>(const Key&) const = default;
    };
    struct Raster {
        QImage image;
        QPoint corner;  ///< Of the image, from the source's origin.
    };

    explicit RasterCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// `source` is kept alive with its raster, so that its address stays its own.
    Raster get(const Key& key, const std::shared_ptr<const void>& source,
               const std::function<Raster()>& make);
    std::size_t usedBytes() const { return usedBytes_; }

private:
    struct Entry {
        Key key;
        std::shared_ptr<const void> source;
        Raster raster;
    };

    std::size_t budgetBytes_;
    std::size_t usedBytes_ = 0;
    std::list<Entry> entries_;  ///< Latest use first.
    std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace platform
