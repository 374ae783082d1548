#pragma once

#include "corvale/core/BaseClass.h"

#include <vector>

namespace game {

class SaveData;

/// Brings a save of an earlier version to the present keys. Each batch runs once for each save.
class Migration : public corvale::BaseClass {
public:
    explicit Migration(bool enableDebugLog = false, corvale::ILogger* logger = nullptr);

    /// Changes `data` in place; the caller flushes.
    SaveData& migrate(SaveData& data) const;

private:
    /// New batches go at the end: a save remembers only how many it has had.
    std::vector<void (*)(SaveData&)> batchList;
};

}  // namespace game
