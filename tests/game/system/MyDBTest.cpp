#include "game/system/SaveData/BaseSharedObject.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::EndsWith;

class InstallPing : public GameFixture {
protected:
    /// Starts the game again and gives the address of its ping, if it sends one.
    std::string pingOfNextStart(int replyStatus) {
        std::string ping;
        host.http.responder = [&](const rt::HttpRequest& request) {
            const bool isPing = request.url.find("/install/k604_install.php?ram=") != std::string::npos;
            if (isPing) ping = request.url;
            return rt::HttpResponse{isPing ? replyStatus : 404};
        };
        restart();
        host.wait(1000);
        host.http.responder = nullptr;
        return ping;
    }
};

TEST_F(InstallPing, IsRepeatedUntilItArrivesAndThenSentOnceADay) {
    const std::string appId = "&app_id=" + std::to_string(main().appID);
    EXPECT_THAT(pingOfNextStart(500), EndsWith("&os=2&mode=ini" + appId));
    EXPECT_THAT(pingOfNextStart(200), EndsWith("&os=2&mode=ini" + appId));
    EXPECT_EQ(pingOfNextStart(200), "");

    // Past midnight in Japan, while it is still the same day in UTC.
    host.clock.setWallMs(host.clock.wallMs() + 13 * 3'600'000);
    EXPECT_THAT(pingOfNextStart(200), EndsWith("&mode=act" + appId + "&install_date=2025-04-01"));
    EXPECT_EQ(pingOfNextStart(200), "");
    EXPECT_EQ(main().so->data.get("active_label"), "2025-04-02");
}

} // namespace
} // namespace game
