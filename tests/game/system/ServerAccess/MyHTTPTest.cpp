/*
 * Runs the HTTP client against a headless host whose responder function plays the server. Results
 * come back through the record callback into one vector, so a test issues requests, moves the
 * host's clock and then compares what was sent with what was collected.
 */
#include "game/system/ServerAccess/MyHTTP.h"

#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class MyHTTPTest : public testing::Test {
protected:
    platform::HeadlessHost host;
    MyHTTP http{"app.example"};
    std::vector<MyHTTP::Result> results;
    const MyHTTP::Callback record = [this](const auto& result) { results.push_back(result); };
};

TEST_F(MyHTTPTest, EncodesFormsAndQueriesAndReadsTheReply) {
    host.http.responder = [](const auto&) { return rt::HttpResponse{200, " res_stat=ok&word=a%26b\n"}; };
    http.setRootDir("v2");
    http._request("post.php", {{"a", "1+1=2"}, {"b", ""}}, record);
    host.tick(5);
    http._request_get("get.php", {{"a", "1"}}, record);

    ASSERT_EQ(host.http.requests.size(), 2U);
    EXPECT_EQ(host.http.requests[0].body, "a=1%2B1%3D2&b=");
    EXPECT_THAT(http.url,
                testing::MatchesRegex("https://app.example/v2/get.php.a=1&xram=[0-9]+&xtime=[0-9]{13}"));
    // The reply loses its outer white space before it is split. Only the POST has a result, since
    // no tick follows the GET.
    const MyHTTP::Result expected{
        {"as_stat", 1}, {"http_stat", "complete"}, {"res_stat", "ok"}, {"word", "a&b"}};
    EXPECT_EQ(results, std::vector{expected});
}

TEST_F(MyHTTPTest, RunsOneRequestAtATimeEachWithItsOwnFiveSeconds) {
    host.http.responder = [](const auto&) { return std::nullopt; };
    // The second request starts inside the first one's callback, so the client must be free again
    // by then. Two time-outs of 5000 ms put the only recorded result at 10,000 ms.
    http._request("first", {}, [this](const auto&) { http._request("second", {}, record); });
    EXPECT_FALSE(http._request("refused", {}, record));

    host.wait(9'999);
    EXPECT_TRUE(results.empty());
    host.wait(1);
    const MyHTTP::Result expected{{"as_stat", 8}, {"http_stat", "timeout"}};
    EXPECT_EQ(results, std::vector{expected});
    EXPECT_EQ(host.http.requests.size(), 2U);
}

}  // namespace
}  // namespace game
