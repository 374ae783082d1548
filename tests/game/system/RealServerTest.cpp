// The services with the real HTTPS client, against a server on the loopback interface.

#include <QElapsedTimer>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "game/legal/pop/LegalPop.h"
#include "game/lib/Pro.h"
#include "game/lib/ServerAccess/MyServerAccessManager.h"
#include "game/system/Ad/AdFixture.h"
#include "game/system/Consent/MyOptIn.h"
#include "game/system/SysUtil.h"
#include "platform/net/QtHttp.h"
#include "platform/web/WindowlessWebViews.h"
#include "support/EventLoop.h"
#include "support/LoopbackServer.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

using testing::ContainsRegex;
using testing::IsSupersetOf;

/// The client, and a server that it trusts. It counts the calls in flight, so that a test can hold the game's
/// clock until they are answered.
class Wire : public rt::Http {
public:
    // The handler runs on the server's threads, so what it shares with the test is guarded by the
    // mutex.
    Wire() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            while (isSilent) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Taken only after the silence is over. Waiting with the lock held would block a test
            // that reads the requests meanwhile.
            const std::lock_guard lock(mutex);
            heard.push_back(request.method + " " + request.target + " " + request.body);
            response.status = status;
            // Looked up by the path without its query; a path with no entry gets the common body.
            response.body = bodies.contains(request.path) ? bodies[request.path] : otherBody;
        };
        server->Get(".*", serve).Post(".*", serve);
    }
    ~Wire() override { isSilent = false; }  // Lets the server stop.

    // Each call holds a share of the flights token until it is answered.
    std::unique_ptr<rt::HttpCall> send(const rt::HttpRequest& request, Completion onDone) override {
        // Wrapped twice because a completion may be copied: all copies then share one token, and a
        // completion destroyed without being called gives it back too.
        auto waiting = std::make_shared<std::shared_ptr<char>>(flights);
        return routed.send(request, [waiting, onDone](const rt::HttpResponse& response) {
            // Given back before the game hears the answer, since the game may send its next
            // request from there, with a token of its own.
            waiting->reset();
            onDone(response);
        });
    }

protected:
    // The status applies to each path, the body only to those without an entry of their own.
    void answerAll(int newStatus, std::string body) {
        const std::lock_guard lock(mutex);
        status = newStatus;
        otherBody = std::move(body);
    }
    Texts requestsHeard() {
        const std::lock_guard lock(mutex);
        return heard;
    }
    // Only the member's own share is left, so no call is under way.
    bool isIdle() const { return flights.use_count() == 1; }

    std::map<std::string, std::string> bodies;  ///< By path; to be set before the first request.
    std::atomic<bool> isSilent = false;

private:
    std::mutex mutex;
    Texts heard;
    int status = 200;
    std::string otherBody;
    std::shared_ptr<char> flights = std::make_shared<char>();

protected:
    // Declared before the server and the client, which are both built from it.
    support::ThrowAwayCertificate certificate;
    // Comes after the members that its handlers use, so it is destroyed, and its threads end,
    // before they are.
    support::LoopbackServer server{certificate};

private:
    platform::QtHttp client{certificate.pem()};
    // Stands between the game and the real client. With no server in the settings it answers by
    // itself, as the test without settings shows.
    platform::StandInHttp routed{client};
};

// Wire comes first among the bases so that it exists before the fixture takes it as its client,
// and outlives the fixture.
class RealServerTest : protected Wire, public PhoneFixture {
protected:
    RealServerTest() : PhoneFixture({.http = this}) {}

    void startOn(const std::string& serverHost) {
        for (const char* key : {"domain", "webDomain", "pushDomain"}) host.settings().set(key, serverHost);
        host.settings().set("probeURL", "https://" + serverHost + "/");
        // The services start anew with the host just set.
        restart();
    }
    /// Ticks, each after the network has answered.
    void run(int ticks) {
        // The wait comes before the tick, so an answer is in when the game's clock moves on. A
        // failure here leaves only this helper; the test itself continues.
        for (; ticks > 0; --ticks, tick()) ASSERT_TRUE(support::runEventsUntil([this] { return isIdle(); }));
    }
    AdManager& ads() { return *main().adManager; }
    void showPromotion() {
        services().saveFirstPly();
        ads().showJishaZengamen(true);
    }
    void useEveryService() {
        // Lets the requests made at the start be answered before the services are used.
        run(2);
        services().optIn->call();
        SysUtil::sendEvent("Hello");
        main().serverAccess->getTimeApiRequest();
        main().serverAccess->sendDebugData("Test", {{"n", 1}}, true);
        main().serverAccess->networkCheck([this](bool up) { reachable = up; }, false, 0);
        rt::make<legal::LegalPop>()->show();
        run(5);
    }

    // Empty until the check has answered, so a false means that the game was told it is offline,
    // not that nothing came back.
    std::optional<bool> reachable;
};

TEST_P(RealServerTest, EveryEndpointIsReachedAndItsReplyUsed) {
    SKIP_WITHOUT_LOOPBACK();
    // Each reply carries a value that the checks below find again: the user id in the debug query,
    // the time as a date, the level in the Tenjin calls and the title in the web view.
    bodies = {{"/api_v1/app_launch.php", "result=OK1&time=1&qm_user_id=u%2F1"},
              {"/api_v1/get_time.php", "time=86400"},
              {"/api_v1/send_debug_data.php", "result=OK1"},
              {"/tenjin/get_tenjin_stat.php", "2"},
              {"/app_p/terms.html", "<title>規約</title>"}};
    plugin("push-notifications").on("register", [this](auto&) {
        // Holds a colon and an ampersand to show that they are escaped in the query: a%3Ab%26c.
        plugin("push-notifications").send("register_success", "a:b&c");
    });
    overhear("jp.quillmarsh.Tenjin");
    startOn(server.host());
    useEveryService();
    main().pro->setStageSelectNo(1);
    // Finishing the tutorial is what reports tutorial_complete, which the level 2 served above
    // lets through.
    main().pro->tutorialEnd();

    const std::string os = isIos() ? "ios" : "android";
    const std::string osCode = isIos() ? "1" : "2";
    const std::string app = "[?]app_id=604&app_ver=[0-9.]+&os=" + osCode;
    EXPECT_THAT(
        requestsHeard(),
        IsSupersetOf({
            ContainsRegex("^GET /api_v1/app_launch.php" + app + "&rnd=[0-9]+ $"),
            ContainsRegex("^GET /api_v1/get_time.php[?]rnd="),
            ContainsRegex("^POST /api_v1/send_debug_data.php" + app +
                          R"(&event=Test&qm_user_id=u%2F1&rnd=[0-9]+ \{"n":1\}$)"),
            ContainsRegex("^GET /api_v1/send_event_ver2.php[?]app_id=604&os=" + osCode +
                          "&v_no=[0-9.]+&event_user_kubun=1&install_date=2025-04-01&prefix=Hello&rnd="),
            ContainsRegex("^GET /tenjin/get_tenjin_stat.php[?]app_id=604&os=" + os + "&rnd="),
            ContainsRegex("^POST /api/v1/firebase_token[?]app_id=604&os=" + os +
                          "&env=production&token=a%3Ab%26c&rnd=[0-9]+ $"),
        }));
    EXPECT_EQ(reachable, true);
    const auto serverTime = main().serverAccess->serverTime();
    // 86400 seconds are one day after the start of 1970, which makes it January 2.
    EXPECT_EQ(serverTime ? corvale::Str::dateFormat(*serverTime, "MM-dd") : "none", "01-02");
    // An assertion, because the next line looks into the view.
    ASSERT_TRUE(host.webViews().shown());
    EXPECT_EQ(host.webViews().shown()->title(), "規約");
    EXPECT_NE(saved("System.FCMTokenSentAt"), "");
    EXPECT_THAT(calls, IsSupersetOf({"QMRTenjinConnect", "QMRTenjinEventWithValue tutorial_complete"}));
    EXPECT_THAT(calls, testing::Not(testing::Contains("QMRTenjinOptOut")));
    EXPECT_EQ(host.system.countLogged("<ERROR>"), 0);
}

TEST_P(RealServerTest, MediationStartsAfterTheOptInChainAndBothOfOurPagesShow) {
    SKIP_WITHOUT_LOOPBACK();
    // The review page names the version that is running, which turns the review mode on for iOS;
    // Android stays out of it with the same reply.
    bodies = {{UNITS_PATH, ALL_UNITS},
              {REVIEW_PATH, "sinsei_v_no=" + MainShori::vNo},
              {WALL_PATH, "<title>おすすめ</title>"},
              {PROMOTION_PATH, "<title>おしらせ</title>"}};
    overhear("jp.quillmarsh.Max");
    startOn(server.host());
    run(2);
    finishSceneChange();
    EXPECT_EQ(ads().isSinsaMode(), isIos());
    // The units are known by now, but mediation may not start before the opt-in chain has run,
    // which leaving the title sets off.
    EXPECT_THAT(calls, testing::IsEmpty());
    goTo(SceneClass::SelectScene);
    // Goes on until the rewarded ad is ready; its unit differs by phone, i-rv on iOS and rv on
    // Android.
    tickUntil([this] { return ads().isReadyRewardedAd(); });
    EXPECT_THAT(calls,
                testing::Contains(testing::EndsWith(isIos() ? "InitRewardedAd i-rv" : "InitRewardedAd rv")));
    EXPECT_THAT(requestsHeard(), testing::Contains(ContainsRegex("get_max.php[?]app_id=604&rnd=")));

    ads().showJishaWall();
    run(1);
    ASSERT_TRUE(host.webViews().shown());
    EXPECT_EQ(host.webViews().shown()->title(), "おすすめ");
    // Replaces the wall that is still showing, as the title below tells.
    showPromotion();
    run(1);
    ASSERT_TRUE(host.webViews().shown());
    EXPECT_EQ(host.webViews().shown()->title(), "おしらせ");
}

TEST_P(RealServerTest, WithoutSettingsNothingIsSentAndNothingFails) {
    // Two seconds of ticks with the chain called again at each, which must do no harm.
    for (int i = 0; i < 48; ++i, tick()) services().optIn->call();
    SysUtil::sendEvent("Hello");
    showPromotion();
    tick(3);
    EXPECT_FALSE(ads().isShownJishaZengamen());
    goTo(SceneClass::SelectScene);
    // Qt's event loop has not run, so only the stand-ins can have answered.
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(main().serverAccess->serverTime());
    EXPECT_NE(saved("System.FCMTokenSentAt"), "");
    EXPECT_EQ(host.system.countLogged("<ERROR>") + host.system.countLogged("<WARNING>"), 0);
}

INSTANTIATE_TEST_SUITE_P(, RealServerTest, BOTH_PHONES, phoneName);

#ifdef __SANITIZE_ADDRESS__
// Integer division makes this 416, against 41 for the plain build.
constexpr int FRAME_MS = 10 * 1000 / 24;  // The sanitizers slow everything down several times.
#else
constexpr int FRAME_MS = 1000 / 24;
#endif
constexpr int EXIT_MS = 5000;  ///< Half of a request's time-out, and generous to a busy machine.

// Repeats one set of expectations against servers that fail in different ways. It runs on one
// phone only.
class BadServerTest : public RealServerTest {
protected:
    void expectThatTheGameGoesOn(const std::string& serverHost) {
        startOn(serverHost);
        showPromotion();
        // Every service is used against the bad server, and the ticks inside give each one time to
        // take its failure.
        useEveryService();
        EXPECT_FALSE(ads().isShownJishaZengamen());
        EXPECT_EQ(host.system.countLogged("SDK 初期化開始"), 0);
        // Failing requests may cost the promotion, the ads, the time and the user id, but never
        // the end of the opt-in chain.
        EXPECT_TRUE(services().optIn->optInCompleted());
        EXPECT_FALSE(main().serverAccess->serverTime());
        EXPECT_EQ(saved("System.QMUserId"), "");
    }
};

TEST_P(BadServerTest, AWrongCertificateIsRefused) {
    SKIP_WITHOUT_LOOPBACK();
    // A second certificate, made like the first but unknown to the client, which was given only
    // the one in Wire.
    const support::ThrowAwayCertificate strangers;
    const support::LoopbackServer impostor(strangers);
    expectThatTheGameGoesOn(impostor.host());
    EXPECT_GT(host.system.countLogged("[ServerAccess_API] <ERROR> error() @ SecurityError: "), 0);
    // Answered with no, rather than not answered at all.
    EXPECT_EQ(reachable, false);
}

TEST_P(BadServerTest, RefusalsErrorsAndGarbageAreSurvived) {
    SKIP_WITHOUT_LOOPBACK();
    // A port on which no server is expected, so the connection itself fails.
    expectThatTheGameGoesOn("127.0.0.1:1");
    // The body would be a good reply; the status alone must keep its time and user id from being
    // used.
    answerAll(500, "result=OK1&time=1&qm_user_id=x");
    expectThatTheGameGoesOn(server.host());
    // The length is given because the text holds a zero byte, at which it would otherwise end. Its
    // 9 bytes are also not valid UTF-8 and hold broken escapes.
    answerAll(200, std::string("\xff\0%%&=&<\xc3", 9));
    expectThatTheGameGoesOn(server.host());
}

/// The longest turn of the event loop until `isDone`, in this thread's processor time.
long longestTurnMs(const std::function<bool()>& isDone) {
    const auto spentMs = [] {
        // Processor time leaves out the waiting for the network and whatever other programs do
        // meanwhile.
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        // Whole milliseconds: 1 second and 250,000,000 nanoseconds give 1250.
        return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
    };
    long longestMs = 0;
    long lastMs = spentMs();
    // The condition is asked between turns of the loop, so the time between two askings is what
    // one turn has cost.
    EXPECT_TRUE(support::runEventsUntil([&] {
        longestMs = std::max(longestMs, spentMs() - lastMs);
        lastMs = spentMs();
        return isDone();
    }));
    return longestMs;
}

TEST_P(BadServerTest, HugeRepliesStallNothing) {
    SKIP_WITHOUT_LOOPBACK();
    // A good beginning, which must not pass for the whole.
    std::string reply = "result=OK1&time=1";
    // One byte below the client's limit, so that the size alone does not get it turned away. Each
    // ampersand separates another empty field for the game to go through.
    reply.resize(platform::QtHttp::kMaxReplyBytes - 1, '&');
    answerAll(200, reply);
    // The best of three, since a busy machine can only add to the time.
    long bestMs = FRAME_MS;
    // Starts at the limit so that the loop is entered, and ends with the first run that stays
    // below it.
    for (int i = 0; i < 3 && bestMs >= FRAME_MS; ++i) {
        startOn(server.host());
        showPromotion();
        bestMs = longestTurnMs([this] { return isIdle(); });
    }
    // Puts the measured time into the test report, where it can be followed even while the test
    // passes.
    RecordProperty("longestMs", static_cast<int>(bestMs));
    EXPECT_LT(bestMs, FRAME_MS);
    EXPECT_FALSE(main().serverAccess->serverTime());
}

TEST_P(BadServerTest, SilenceHoldsUpNeitherAFrameNorTheExit) {
    SKIP_WITHOUT_LOOPBACK();
    // Set before the start, so that not even the first request is answered.
    isSilent = true;
    startOn(server.host());
    showPromotion();
    // Real time for the requests to go out. The eleven seconds below pass on the game's clock
    // alone, and its time-out goes by that clock.
    support::runEventsFor(100);
    tick(11 * 24);
    EXPECT_FALSE(ads().isShownJishaZengamen() || ads().isSinsaMode());
    EXPECT_GT(host.system.countLogged("[ServerAccess_API] <ERROR> error() @ Timeout."), 0);
    EXPECT_FALSE(main().sceneController->isChanging());

    // Starts again to have fresh requests hanging when the game is told to exit.
    startOn(server.host());
    support::runEventsFor(100);
    // Measures real time, since what must not block is the actual closing down with its calls
    // still open.
    QElapsedTimer watch;
    watch.start();
    host.player().exiting.notify();
    // Part of the measured span, because dropping the open calls must not wait for their answers
    // either.
    main().dispose();
    EXPECT_LT(watch.elapsed(), EXIT_MS);
    EXPECT_TRUE(host.system.exitRequested);
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest, testing::Values(DeviceProfile::Ios), phoneName);

}  // namespace
}  // namespace game
