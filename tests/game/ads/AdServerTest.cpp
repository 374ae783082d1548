// The ad endpoints, with the real client against a real server over TLS.

#include <QTcpServer>
#include <mutex>

#include "AdFixture.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/net/QtHttp.h"
#include "support/EventLoop.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using platform::DeviceProfile;

// A local TLS server whose replies a test sets by path, and the client that knows its certificate.
// It is a base class so that both exist before the game fixture is built.
class AdServer {
public:
    AdServer() {
        platform::startOffscreenQt();
        // Created here and not in a member initializer, because Qt has to be started first.
        client.emplace(certificate.pem());
        server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread while answer() changes the same data from the
            // test's thread.
            const std::scoped_lock lock(mutex);
            const auto body = bodies.find(request.path);
            // The path alone is not enough: a request without the expected app_id gets 404, so a
            // wrong query shows up as a missing page.
            const bool isKnown = body != bodies.end() && request.get_param_value("app_id") == "604";
            response.status = isKnown ? status : 404;
            if (isKnown) response.set_content(body->second, "text/html; charset=utf-8");
        });
    }

    platform::HeadlessOptions hostOptions(DeviceProfile device) {
        platform::HeadlessOptions options{.device = device, .http = &*client};
        options.settings.set("domain", server.host());
        return options;
    }
    void answer(const char* path, std::string body, int newStatus = 200) {
        const std::scoped_lock lock(mutex);
        bodies[path] = std::move(body);
        status = newStatus;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    int status = 200;
    // The certificate must be declared before the server that is built from it. Members go in
    // reverse order, so the server is gone before the bodies and the mutex that its handler uses.
    support::ThrowAwayCertificate certificate;
    support::LoopbackServer server{certificate};
    std::optional<platform::QtHttp> client;
};

// AdServer has to stay the first base: hostOptions() is called while GameFixture is being
// constructed and already needs the client and the server's address.
class AdServerTest : protected AdServer, public GameFixture, public ::testing::WithParamInterface<DeviceProfile> {
protected:
    AdServerTest() : GameFixture(hostOptions(GetParam())) {}

    AdManager& ads() { return *main().adManager; }
    /// The game's clock stands still meanwhile, so nothing times out.
    bool awaitLog(const std::string& text) {
        return support::runEventsUntil([&] { return host.system.countLogged(text) > 0; });
    }
    bool awaitPage() {
        return support::runEventsUntil([&] { return host.webViews().shown() != nullptr; });
    }
};

TEST_P(AdServerTest, MediationStartsAfterTheOptInChain) {
    const bool isIos = GetParam() == DeviceProfile::Ios;
    answer(UNITS_PATH, ALL_UNITS);
    // The reply carries the game's own version number, the condition for review mode checked at
    // the end.
    answer(REVIEW_PATH, "sinsei_v_no=" + MainShori::vNo);
    restart();
    finishSceneChange();
    EXPECT_FALSE(ads().isReadyRewardedAd());

    goTo(SceneClass::SelectScene);
    // The tracking answer must be in before the ad units are set up, so game ticks come first and
    // real network events after.
    tickUntil([this] { return ads().IDFA().has_value(); });
    ASSERT_TRUE(awaitLog(isIos ? "RV: i-rv," : "RV: rv,"));
    tickUntil([this] { return ads().isReadyRewardedAd(); });
    // Both phones get the same reply, but only iOS goes into review mode.
    EXPECT_TRUE(support::runEventsUntil([&] { return ads().isSinsaMode() == isIos; }));
}

TEST_P(AdServerTest, ShowsBothPages) {
    answer(WALL_PATH, "<title>おすすめ</title>");
    answer(PROMOTION_PATH, "<title>おしらせ</title>");
    ads().showJishaWall();
    ASSERT_TRUE(awaitPage());
    EXPECT_EQ(host.webViews().shown()->title(), "おすすめ");

    main().mainShori->saveFirstPly();
    ads().showJishaZengamen();
    ASSERT_TRUE(awaitPage());
    EXPECT_EQ(host.webViews().shown()->title(), "おしらせ");
}

TEST_P(AdServerTest, SurvivesBadReplies) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end after one character.
    const std::string garbage("\xff\0%%&&\xfe", 7);
    for (const auto& [body, status] : {std::pair{garbage, 200}, {garbage, 500}, {std::string(4 << 20, '&'), 200}}) {
        for (const char* path : {UNITS_PATH, REVIEW_PATH, PROMOTION_PATH}) answer(path, body, status);
        restart();
        // Cleared after the restart, so that lines from the round before cannot satisfy
        // awaitLog().
        host.system.logLines.clear();
        main().mainShori->saveFirstPly();
        ads().setup("id", true);
        ads().showJishaZengamen();
        EXPECT_TRUE(support::runEventsUntil([&] { return !ads().isShownJishaZengamen(); }));
        // A 200 reply reaches the success handler however broken its body is; a 500 goes to the
        // error log.
        EXPECT_TRUE(awaitLog(status == 200 ? "apiSuccessHandler() @" : "[AppLovinMax_API] <"));
        finishSceneChange();
        // Without usable ad units the SDK must not be started.
        EXPECT_EQ(host.system.countLogged("SDK 初期化開始"), 0);
    }
}

TEST_P(AdServerTest, GoesOnWithoutAServerThatItCanTrustOrReach) {
    // The client was given a different certificate, so the TLS handshake with this server has to
    // fail although it would answer with a proper page.
    const support::ThrowAwayCertificate unknown;
    support::LoopbackServer impostor(unknown);
    impostor->Get(".*", [](const auto&, auto& response) { response.set_content("<title>a</title>", "text/html"); });
    // Listens but never accepts or replies, so a request to it can end only by timeout.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const std::string silentHost = "127.0.0.1:" + std::to_string(silent.serverPort());

    for (const std::string& domain : {impostor.host(), std::string("127.0.0.1:1"), silentHost}) {
        SCOPED_TRACE(domain);
        host.settings().set("domain", domain);
        restart();
        main().mainShori->saveFirstPly();
        ads().showJishaZengamen();
        if (domain == silentHost) {
            ASSERT_TRUE(support::runEventsUntil([&] { return silent.hasPendingConnections(); }));
            // Waits for the connection first, then moves the game's clock, which otherwise stands
            // still and would never let the request time out.
            host.wait(5000);
        }
        EXPECT_TRUE(support::runEventsUntil([&] { return !ads().isShownJishaZengamen(); }));
        finishSceneChange();
        EXPECT_FALSE(ads().isSinsaMode());
    }
}

// Runs each test above once per phone system.
INSTANTIATE_TEST_SUITE_P(Phones, AdServerTest, ::testing::Values(DeviceProfile::Ios, DeviceProfile::Android));

}  // namespace
}  // namespace game
