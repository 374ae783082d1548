#pragma once

#include "corvale/utility/ApiRequestInfo.h"
#include "runtime/Signal.h"
#include "runtime/host/Http.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace corvale {

class Loggable;

/// The core of ApiUtil and of the game's ApiHelper: it sends one request with a time-out, and repeats a
/// failed attempt after a delay until it is aborted. A status of 400 or more is a failure. A handler may
/// abort, dispose or destroy its requester.
class Requester {
public:
    static constexpr int DEFAULT_SECONDS = 10;

    Requester(const Requester&) = delete;
    Requester& operator=(const Requester&) = delete;

    /// Sends nothing, and keeps method and body. `addRnd` gives each attempt a cache-busting query value.
    void setUrl(std::string url, bool retry = true, int timeoutSec = DEFAULT_SECONDS,
                double retryDelaySec = DEFAULT_SECONDS, bool addRnd = true);
    void setMethod(std::string method) { request_.method = std::move(method); }
    void setData(std::string data) { request_.body = std::move(data); }

    /// Nothing more is sent or reported.
    void abortRequest();
    /// Aborts, and sends again after the retry delay.
    void retryRequest();
    /// Sends a retry that is waiting for its delay at once.
    void forceRetryRequest();

    /// The record carries the address as sent, whatever `maskUrlDomain` says.
    ApiRequestInfo getLastRequestInfo(bool maskUrlDomain) const;

    std::function<void(const std::string& responseText)> successHandler;
    /// Called for each failed attempt; `retryCount` is the number of failures before it.
    std::function<void(const std::string& description, int httpStatusCode, int retryCount)> errorHandler;

protected:
    /// Log lines go out under the name of `owner`. Of a reply, only the first `maxReplyBytes` are passed on.
    explicit Requester(const Loggable& owner, std::size_t maxReplyBytes = std::string::npos)
        : owner_(owner), maxReplyBytes_(maxReplyBytes) {}
    ~Requester() = default;

    bool hasUrl() const { return !url_.empty(); }
    bool isShutDown() const { return isShutDown_; }
    /// Takes over address, method, headers and body. The cache-busting switch stays as it is.
    void adoptRequest(rt::HttpRequest request, bool retry, int timeoutSec, double retryDelaySec);
    /// Back to a GET without a body; the address stays.
    void clearRequest() { request_ = {}; }
    /// Aborts whatever runs and sends a first attempt.
    void startRequest();
    /// Aborts for good and lets go of the handlers.
    void shutDown();

private:
    void sendAttempt();
    void onResponse(const rt::HttpResponse& response);
    void onFailure(const std::string& description);
    void endAttempt();
    void startRetryTimer();
    void retry();

    const Loggable& owner_;
    const std::size_t maxReplyBytes_;
    std::string url_;          ///< Without the cache-busting value.
    rt::HttpRequest request_;  ///< Its address is the one last sent.
    bool enableRetry_ = true;
    bool isEnabledAddRnd_ = true;
    std::int64_t timeoutMs_ = DEFAULT_SECONDS * 1000;
    std::int64_t retryDelayMs_ = DEFAULT_SECONDS * 1000;

    bool isShutDown_ = false;
    bool isFinished_ = true;  ///< Completed, aborted or never started.
    int retryCount_ = 0;
    int httpStatusCode_ = ApiRequestInfo::NO_STATUS;
    std::optional<Date> lastRequestTime_;
    std::optional<std::string> lastBody_;

    std::unique_ptr<rt::HttpCall> call_;  ///< The attempt on the wire.
    rt::Subscription timeoutTimer_;
    rt::Subscription retryTimer_;
    rt::Lifetime lifetime_;
};

}  // namespace corvale
