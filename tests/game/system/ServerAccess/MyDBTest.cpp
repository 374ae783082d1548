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

/// A network on which the test decides when the ping is answered.
struct SlowNetwork : rt::Http {
    struct Call : rt::HttpCall {
        std::shared_ptr<Completion> onDone;
    };

    std::unique_ptr<rt::HttpCall> send(const rt::HttpRequest& request, Completion onDone) override {
        auto call = std::make_unique<Call>();
        call->onDone = std::make_shared<Completion>(std::move(onDone));
        if (request.url.find("/install/") != std::string::npos) ping = call->onDone;
        return call;
    }

    std::weak_ptr<Completion> ping;  ///< Expires when the game hangs up.
};

class SlowInstallPing : protected SlowNetwork, public GameFixture {
protected:
    SlowInstallPing() : GameFixture({.http = this}) {}
};

TEST_F(SlowInstallPing, IsGivenThirtySecondsAndThenLeftToTheNextStart) {
    host.wait(30'000);
    EXPECT_TRUE(ping.expired());
    EXPECT_FALSE(main().so->data.has("install"));

    restart();
    host.wait(29'999);
    ASSERT_FALSE(ping.expired());
    (*ping.lock())({200});
    EXPECT_EQ(main().so->data.get("install"), 1);
}

}  // namespace
}  // namespace game
