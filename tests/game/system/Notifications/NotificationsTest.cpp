#include "game/system/Analytics/MyAnalytics.h"
#include "game/system/Notifications/MyPushNotifications.h"
#include "game/system/SysUtil.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationsTest : public ServicesFixture {
protected:
    NotificationsTest() : ServicesFixture({.device = DeviceProfile::Android}) {}

    /// What a new run reports once it is given this token.
    Texts reportsOf(const std::string& token) {
        push.on("register", [this, token](auto&) { push.send("register_success", token); });
        restart();
        services().pushNotification->register_();
        // A minute, enough for the repeated tries after a failed report.
        host.wait(60'000);
        return takeQueries("firebase_token");
    }

    platform::StandInPlugin& push = plugin("push-notifications");
};

TEST_F(NotificationsTest, ATokenIsReportedWhenNewOrAWeekOld) {
    constexpr std::int64_t HOUR_MS = 3'600'000;
    const std::string query = "app_id=604&os=android&env=production&token=";
    EXPECT_THAT(reportsOf("a:1&"), ElementsAre(query + "a%3A1%26"));
    EXPECT_EQ(saved("System.FCMTokenSentAt"), "Tue Apr 1 12:00:00 GMT+0900 2025");
    // With the minute that the first run waited, the report is now 167 hours and a minute old,
    // just under the week of 168. The further hour below takes it past that.
    host.clock.setWallMs(host.clock.wallMs() + (7 * 24 - 1) * HOUR_MS);
    EXPECT_THAT(reportsOf("a:1&"), IsEmpty());
    host.clock.setWallMs(host.clock.wallMs() + HOUR_MS);
    EXPECT_THAT(reportsOf("a:1&"), ElementsAre(query + "a%3A1%26"));

    const std::string sentAt = saved("System.FCMTokenSentAt");
    replies["firebase_token"] = rt::HttpResponse{500};
    // Three tries, each naming the token that the server last accepted. Since none succeeds, the
    // time of the last report stays as it was.
    EXPECT_EQ(reportsOf("b"), Texts(3, query + "b&old_token=a%3A1%26"));
    EXPECT_EQ(saved("System.FCMTokenSentAt"), sentAt);
}

TEST_F(NotificationsTest, AResumeRegistersAgainAfterAFailureOnceAllowed) {
    const auto resume = [this] {
        host.player().deactivated.notify();
        host.player().activated.notify();
        host.wait(10);
    };
    int answers = 0;
    push.on("register", [this](auto&) { push.send("register_failed", R"({"code":7,"data":"x"})"); });
    services().pushNotification->register_([&] { ++answers; });
    // Asked while the first registration is still under way. One answer comes at once, the other
    // only with the plugin's reply.
    services().pushNotification->register_([&] { ++answers; });
    EXPECT_EQ(answers, 1);
    host.wait(10);
    EXPECT_EQ(answers, 2);

    push.on("register", [this](auto&) { push.send("register_success", "t"); });
    // The plugin would succeed now, but the resume does not ask it: the saved token stays empty
    // until the settings have been opened.
    resume();
    EXPECT_EQ(saved("System.FCMToken"), "");
    SysUtil::openPushNotificationDeviceSettings();
    host.wait(10);
    resume();
    EXPECT_EQ(saved("System.FCMToken"), "t");
}

TEST_F(NotificationsTest, ALocalOneNeedsTheSwitchThePermissionAndSoundValues) {
    const auto reserved = [this](const std::string& title, int delaySec) {
        calls.clear();
        SysUtil::reserveLocalNotification(title, "body", delaySec);
        // Judged by the last call made, so earlier calls within the same reservation do no harm.
        return !calls.empty() && calls.back().starts_with("notify ");
    };
    overhear("local-notifications");
    // Before the initialisation even a cancellation must not reach the plugin.
    SysUtil::cancelReservedLocalNotifications();
    EXPECT_THAT(calls, IsEmpty());

    SysUtil::initLocalNotification();
    EXPECT_THAT(calls, ElementsAre("initialiseCore", testing::HasSubstr(R"("channels":[{"id":"app_channel")"),
                                   "register", "cancelAll", "setBadgeNumber 0"));
    // Title and delay are fine here; what is lacking is the permission, which the visit to the
    // settings brings.
    EXPECT_FALSE(reserved("title", 5));
    SysUtil::openLocalNotificationDeviceSettings();
    host.wait(10);
    EXPECT_FALSE(reserved("", 5));
    EXPECT_FALSE(reserved("title", 0));
    EXPECT_TRUE(reserved("title", 5));

    // The player started the game by tapping a notification, which is counted as an event of its
    // own.
    plugin("local-notifications").send("notification_selected", R"({"startup":true,"id":1})");
    tick();
    EXPECT_EQ(services().analytics->DEBUG_getSendingEventName(), "SYS-StartupFromNotification");
}

}  // namespace
}  // namespace game
