#pragma once

#include "corvale/utility/Requester.h"
#include "game/system/SystemBaseClass.h"

namespace game {

/// The services' requester for one URL: assign the handlers, `setUrl`, then `sendRequest`. Attempts and
/// retries go on while the app is suspended.
class ApiHelper : public SystemBaseClass, public corvale::Requester {
public:
    /// No real reply comes near this. A longer one is cut here, so that no handler can hold up a frame.
    static constexpr std::size_t MAX_REPLY_BYTES = 8 << 10;

    explicit ApiHelper(std::string logName = "API", bool enableDebugLog = false,
                       corvale::ILogger* mirror = nullptr);

    /// Adopts a ready request. Whether "rnd" is added stays as it is.
    void setCustomURLRequest(rt::HttpRequest request, bool retry = true, int timeoutSec = DEFAULT_SECONDS,
                             double retryDelaySec = DEFAULT_SECONDS) {
        adoptRequest(std::move(request), retry, timeoutSec, retryDelaySec);
    }
    /// Back to a GET without a body.
    void resetURLRequest() { clearRequest(); }

    /// Cancels a pending attempt and starts afresh.
    void sendRequest();
    /// The same without the check for a URL.
    void resetRequest() { startRequest(); }
    void dispose() override;
};

}  // namespace game
