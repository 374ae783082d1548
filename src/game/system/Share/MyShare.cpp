/*
 * Hands text, picture and link to the "share" plugin and keeps the app suspended while the sheet
 * is up. shareStrImage() suspends it before the call, and either the closed event or a failed call
 * resumes it. shareImage() goes to the plugin directly.
 */
#include "game/system/Share/MyShare.h"

#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/system/MainShori.h"
#include "game/system/SysUtil.h"

namespace game {

using corvale::Str;

namespace {

constexpr const char* UNSUPPORTED = "この端末はサポートされていません。";

}  // namespace

MyShare::MyShare(const std::string&, const std::string&, bool enableDebugLog)
    : PluginService("MyShare", "share", enableDebugLog) {
    logInfo(Str::format("Version {0}", VERSION));
    plugin.call("initialiseCore");
    if (!isSupportedPlatform) logInfo(UNSUPPORTED);
    // The first three events are just logged; the app resumes on "closed" alone.
    sheetEvents = plugin.listen({"complete", "cancelled", "failed", "closed"}, [this](const auto& event) {
        logDebug(event.type + "::" + event.field("activity") + "::" + event.field("error"));
        if (event.type == "closed") MainShori::instance()->activate();
    });
}

void MyShare::shareStrImage(const std::string& msg, const Image& img, const std::optional<std::string>& url) {
    logDebug(Str::format("shareStrImage-------\nmsg = {0}\nimg = {1}\nurl = {2}", msg,
                         img ? "picture" : "null", url.value_or("null")));
    // Has to return before the app is suspended: without a sheet no event would resume it.
    if (!isSupportedPlatform) return logInfo(UNSUPPORTED);

    MainShori::instance()->deactivate();
    try {
        // An empty value holds the place of a missing picture or link, so the plugin still gets
        // message, picture and link in that order.
        plugin.call("share", {msg, img ? img : rt::PluginValue(), url ? *url : rt::PluginValue()});
    } catch (const std::exception& error) {
        logError(Str::format("toShare でERROR発生\n{0}", error.what()));
        // No sheet is up, so no closed event will come.
        MainShori::instance()->activate();
    }
}

void MyShare::shareImage(const Image& img) const {
    plugin.call("share", {rt::PluginValue(), img, rt::PluginValue()});
}

void MyShare::_send_for_image(const std::string& msg, const Image& img) {
    // The link is part of the text here, so no separate one is passed.
    shareStrImage(main->appName + "\n" + msg + "\nアプリ→" + SysUtil::storeRedirectUrl(), img);
}

void MyShare::_send_for_movie(const std::string&, const std::optional<std::string>&) const {
    logWarning("_send_for_movie() @ 現在この機能は使われていません");
}

}  // namespace game
