/*
 * Drives one HTTP request through attempts, time-outs and delayed retries. sendAttempt() arms the
 * time-out and sends; a reply goes to onResponse(), while a time-out or a bad reply ends in
 * onFailure(). That reports the error and then either closes the series or starts the retry timer,
 * which leads back to sendAttempt(). Handlers may change or destroy the requester, so state is
 * settled before they are called.
 */
#include "corvale/utility/Requester.h"

#include "corvale/core/Loggable.h"
#include "corvale/utility/Random.h"
#include "corvale/utility/TimeUtil.h"
#include "runtime/Player.h"

#include <cmath>

namespace corvale {
namespace {

constexpr int MAX_RND = 999;

std::int64_t toMs(double seconds) {
    return std::llround(seconds * 1000);
}

std::string withRnd(const std::string& url) {
    // An address that already has a query is extended: "a?x=1" becomes "a?x=1&rnd=" and the
    // number.
    return url + (url.find('?') == url.npos ? "?rnd=" : "&rnd=") + std::to_string(Random::range(0, MAX_RND));
}

std::string describeFailure(const rt::HttpResponse& response) {
    const char* kind = response.insecure ? "SecurityError: " : "IOError: ";
    // The status stands in when there is no error text, as in "IOError: HTTP 404".
    return kind + (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
}

}  // namespace

void Requester::setUrl(std::string url, bool retry, int timeoutSec, double retryDelaySec, bool addRnd) {
    owner_.logDebug("setUrl() @ " + url);
    url_ = std::move(url);
    enableRetry_ = retry;
    isEnabledAddRnd_ = addRnd;
    // New times and address take effect with the next attempt or timer; one already running is
    // left alone.
    timeoutMs_ = toMs(timeoutSec);
    retryDelayMs_ = toMs(retryDelaySec);
    retryCount_ = 0;
}

void Requester::adoptRequest(rt::HttpRequest request, bool retry, int timeoutSec, double retryDelaySec) {
    request_ = std::move(request);
    // url_ gets its own copy of the address, because sendAttempt() overwrites the one in request_.
    setUrl(request_.url, retry, timeoutSec, retryDelaySec, isEnabledAddRnd_);
}

void Requester::startRequest() {
    abortRequest();
    // Only a fresh start clears the count here; retry() goes straight to sendAttempt(), so the
    // count carries on through a series.
    retryCount_ = 0;
    sendAttempt();
}

void Requester::abortRequest() {
    owner_.logDebug("abortRequest()");
    // onFailure() reads this flag after the error handler to see that the handler has aborted.
    isFinished_ = true;
    lastRequestTime_.reset();
    endAttempt();
    retryTimer_.reset();
}

void Requester::retryRequest() {
    abortRequest();
    // This works even when automatic retrying is disabled, and it leaves the failure count as it
    // is.
    startRetryTimer();
}

void Requester::forceRetryRequest() {
    if (!enableRetry_) {
        owner_.logDebug("forceRetry() @ Skip. Retrying is disabled.");
    } else if (!retryTimer_) {
        owner_.logDebug(call_ ? "forceRetry() @ Skip. An attempt is under way."
                              : "forceRetry() @ Skip. No retry is waiting.");
    } else {
        retry();
    }
}

ApiRequestInfo Requester::getLastRequestInfo(bool) const {
    if (isShutDown_) {
        return {};
    }
    return {lastRequestTime_, request_.method, request_.url, httpStatusCode_, lastBody_};
}

void Requester::shutDown() {
    abortRequest();
    // From here on sendAttempt() and startRetryTimer() do nothing; no method sets the flag back.
    isShutDown_ = true;
    enableRetry_ = false;
    clearRequest();
    successHandler = nullptr;
    errorHandler = nullptr;
}

void Requester::sendAttempt() {
    if (isShutDown_) {
        return;
    }
    isFinished_ = false;
    // Without this reset, a time-out would report the status of the attempt before.
    httpStatusCode_ = ApiRequestInfo::NO_STATUS;
    lastRequestTime_ = TimeUtil::now();
    // Built from url_ each time, so that the rnd values of repeated attempts do not pile up.
    request_.url = isEnabledAddRnd_ ? withRnd(url_) : url_;
    owner_.logDebug("sendAttempt() @ " + request_.url);
    timeoutTimer_ = rt::player().after(timeoutMs_, [this] { onFailure("Timeout."); });
    call_ =
        rt::host().http.send(request_, [this](const rt::HttpResponse& response) { onResponse(response); });
}

// The body and the handlers are copied, since ending the call or disposing the requester may free them.
void Requester::onResponse(const rt::HttpResponse& response) {
    const std::string body = response.body.substr(0, maxReplyBytes_);
    // A reply without a status leaves the body of an earlier reply in the record.
    if (response.status > 0) {
        httpStatusCode_ = response.status;
        lastBody_ = body;
    }
    if (!response.ok()) {
        onFailure(describeFailure(response));
        return;
    }
    // All state is settled before the handler runs, so a request it starts is not undone here.
    endAttempt();
    isFinished_ = true;
    retryCount_ = 0;
    if (const auto handler = successHandler) {
        handler(body);
    }
}

void Requester::onFailure(const std::string& description) {
    owner_.logError("error() @ " + description);
    endAttempt();
    // Prepared before the handler is called, since the handler may destroy the requester and its
    // members with it.
    const auto goOn = lifetime_.guard([this] {
        if (call_) {
            return;  // The handler has sent a new request, which a retry would duplicate.
        }
        if (isFinished_ || !enableRetry_) {
            abortRequest();
            retryCount_ = 0;
        } else {
            // Counted after the report, so three failures in a row report 0, 1 and 2.
            ++retryCount_;
            startRetryTimer();
        }
    });
    if (const auto handler = errorHandler) {
        handler(description, httpStatusCode_, retryCount_);
    }
    goOn();
}

void Requester::endAttempt() {
    call_.reset();
    timeoutTimer_.reset();
}

void Requester::startRetryTimer() {
    if (!isShutDown_) {
        owner_.logDebug("startRetryTimer() @ " + std::to_string(retryDelayMs_) + " ms");
        retryTimer_ = rt::player().after(retryDelayMs_, [this] { retry(); });
    }
}

void Requester::retry() {
    owner_.logInfo("retryHandler() @ Retrying... (" + std::to_string(retryCount_) + ")");
    abortRequest();
    sendAttempt();
}

}  // namespace corvale
