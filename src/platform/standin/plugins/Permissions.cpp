// The plug-ins that need the player's permission: notifications and the advertising id.

#include <QUuid>

#include "platform/standin/StandInPlugin.h"
#include "platform/standin/plugins/Plays.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace platform {
namespace {

// The word is stored by `askFor`, sent to the game and compared in `hasAuthorisation` and `getId`,
// so all of these must go on using the same text.
constexpr const char* kAuthorised = "authorised";
constexpr const char* kNotifications = "notifications";
constexpr const char* kTracking = "tracking";

// An empty record means that the player has not answered yet. `askFor` stores just "authorised" or
// "denied", so "not_determined" is made up here and is not written anywhere.
std::string statusOf(const std::string& permission) {
    const std::string status = recall(permission);
    return status.empty() ? "not_determined" : status;
}

/// Sends each of `events` with the new status.
void askFor(StandInPlugin& plugin, const std::string& permission, const std::string& title,
            const std::string& message, const std::vector<std::string>& events) {
    // The button is an index into the two labels: 0 allows, and anything else counts as a refusal.
    // The texts and the events are captured by copy, since the caller's temporaries are gone by
    // the time the player answers. `plugin` is held by reference and must outlive the prompt.
    plugin.prompter().ask({title, message, {"許可する", "許可しない"}}, [=, &plugin](int button) {
        const std::string status = button == 0 ? kAuthorised : "denied";
        // Stored before the events go out, so that a game that reacts by asking for the status
        // already reads the new one.
        remember(permission, status);
        for (const std::string& event : events) plugin.send(event, status);
    });
}

/// Made on first use and kept. It draws nothing from the game's own source of chance.
std::string identifier(const std::string& key) {
    if (std::string kept = recall(key); !kept.empty()) return kept;
    // A version 5 UUID is a hash of its seed. The key in the seed keeps two identifiers apart even
    // when both are made in the same millisecond.
    const QString seed = QString::fromStdString(key) + QString::number(rt::host().clock.wallMs());
    const std::string made = QUuid::createUuidV5({}, seed).toString(QUuid::WithoutBraces).toStdString();
    remember(key, made);
    return made;
}

void playNotifications(StandInPlugin& plugin) {
    const auto ask = [&plugin](const auto&) {
        askFor(plugin, kNotifications, "通知を許可しますか？",
               "通知の確認画面の代役です。どちらを選んでも、通知は届きません。", {"authorisation_changed"});
    };
    plugin.accept({"initialiseCore", "setup"});
    plugin.answer("authorisationStatus", [](const auto&) { return statusOf(kNotifications); });
    // `statusOf` returns a `std::string`, so this compares the text and not two pointers.
    plugin.answer("hasAuthorisation", [](const auto&) { return statusOf(kNotifications) == kAuthorised; });
    plugin.on("requestAuthorisation", ask);
    plugin.constant("canOpenDeviceSettings", true);
    // The settings show the same question again. `askFor` does not look at the stored answer
    // first, so this is how a player can change it.
    plugin.on("openDeviceSettings", ask);
}

}  // namespace

void playPushNotifications(StandInPlugin& plugin) {
    playNotifications(plugin);
    plugin.on("register", [&plugin](const auto&) {
        plugin.send("registering");
        // `identifier` keeps what it made under this key, so registering again sends the same
        // token.
        plugin.send("register_success", "stand-in:" + identifier("push-token"));
    });
}

void playLocalNotifications(StandInPlugin& plugin) {
    playNotifications(plugin);
    plugin.accept({"register", "notify", "cancelAll", "setBadgeNumber", "dispose"});
}

void playAdvertisingId(StandInPlugin& plugin) {
    // Only iOS asks.
    const auto status = [&plugin] { return plugin.isIos() ? statusOf(kTracking) : kAuthorised; };
    // Off iOS this gives "authorised" whatever is stored. The small lambda is copied into both
    // handlers because the local one ends with this function.
    plugin.answer("authorisationStatus", [status](const auto&) { return status(); });
    plugin.on("requestAuthorisation", [&plugin](const auto&) {
        askFor(plugin, kTracking, "トラッキングを許可しますか？",
               "トラッキングの確認画面の代役です。どちらを選んでも、追跡は行われません。",
               {"authorisation_changed", "authorisation_answered"});
    });
    plugin.on("getId", [&plugin, status](const auto&) {
        // The identifier is made or read just in the authorised branch, so a player who has
        // refused or not yet answered causes none to be stored.
        plugin.send("id_complete",
                    status() == kAuthorised
                        ? R"({"isLimitAdTracking":false,"id":")" + identifier("advertising-id") + "\"}"
                        : R"({"isLimitAdTracking":true,"id":"00000000-0000-0000-0000-000000000000"})");
    });
}

}  // namespace platform
