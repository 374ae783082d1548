#include "platform/graphics/RasterCache.h"

namespace platform {

RasterPtr RasterCache::get(const Key& key, const std::function<Raster()>& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }

    auto raster = std::make_shared<const Raster>(make());
    usedBytes_ += raster->bytes();
    while (usedBytes_ > budgetBytes_ && !entries_.empty()) {
        usedBytes_ -= entries_.back().second->bytes();
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(key, raster);
    index_[key] = entries_.begin();
    return raster;
}

}  // namespace platform
