/*
 * Sends one request at a time and turns a reply, a failure or a timeout into one Result.
 * _request() and _request_get() refuse while loader is set; otherwise send() stores the callback
 * and starts the timer and the call. Whichever ends first reaches finish(), which clears that
 * state and hands over the result.
 */
#include "game/system/ServerAccess/MyHTTP.h"

#include <algorithm>

#include "corvale/utility/ApiUtil.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/Str.h"
#include "game/system/Utils/UrlVariables.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace game {
namespace {

using corvale::Str;

constexpr int TIMEOUT_MS = 5000;
constexpr int CACHE_BUSTER_MAX = 10000;
// Reading more than this would hold up a frame. A save is a fraction of it.
constexpr std::size_t MAX_REPLY_BYTES = 256 << 10;
constexpr int MAX_REPLY_PAIRS = 100;

bool isReadable(const std::string& reply) {
    // The count is of separators, so 99 of them, or 100 pairs, still pass and 100 do not. The size
    // limit is 262144 bytes, inclusive.
    return reply.size() <= MAX_REPLY_BYTES && std::ranges::count(reply, '&') < MAX_REPLY_PAIRS;
}

MyHTTP::Result statusResult(int status, const char* statusText) {
    return {{"as_stat", status}, {"http_stat", statusText}};
}

MyHTTP::Result resultOf(const rt::HttpResponse& response) {
    // An oversized reply is reported as ERROR, just like a failed request, and none of it is
    // parsed.
    if (!response.ok() || !isReadable(response.body)) return statusResult(MyHTTP::ERROR, "error");
    MyHTTP::Result result = statusResult(MyHTTP::COMPLETE, "complete");
    // A blank body still counts as COMPLETE; the result then holds just the two status entries.
    if (const std::string text = Str::trim(response.body); !text.empty()) {
        for (const auto& [name, value] : corvale::ApiUtil::dictionaryFromQueryString(text))
            result[name] = value;
    }
    return result;
}

}  // namespace

bool MyHTTP::_request(const std::string& path, const Fields& fields, Callback callback) {
    if (is_setuzokuchu()) return false;
    // The fields travel in the body, so the address carries only the two values that addressOf()
    // adds.
    send({.url = addressOf(path, {}),
          .method = "POST",
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = encodeUrlVariables(fields)},
         std::move(callback));
    return true;
}

bool MyHTTP::_request_get(const std::string& path, const Fields& fields, Callback callback) {
    if (is_setuzokuchu()) return false;
    send({.url = addressOf(path, fields)}, std::move(callback));
    return true;
}

std::string MyHTTP::getRootURL() const {
    // An empty folder adds no second slash: "app" gives "/app/" after the domain, and "" gives
    // "/".
    return "https://" + domain + "/" + (rootDir.empty() ? "" : rootDir + "/");
}

/// No two addresses are alike, so that no cache on the way answers.
std::string MyHTTP::addressOf(const std::string& path, Fields query) const {
    query.emplace_back("xram", std::to_string(corvale::Random::range(1, CACHE_BUSTER_MAX)));
    query.emplace_back("xtime", std::to_string(rt::host().clock.wallMs()));
    return getRootURL() + path + "?" + encodeUrlVariables(query);
}

void MyHTTP::send(const rt::HttpRequest& request, Callback callback) {
    url = request.url;
    onResult = std::move(callback);
    timeout = rt::player().after(TIMEOUT_MS, [this] { finish(statusResult(TIMEOUT, "timeout")); });
    loader =
        rt::host().http.send(request, [this](const rt::HttpResponse& reply) { finish(resultOf(reply)); });
}

/// Idle before the callback runs, since that often sends the next request.
void MyHTTP::finish(const Result& result) {
    // Moved out first, because a request sent from within the callback stores its own in onResult.
    const Callback callback = std::exchange(onResult, nullptr);
    timeout.reset();
    loader.reset();
    if (callback) callback(result);
}

}  // namespace game
