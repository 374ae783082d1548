#include "platform/graphics/RasterCache.h"

namespace platform {

RasterCache::Raster RasterCache::get(const Key& key, const std::shared_ptr<const void>& source,
                                     const std::function<Raster()>& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->raster;
    }

    Raster raster = make();
    usedBytes_ += raster.image.sizeInBytes();
    while (usedBytes_ > budgetBytes_ && !entries_.empty()) {
        usedBytes_ -= entries_.back().raster.image.sizeInBytes();
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front({key, source, raster});
    index_[key] = entries_.begin();
    return raster;
}

}  // namespace platform
