/*
 * Sends requests through the helper on a headless host and checks the requests recorded there.
 * Handlers set by the test react to each result, and some call back into the helper to retry,
 * abort or exit.
 */
#include "game/system/Utils/ApiHelper.h"

#include <gmock/gmock.h>

#include "platform/headless/HeadlessHost.h"

namespace game {
namespace {

// Time-outs, retries and the record of an attempt are tested on the shared core, through corvale::ApiUtil.
class ApiHelperTest : public testing::Test {
protected:
    platform::HeadlessHost host;
    const std::vector<rt::HttpRequest>& sent = host.http.requests;
    ApiHelper api{"Push_API"};
};

TEST_F(ApiHelperTest, SendsNothingWithoutAUrl) {
    api.sendRequest();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(host.system.logLines.back(), "[Push_API] <ERROR> sendRequest() @ URL が指定されていません。");
}

TEST_F(ApiHelperTest, RetriesWhileSuspendedUntilItsUserGivesUp) {
    std::vector<int> counts;
    api.errorHandler = [&](const std::string&, int, int retryCount) {
        counts.push_back(retryCount);
        // Counts start at 0 for the first failure, so the third one aborts. Being deactivated does
        // not stop the retries before that.
        if (retryCount >= 2) api.abortRequest();
    };
    api.setUrl("https://push.test/token");
    api.sendRequest();
    api.onDeactivate();
    host.wait(120'000);
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2));
}

TEST_F(ApiHelperTest, ANewSendCancelsTheOldAndExitEndsItAll) {
    int successes = 0;
    host.http.responder = [](const rt::HttpRequest&) { return rt::HttpResponse{.status = 200}; };
    api.successHandler = [&](const std::string&) {
        ++successes;
        // The exit that follows cancels this retry; otherwise a third request would be sent.
        api.retryRequest();
        api.exit();
    };
    api.setUrl("", true, 10, 10, false);
    api.setCustomURLRequest({.url = "https://app.test/a", .method = "POST", .body = "{}"});
    api.sendRequest();
    // Dropping the custom request keeps its address but not its method or body, so the next send
    // is a plain GET. The POST is cancelled before its answer can count as a success.
    api.resetURLRequest();
    api.resetRequest();
    host.wait(120'000);

    EXPECT_EQ(successes, 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method + sent[0].body, "POST{}");
    EXPECT_EQ(sent[1].method + sent[1].body, "GET");
    EXPECT_EQ(sent[1].url, "https://app.test/a");
}

}  // namespace
}  // namespace game
