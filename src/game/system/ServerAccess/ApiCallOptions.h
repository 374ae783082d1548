#pragma once

#include <functional>
#include <string>

#include "corvale/utility/ApiRequestInfo.h"

namespace game {

/// How one call to the app server is made, and who hears of its outcome (an `ApiResult`).
struct ApiCallOptions {
    using SuccessCallback = std::function<void(const std::string& apiResult)>;
    using FailureCallback = std::function<void(const std::string& apiResult, const corvale::ApiRequestInfo&)>;

    static constexpr int NO_RETRY_LIMIT = -1;

    SuccessCallback successCallback = {};
    FailureCallback failureCallback = {};
    bool useConnecting = true;
    bool useErrorPop = true;
    int autoRetryLimit = 0;  ///< Attempts after the first.
    int timeoutSec = 10;
    double retryDelaySec = 10;
};

}  // namespace game
