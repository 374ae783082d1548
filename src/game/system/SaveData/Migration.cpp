#include "game/system/SaveData/Migration.h"

#include "game/system/SaveData/SaveData.h"
#include "game/system/SaveData/SaveKeys.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr std::string_view BATCHES_DONE = "System.MigrationNo";

/// The legacy key's value, or `fallback` when there is no such key. The key is marked for deletion.
SaveValue take(SaveData& data, std::string_view legacyKey, const SaveValue& fallback) {
    return data.has(legacyKey) ? std::exchange(data[legacyKey], nullptr) : fallback;
}

void doBatch000(SaveData& data) {
    data[SaveKeys::LAST_LAUNCH] = take(data, "System.LastAppData", take(data, "lastAppData", 0));
    data[SaveKeys::EVENT_USER_KUBUN] = take(data, "event_user_kubun", 0);
    data["System.VxPushFlg"] = take(data, "pushFlg", false).looselyEquals(1);
    data[SaveKeys::SERVER_USER_ID] = take(data, "system_qm_user_id", "");
}

}  // namespace

Migration::Migration(bool enableDebugLog, corvale::ILogger* logger)
    : BaseClass("Migration", enableDebugLog, logger), batchList{doBatch000} {}

SaveData& Migration::migrate(SaveData& data) const {
    const int batchNo = std::max(0, data.get(BATCHES_DONE).asInt());
    for (auto batch = static_cast<std::size_t>(batchNo); batch < batchList.size(); ++batch) {
        batchList[batch](data);
        data[BATCHES_DONE] = batch + 1;
    }
    return data;
}

}  // namespace game
