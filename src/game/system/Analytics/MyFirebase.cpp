/*
 * Starts the analytics plug-in once and then hands it each ad impression as an event with JSON
 * parameters.
 */
#include "game/system/Analytics/MyFirebase.h"

#include <nlohmann/json.hpp>

#include "corvale/utility/Str.h"

namespace game {

void MyFirebase::initialize() {
    logInfo("initialize() @ 初期化開始...");
    if (isInitialized) return logDebug("initialize() @ スキップ: 既に初期化済み。");
    if (!isSupportedPlatform) return logInfo("initialize() @ この端末はサポートされていません。");
    if (!plugin.askBool("initialiseApp")) return logError("initialize @ 初期化エラー");
    logDebug("initialize() @ " + plugin.askText("getOptions"));
    // Set last, so after an error logAdImpression keeps dropping impressions until a later call
    // succeeds.
    isInitialized = true;
}

void MyFirebase::logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                 const std::string& adNetworkName, double revenue,
                                 const std::string& adPlatform, const std::string& currency) {
    if (!isInitialized) return logDebug("logAdImpression() @ 初期化未完了のためスキップ");
    logDebug(corvale::Str::format(
        "logAdImpression @ adUnitId: {0}, adFormat: {1}, adNetworkName: {2}, revenue: {3}", adUnitId,
        adFormat, adNetworkName, revenue));
    // The revenue goes in as a number, not as text, with its currency beside it.
    const nlohmann::json parameters{{"ad_platform", adPlatform}, {"ad_source", adNetworkName},
                                    {"ad_format", adFormat},     {"ad_unit_name", adUnitId},
                                    {"value", revenue},          {"currency", currency}};
    // The indent of -1 gives a single line. With the replace handler, invalid UTF-8 in a network
    // name becomes a replacement character, where the default handler would throw.
    plugin.call("logEvent",
                {"ad_impression", parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

}  // namespace game
