#include "game/system/MyDB.h"

#include "corvale/utility/Random.h"
#include "corvale/utility/TimeUtil.h"
#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/host/System.h"

namespace game {
namespace {

constexpr int TIMEOUT_MS = 30'000;
constexpr int CACHE_BUSTER_MAX = 99999;

std::string todayLabel() {
    return corvale::TimeUtil::format(corvale::TimeUtil::now(), "yyyy-MM-dd");
}

std::string pingUrl(const std::string& mode) {
    const Main& main = *Main::getInstance();
    const bool isIos = rt::host().system.device().manufacturer.find("iOS") != std::string::npos;
    return SysUtil::appServerUrl("/install/" + main.appPrefix + "_install.php") +
           "?ram=" + std::to_string(corvale::Random::range(1, CACHE_BUSTER_MAX)) + "&os=" + (isIos ? "1" : "2") +
           "&mode=" + mode + "&app_id=" + std::to_string(main.appID);
}

std::optional<std::string> duePing(const SaveData& data) {
    if (data.get("install").asInt() != 1) return pingUrl("ini");
    const std::string installDate = data.get("install_date_label").asString();
    if (installDate.empty() || data.get("active_label").asString() == todayLabel()) return std::nullopt;
    return pingUrl("act") + "&install_date=" + corvale::Str::urlEncode(installDate);
}

void recordPing(BaseSharedObject& store) {
    const std::string today = todayLabel();
    if (store.data.get("install").asInt() == 0) {
        store.data["install"] = 1;
        store.data["install_date_label"] = today;
    }
    store.data["active_label"] = today;
    store.flush();
}

} // namespace

void MyDB::_install(BaseSharedObject& store) {
    if (std::exchange(busy, true)) return;
    const auto url = duePing(store.data);
    if (!url) return;
    timeout = rt::player().after(TIMEOUT_MS, [this] { finish(); });
    loader = rt::host().http.send({.url = *url}, [this, &store](const rt::HttpResponse& response) {
        if (response.ok()) recordPing(store);
        finish();
    });
}

void MyDB::finish() {
    busy = false;
    timeout.reset();
    loader.reset();
}

} // namespace game
