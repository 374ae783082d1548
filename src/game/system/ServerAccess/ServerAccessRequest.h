#pragma once

#include <optional>
#include <string>

#include "game/system/ServerAccess/ApiCallOptions.h"
#include "game/system/Utils/ApiHelper.h"
#include "game/system/Utils/UrlVariables.h"

namespace game {

class ServerAccessManager;

/// One call to the app server: it applies the retry limit, decodes the reply, and hands itself back to its
/// manager, which may destroy it there.
class ServerAccessRequest : public SystemBaseClass {
public:
    explicit ServerAccessRequest(ServerAccessManager& owner, bool enableDebugLog = false,
                                 corvale::ILogger* mirror = nullptr);

    void doRequest(std::string apiName, rt::HttpRequest request, ApiCallOptions callOptions);
    void retryRequest() { requester.retryRequest(); }
    void forceRetryRequest() { requester.forceRetryRequest(); }
    /// Absent after `dispose`.
    std::optional<corvale::ApiRequestInfo> getLastRequestInfo(bool maskUrlDomain = true) const;
    /// Empty unless the debug switch is on.
    std::string toLogString() const;
    void dispose() override;

    const std::string& api() const { return api_; }
    /// Empty until there is an outcome.
    const std::string& apiResult() const { return apiResult_; }
    /// The values of a reply that had a result, whichever it was.
    const std::optional<UrlVariables>& apiResponse() const { return apiResponse_; }
    const ApiCallOptions::SuccessCallback& successCallback() const { return options.successCallback; }
    const ApiCallOptions::FailureCallback& failureCallback() const { return options.failureCallback; }
    bool useConnecting() const { return options.useConnecting; }
    bool useErrorPop() const { return options.useErrorPop; }
    // These two are set when the transport gives up.
    int httpStatusCode() const { return httpStatusCode_; }
    int retryCount() const { return retryCount_; }

protected:
    /// Decodes a reply. Throwing makes it an invalid response.
    virtual void apiResponseHandler(const std::string& apiName, const std::string& responseText);
    void setApiResult(std::string result) { apiResult_ = std::move(result); }
    void setApiResponseData(UrlVariables values) { apiResponse_ = std::move(values); }

private:
    void apiSuccessCallback(const std::string& responseText);
    void apiFailureCallback(int status, int retries);
    const char* getApiResultFromResponse(const UrlVariables& values) const;
    void fail(const char* result);

    ServerAccessManager& manager;
    ApiHelper requester;
    ApiCallOptions options{
        .useConnecting = false, .useErrorPop = false, .autoRetryLimit = ApiCallOptions::NO_RETRY_LIMIT};
    std::string api_;
    std::string apiResult_;
    std::optional<UrlVariables> apiResponse_;
    int httpStatusCode_ = corvale::ApiRequestInfo::NO_STATUS;
    int retryCount_ = 0;
};

}  // namespace game
