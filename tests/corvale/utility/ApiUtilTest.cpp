/*
 * Sends requests through the host's fake HTTP side and lets simulated time run, so timeouts and
 * retries need no real waiting. The fixture answers with whatever `reply` holds and turns each
 * success or failure into one string in `outcomes`. Tests change `reply` between waits to script a
 * series of attempts, or set `insideHandler` to act on the api from within its own callback.
 */
#include "corvale/utility/ApiUtil.h"

#include <gmock/gmock.h>

#include "corvale/CorvaleFixture.h"
#include "corvale/utility/Str.h"

namespace corvale {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class ApiUtilTest : public CorvaleFixture {
protected:
    ApiUtilTest() {
        // Reads `reply` when a request comes in, so changing it later affects the next attempt.
        host.http.responder = [this](const rt::HttpRequest&) { return reply; };
        api->successHandler = [this](const std::string& body) { report("ok " + body); };
        api->errorHandler = [this](const std::string& description, int status, int retryCount) {
            report(Str::format("{0} {1} {2}", description, status, retryCount));
        };
        // Gives up on an attempt after 2 seconds and waits half a second before the next.
        api->setUrl("https://app.test/a", true, 2, 0.5);
    }

    void report(const std::string& outcome) {
        // Recorded before `insideHandler` runs, so that code can count the present outcome.
        outcomes.push_back(outcome);
        if (insideHandler) insideHandler();
    }
    /// Long enough for a reply, too short for a retry.
    void letReplyArrive() { host.wait(200); }

    std::unique_ptr<ApiUtil> api = std::make_unique<ApiUtil>();
    std::optional<rt::HttpResponse> reply;  ///< Silence by default.
    std::function<void()> insideHandler;
    std::vector<std::string> outcomes;
    const std::vector<rt::HttpRequest>& sent = host.http.requests;
};

TEST_F(ApiUtilTest, RetriesUntilItSucceedsAndThenCountsFromZero) {
    api->doRequest();
    host.wait(1999);
    EXPECT_TRUE(outcomes.empty());
    // Now at 2499 ms: the timeout came at 2000 and the retry is due at 2500, so one request has
    // been sent. The next 200 ms cover that retry and its 503.
    host.wait(500);
    EXPECT_EQ(sent.size(), 1u);
    reply = {.status = 503};
    letReplyArrive();
    reply = {.status = 200, .body = "done"};
    host.wait(60'000);
    reply = {.error = "bad certificate", .insecure = true};
    // The success before this cleared the count, so the new failure reports 0 retries and not 3.
    api->retryRequest();
    host.wait(700);

    EXPECT_THAT(outcomes, ElementsAre("Timeout. -1 0", "IOError: HTTP 503 503 1", "ok done",
                                      "SecurityError: bad certificate -1 0"));
    for (const auto& request : sent)
        EXPECT_THAT(request.url, MatchesRegex(R"(https://app.test/a\?rnd=[0-9]{1,3})"));
    // Each attempt draws a new rnd value, so a retry does not repeat the address of the first.
    EXPECT_NE(sent[0].url, sent[1].url);
    EXPECT_EQ(host.system.countLogged("[API] retryHandler() @ Retrying... (2)"), 1);
}

TEST_F(ApiUtilTest, AHandlerMayEndTheRequestInAnyWay) {
    reply = {.status = 500};
    // Copied out because each round replaces the api, and the new one starts without handlers.
    const auto handler = api->errorHandler;
    const std::function<void()> endings[] = {
        [this] { api->abortRequest(); },
        [this] { api->setUrl("https://app.test/a", false); },
        [this] { api->dispose(); },
        [this] { api.reset(); },
    };
    for (const auto& ending : endings) {
        api = std::make_unique<ApiUtil>();
        api->errorHandler = handler;
        api->setUrl("https://app.test/a");
        insideHandler = ending;
        api->doRequest();
        host.wait(60'000);
        // The list of requests grows over the rounds. In the third, the index is 2 and 3 requests
        // are expected: one a round, with no retry in a whole minute.
        EXPECT_EQ(sent.size(), static_cast<std::size_t>(&ending - endings + 1));
    }
}

TEST_F(ApiUtilTest, ARequestSentByTheErrorHandlerIsNotRepeated) {
    reply = {.status = 500};
    insideHandler = [this] {
        reply = {.status = 200, .body = "again"};
        // Only the first outcome sends again, or the success would start an endless series. A
        // leftover automatic retry would add a third outcome.
        if (outcomes.size() == 1) api->doRequest();
    };
    api->doRequest();
    host.wait(60'000);
    EXPECT_THAT(outcomes, ElementsAre("IOError: HTTP 500 500 0", "ok again"));
}

TEST_F(ApiUtilTest, OnlyAWaitingRetryCanBeForced) {
    reply = {.status = 404, .body = "gone"};
    // Nothing to force before a request, nor while one is under way; both calls are ignored.
    api->forceRetryRequest();
    api->doRequest();
    api->forceRetryRequest();
    letReplyArrive();
    EXPECT_EQ(sent.size(), 1u);
    // The failure is in and the half-second or longer wait is running, so the retry goes out at
    // once.
    api->forceRetryRequest();
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(ApiUtilTest, RemembersTheLastAttemptUntilDisposed) {
    reply = {.status = 200, .body = "hello"};
    api->setURLRequest({.url = "https://app.test/b?x=1", .method = "POST", .body = "{}"});
    api->doRequest();
    letReplyArrive();
    const ApiRequestInfo info = api->getLastRequestInfo(false);
    EXPECT_TRUE(info.date);
    EXPECT_EQ(info.method, "POST");
    // The address already has a query, so rnd is joined with & instead of ?.
    EXPECT_THAT(info.url, MatchesRegex(R"(.*/b\?x=1&rnd=[0-9]+)"));
    EXPECT_EQ(info.responseCode, 200);
    EXPECT_EQ(info.responseData, "hello");

    api->abortRequest();
    EXPECT_FALSE(api->getLastRequestInfo(false).date);
    api->dispose();
    // After disposal a request is refused with a logged error, not an exception, and the info
    // stays empty with code -1.
    api->doRequest();
    EXPECT_EQ(api->getLastRequestInfo(false).responseCode, -1);
    EXPECT_EQ(host.system.logLines.back(), "[API] <ERROR> doRequest() @ Already disposed.");
}

TEST(ApiUtil, DecodesQueryStrings) {
    // Splits at the first =, so a value may contain more of them. Empty pairs vanish, a bare key
    // gets an empty value, and malformed escapes such as %G1 stay as written.
    EXPECT_EQ(
        ApiUtil::dictionaryFromQueryString("a=1+2%2B&%E3%81%82=x=y&&flag&odd=%G1%4"),
        (std::map<std::string, std::string>{{"a", "1 2+"}, {"あ", "x=y"}, {"flag", ""}, {"odd", "%G1%4"}}));
}

}  // namespace
}  // namespace corvale
