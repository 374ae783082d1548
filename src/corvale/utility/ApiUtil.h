#pragma once

#include "corvale/core/BaseClass.h"
#include "corvale/core/IDisposable.h"
#include "corvale/utility/Requester.h"

#include <map>

namespace corvale {

/// The framework's requester for one address: set the handlers and the address, then doRequest().
class ApiUtil : public BaseClass, public IDisposable, public Requester {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    explicit ApiUtil(std::string logName = "API", bool enableDebugLog = false, ILogger* mirror = nullptr)
        : BaseClass(std::move(logName), enableDebugLog, mirror), Requester(static_cast<BaseClass&>(*this)) {}

    void setURLRequest(rt::HttpRequest request, bool retry = true, int timeoutSec = DEFAULT_SECONDS,
                       double retryDelaySec = DEFAULT_SECONDS) {
        adoptRequest(std::move(request), retry, timeoutSec, retryDelaySec);
    }
    void doRequest();
    void dispose() override { shutDown(); }

    /// Decodes URL-encoded "name=value&…". A name without "=" has the empty value; of equal names the last
    /// holds.
    static std::map<std::string, std::string> dictionaryFromQueryString(std::string_view text);
};

}  // namespace corvale
