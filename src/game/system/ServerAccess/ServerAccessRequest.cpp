/*
 * Carries one API call from the transport to its outcome. doRequest() stores the name and options
 * and starts the helper, whose handlers either decode the reply or weigh a failure against the
 * retry limit. Both paths set `apiResult_` and end in a call to the manager, which reads the
 * outcome through the getters. As the object may be gone when that call returns, nothing may touch
 * a member after it. Name and options stay until dispose(), so a failed call can be sent again.
 */
#include "game/system/ServerAccess/ServerAccessRequest.h"

#include <stdexcept>

#include "corvale/utility/Str.h"
#include "game/system/ServerAccess/Api.h"
#include "game/system/ServerAccess/ApiResult.h"
#include "game/system/ServerAccess/ServerAccessManager.h"

namespace game {

using corvale::Str;

ServerAccessRequest::ServerAccessRequest(ServerAccessManager& owner, bool enableDebugLog,
                                         corvale::ILogger* mirror)
    : SystemBaseClass("ServerAccessRequest", enableDebugLog, mirror),
      manager(owner),
      requester("ServerAccess_API", enableDebugLog, mirror) {
    requester.successHandler = [this](const std::string& text) { apiSuccessCallback(text); };
    requester.errorHandler = [this](const auto&, int status, int retries) {
        apiFailureCallback(status, retries);
    };
}

void ServerAccessRequest::doRequest(std::string apiName, rt::HttpRequest request,
                                    ApiCallOptions callOptions) {
    // Stored before sending, because the handlers read both.
    api_ = std::move(apiName);
    options = std::move(callOptions);
    requester.setCustomURLRequest(std::move(request), true, options.timeoutSec, options.retryDelaySec);
    requester.sendRequest();
}

void ServerAccessRequest::apiSuccessCallback(const std::string& responseText) {
    logDebug("apiSuccessCallback() @ " + api_ + " 取得データ => " + excerptOf(responseText));
    try {
        apiResponseHandler(api_, responseText);
    } catch (const std::exception& error) {
        logError(excerptOf(responseText));
        logError("apiSuccessCallback() @ 受信データの処理で例外が発生。Api: " + api_ + "\n" + error.what());
        return fail(ApiResult::INVALID_RESPONSE);
    }
    // Outside the try block, so an exception from the manager is not mistaken for a bad reply.
    manager.apiSuccessCallback(*this);
}

void ServerAccessRequest::apiResponseHandler(const std::string& apiName, const std::string& responseText) {
    if (responseText.empty()) throw std::runtime_error("取得データが空。Api: " + apiName + ", Res: ");
    UrlVariables values = decodeUrlVariables(responseText);
    // A time reply counts as a success whatever result it carries, as long as its text is not
    // empty.
    if (apiName == Api::GET_TIME) values["result"] = "OK1";
    setApiResult(getApiResultFromResponse(values));
    // Moved only after the result has been read from it. Refusals such as "NG5" keep their values
    // too.
    if (values.contains("result")) setApiResponseData(std::move(values));
}

const char* ServerAccessRequest::getApiResultFromResponse(const UrlVariables& values) const {
    if (!values.contains("result")) {
        logError("getApiResultFromResponse() @ 取得データに result が存在しない。Api: " + api_);
        // Returned, not thrown, so a reply without a result goes through the manager's success
        // path and is refused there without a dialog. An empty reply throws and ends in fail().
        return ApiResult::INVALID_RESPONSE;
    }
    const std::string& code = values.at("result");
    if (code == "OK1") return ApiResult::SUCCESS;
    if (code == "NG0") return ApiResult::INVALID_PARAMS;
    if (code == "NG5") return ApiResult::MAINTENANCE;
    logWarning("getApiResultFromResponse() @ 予期せぬ result: " + code);
    return ApiResult::OTHER_ERROR;
}

void ServerAccessRequest::apiFailureCallback(int status, int retries) {
    const int limit = options.autoRetryLimit;
    logDebug(Str::format("apiFailureCallback() @ api: {0}, httpStatusCode: {1}, retry: {2}/{3}", api_, status,
                         retries, limit));
    // With a limit of 10, reports with 0 to 9 retries are left to the helper, and the one with 10
    // ends the call. The abort keeps the helper from repeating a call that has been reported as
    // failed.
    if (limit == ApiCallOptions::NO_RETRY_LIMIT || retries < limit) return;
    requester.abortRequest();
    httpStatusCode_ = status;
    retryCount_ = retries;
    fail(ApiResult::NETWORK_ERROR);
}

void ServerAccessRequest::fail(const char* result) {
    apiResult_ = result;
    // A handler may have stored values before it threw; they must not pass for those of a valid
    // reply.
    apiResponse_.reset();
    manager.apiFailureCallback(*this);
}

std::optional<corvale::ApiRequestInfo> ServerAccessRequest::getLastRequestInfo(bool maskUrlDomain) const {
    if (isDisposed) return std::nullopt;
    return requester.getLastRequestInfo(maskUrlDomain);
}

std::string ServerAccessRequest::toLogString() const {
    if (!isEnabledDebugLog) return "";
    std::string text = "Api: " + api_ + "\nResult: " + apiResult_;
    for (const auto& [key, value] : apiResponse_.value_or(UrlVariables())) text += "\n" + key + ": " + value;
    return text;
}

void ServerAccessRequest::dispose() {
    requester.dispose();
    apiResponse_.reset();
    // Releases whatever the caller's callbacks had captured.
    options.successCallback = nullptr;
    options.failureCallback = nullptr;
    SystemBaseClass::dispose();
}

}  // namespace game
