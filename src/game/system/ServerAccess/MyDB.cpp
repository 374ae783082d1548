/*
 * Decides from the save which ping is due, sends it under a time limit and records it only after a
 * good response. duePing() reads the same keys that recordPing() writes, so one successful ping
 * determines the next. Response and timeout both end in finish(), which releases the timer and the
 * call.
 */
#include "game/system/ServerAccess/MyDB.h"

#include "corvale/utility/Device.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/TimeUtil.h"
#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"

namespace game {
namespace {

constexpr const char* LAST_PING_DATE_KEY = "active_label";
constexpr int TIMEOUT_MS = 30'000;
constexpr int CACHE_BUSTER_MAX = 99999;

std::string todayLabel() {
    return corvale::TimeUtil::format(corvale::TimeUtil::now(), "yyyy-MM-dd");
}

std::string pingUrl(const std::string& mode, const std::string& installDate = {}) {
    UrlQuery query{{"ram", std::to_string(corvale::Random::range(1, CACHE_BUSTER_MAX))},
                   {"os", corvale::Device::isIos() ? "1" : "2"},
                   {"mode", mode},
                   SysUtil::appIdField()};
    if (!installDate.empty()) query.emplace_back("install_date", installDate);
    return SysUtil::appServerUrl("/install/" + Main::getInstance()->appPrefix + "_install.php", query);
}

// Asks for "ini" until an install is recorded, then for "act" once the stored label differs from
// today's. A label from yesterday gives a ping, one from today gives none, and a missing install
// date gives none either.
std::optional<std::string> duePing(const SaveData& data) {
    if (data.get(SaveKeys::INSTALL).asInt() != 1) return pingUrl("ini");
    const std::string installDate = data.get(SaveKeys::INSTALL_DATE).asString();
    if (installDate.empty() || data.get(LAST_PING_DATE_KEY).asString() == todayLabel()) return std::nullopt;
    return pingUrl("act", installDate);
}

// The first success stores today as both install date and last ping, so no "act" follows on the
// same day. Later ones move only the last ping, as the install date must stay fixed.
void recordPing(BaseSharedObject& store) {
    const std::string today = todayLabel();
    if (store.data.get(SaveKeys::INSTALL).asInt() == 0) {
        store.data[SaveKeys::INSTALL] = 1;
        store.data[SaveKeys::INSTALL_DATE] = today;
    }
    store.data[LAST_PING_DATE_KEY] = today;
    store.flush();
}

}  // namespace

void MyDB::_install(BaseSharedObject& store) {
    if (std::exchange(busy, true)) return;
    const auto url = duePing(store.data);
    if (!url) return;
    timeout = rt::player().after(TIMEOUT_MS, [this] { finish(); });
    loader = rt::host().http.send({.url = *url}, [this, &store](const rt::HttpResponse& response) {
        // A failed response leaves the save untouched, which keeps the ping due.
        if (response.ok()) recordPing(store);
        finish();
    });
}

void MyDB::finish() {
    busy = false;
    timeout.reset();
    loader.reset();
}

}  // namespace game
