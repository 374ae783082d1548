/*
 * Runs the game's server calls against canned answers: the fixture replies from a table keyed by
 * the call's name and keeps the queries that were sent. A test sets a reply, makes the call, lets
 * the host's time pass and reads the outcomes. The game launches by itself on start-up, so a test
 * that counts launch queries first takes away those already there.
 */
#include <nlohmann/json.hpp>

#include "corvale/app/App.h"
#include "corvale/core/ErrorInfo.h"
#include "game/lib/ServerAccess/MyServerAccessManager.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ServerAccessTest : public ServicesFixture {
protected:
    ServerAccessTest() { finishSceneChange(); }

    MyServerAccessManager& server() { return *main().serverAccess; }
    // Success and failure both write to the same vector, so a single entry proves that just one of
    // the two callbacks ran, and ran once.
    void launch(bool withDialogs = false) {
        server().appLaunchApiRequest([this](const auto& result) { outcomes.push_back(result); },
                                     [this](const auto& result, const auto&) { outcomes.push_back(result); },
                                     withDialogs, withDialogs);
    }
    void launchWith(const std::string& reply) {
        replies["app_launch"] = rt::HttpResponse{200, reply};
        launch();
        host.wait(1);
    }
    rt::Ref<rt::Clip> shown(const std::string& name) {
        return std::dynamic_pointer_cast<rt::Clip>(main().childByName(name));
    }

    Texts outcomes;
};

TEST_F(ServerAccessTest, AnyReplyEndsTheLaunchWithOneOutcome) {
    // Empty fields between ampersands are skipped and a time too large for an integer does not
    // spoil a success, but a field without an equals sign makes the whole reply invalid. The id
    // sent along with NG5 must not be kept, which the last check of the test confirms.
    const std::pair<std::string, std::string> cases[] = {
        {"&result=OK1&&time=5&", "success"},     {"result=OK1&time=99999999999999999999", "success"},
        {"result=NG0", "invalid_params"},        {"result=NG5&qm_user_id=x", "maintenance"},
        {"result=NG9", "other_error"},           {"time=5", "invalid_response"},
        {"result=OK1&oops", "invalid_response"}, {"", "invalid_response"},
    };
    for (const auto& [reply, outcome] : cases) {
        launchWith(reply);
        // Launch retries come ten seconds apart, so a minute would bring any stray retry to light
        // as a second outcome.
        host.wait(60'000);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome)) << reply;
    }
    EXPECT_EQ(server().userId(), std::nullopt);
}

TEST_F(ServerAccessTest, KeepsTheUserIdAndTheServersTime) {
    const std::string query = "app_id=604&app_ver=" + MainShori::vNo + "&os=3";
    EXPECT_THAT(takeQueries("app_launch"), ElementsAre(query));
    Texts times;
    const auto listener = server().addEventListener(ServerAccessEvent::ServerTimeUpdated,
                                                    [&](const auto& event) { times.push_back(event.data); });
    launchWith("result=OK1&time=86400&qm_user_id=a%26b+c");
    // Together with the 1 ms inside launchWith this makes one second. The next reply carries no
    // time, yet the listener hears 09:00:01, so the clock runs on from the earlier reply. Its
    // empty user id does not replace the stored one either, as the query after the restart shows.
    host.wait(999);
    launchWith("result=OK1&qm_user_id=");
    EXPECT_THAT(times, ElementsAre("1970-01-02 09:00:00", "1970-01-02 09:00:01"));

    restart();
    EXPECT_EQ(takeQueries("app_launch").back(), query + "&qm_user_id=a%26b%20c");
}

TEST_F(ServerAccessTest, TheLaunchRetriesForEverAndRefusesASecond) {
    takeQueries("app_launch");
    replies["app_launch"] = rt::HttpResponse{500};
    launch();
    launch();
    // Attempts fall at 0, 10, 20 and so on up to 990 seconds, which makes 100. The second launch
    // adds neither a query nor an outcome.
    host.wait(995'000);
    EXPECT_EQ(takeQueries("app_launch").size(), 100u);
    replies.clear();
    host.wait(10'000);
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

TEST_F(ServerAccessTest, ReportsAreUploadedOnlyWhenAskedForAndGivenUpAfterElevenAttempts) {
    const auto report = [] {
        corvale::App::shared().errorReporter()->reportError({"Pro", "a b", {{"n", 1}}});
    };
    launchWith("result=OK1&send_debug=2");
    report();
    launchWith("result=OK1&send_debug=1");
    // A value of 2 does not turn uploading on, and a report made before the 1 arrived is not sent
    // afterwards.
    EXPECT_TRUE(takeQueries("send_debug_data").empty());

    replies["send_debug_data"] = rt::HttpResponse{500};
    report();
    EXPECT_EQ(host.http.requests.back().body, R"({"n":1})");
    host.wait(600'000);
    EXPECT_THAT(takeQueries("send_debug_data"),
                testing::AllOf(testing::SizeIs(11), testing::Each(EndsWith("&event=Pro-a%20b"))));
}

TEST_F(ServerAccessTest, TheErrorDialogRetriesTheCallOrDropsIt) {
    const auto call = [this] {
        server().simpleRequest("sample", "GET", "https://app.test/sample", nullptr,
                               {[this](const auto& result) { outcomes.push_back(result); },
                                [](const auto&, const auto&) { throw std::runtime_error("caller"); }});
        EXPECT_TRUE(shown("ConnectingPop"));
        tick(8);
    };
    replies["sample"] = rt::HttpResponse{500};
    call();
    EXPECT_FALSE(shown("ConnectingPop"));
    tap(*shown("ErrorPop")->child("pop.titleBtn"));
    tickUntil([this] { return main().sceneController->isChanging(); }, 10);
    finishSceneChange();

    call();
    // The reply must change before the retry button is tapped, since the retry repeats the same
    // call. The call dropped by way of the title button never adds an outcome, so one success is
    // all there is.
    replies["sample"] = rt::HttpResponse{200, R"({"sample": 1})"};
    tap(*shown("ErrorPop")->child("pop.retryBtn"));
    tickUntil([this] { return !outcomes.empty(); });
    EXPECT_THAT(outcomes, ElementsAre("success"));

    replies["sample"] = rt::HttpResponse{200, "result=OK1"};
    call();
    EXPECT_EQ(shown("ErrorPop")->child("pop")->currentLabel(), "go_title");
}

using NetworkCheckTest = PhoneFixture;

TEST_P(NetworkCheckTest, TriesThreeTimesAndWakesTheWaitingCalls) {
    replies["probe"] = replies["app_launch"] = rt::HttpResponse{500};
    restart();
    std::vector<bool> answers;
    // The second check overlaps the first and brings neither probes nor an answer of its own:
    // three checks give two answers.
    const auto check = [&] { main().serverAccess->networkCheck([&](bool up) { answers.push_back(up); }); };
    check();
    check();
    host.wait(5000);
    EXPECT_EQ(takeQueries("probe").size(), 3u);

    replies.clear();
    check();
    // Ten milliseconds is far less than the launch's own ten-second wait, so the server time can
    // only be there because the successful check woke the waiting launch.
    host.wait(10);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_TRUE(main().serverAccess->serverTime());
}

INSTANTIATE_TEST_SUITE_P(, NetworkCheckTest, testing::Values(DeviceProfile::Android), phoneName);

}  // namespace
}  // namespace game
