#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "corvale/app/IErrorReporter.h"
#include "game/system/ServerAccess/ServerAccessEvent.h"
#include "game/system/ServerAccess/ServerAccessRequest.h"
#include "game/system/Utils/EventDispatcher.h"
#include "runtime/Ref.h"

namespace corvale {
class ConnectingPop;
class ErrorPop;
}  // namespace corvale

namespace game {

/// The one entry to the app server. It runs one call of each API at a time, keeps what the launch reply
/// brings, and uploads error reports when that reply asks for them.
class ServerAccessManager : public SystemBaseClass,
                            public EventDispatcher<ServerAccessEvent>,
                            public corvale::IErrorReporter {
public:
    explicit ServerAccessManager(bool enableDebugLog = false, corvale::ILogger* mirror = nullptr);

    /// The body is the JSON text of `postData`, if there is any.
    void simpleRequest(const std::string& api, const std::string& method, const std::string& url,
                       const nlohmann::json* postData = nullptr, ApiCallOptions options = {});
    /// Refused, without a callback, while a call of the same API runs.
    void request(const std::string& api, rt::HttpRequest record, ApiCallOptions options = {});

    /// Repeated until any reply comes.
    void appLaunchApiRequest(ApiCallOptions::SuccessCallback successCallback = {},
                             ApiCallOptions::FailureCallback failureCallback = {}, bool useConnecting = true,
                             bool useErrorPop = true);
    void getTimeApiRequest();
    /// Does nothing unless the launch reply switched uploads on, or it is forced.
    void sendDebugData(const std::string& event, const nlohmann::json& postData, bool force = false);
    void reportError(const corvale::ErrorInfo& info) override;
    /// While a check runs, another is dropped and never answered.
    void networkCheck(std::function<void(bool reachable)> callback, bool useConnecting = true, int retry = 2,
                      int timeoutSec = 10);

    /// Issued by the server.
    std::optional<std::string> userId();
    /// Runs on from the last reply that told it.
    std::optional<corvale::Date> serverTime() const;
    bool enableSendDebugData() const { return sendsDebugData; }

    /// `keep` pins the overlay, so that it stays across calls until it is closed with `keep` false.
    void showConnectingPop(bool keep = false);
    void closeConnectingPop(bool keep = true);
    void play_loop();

protected:
    virtual std::unique_ptr<ServerAccessRequest> makeServerAccessRequest();
    /// Throws `std::logic_error` for an API that it does not know.
    virtual void requestSuccessHandler(const ServerAccessRequest& call);
    virtual void requestFailureHandler(const ServerAccessRequest&) {}
    virtual bool apiResultHandler(const ServerAccessRequest& call) const;

    /// Empty when the reply lacks it.
    static std::string valueOf(const ServerAccessRequest& call, const std::string& key);
    /// Logs what `work` throws, after `heading`.
    void logErrorsOf(const std::string& heading, const std::function<void()>& work) const;

private:
    friend class ServerAccessRequest;

    void apiSuccessCallback(ServerAccessRequest& call);
    void apiFailureCallback(ServerAccessRequest& call);
    void tellFailure(const ServerAccessRequest& call, const std::string& caller) const;
    void removeRequest(const std::string& api);

    /// The query tells the app, then `details`, then the player.
    std::string urlWithIdentity(const std::string& path, const UrlQuery& details = {});
    void appLaunchApiProcess(const ServerAccessRequest& call);
    void takeServerTime(const ServerAccessRequest& call);
    void announceServerTime(const std::string& logLine);
    std::string serverTimeText() const;

    /// `retryApi` names the call that the dialog offers to repeat.
    void showErrorPop(const std::optional<std::string>& retryApi);
    void finishNetworkCheck(bool reachable);

    struct ReceivedTime {
        corvale::Date time;
        std::int64_t atMs;  ///< On the host's steady clock.
    };

    /// In flight, or held for the error dialog; by API name.
    std::map<std::string, std::unique_ptr<ServerAccessRequest>> requests;
    std::optional<std::string> heldUserId;
    std::optional<ReceivedTime> receivedTime;
    bool sendsDebugData = false;

    rt::Ref<corvale::ConnectingPop> connectingPop;
    rt::Ref<corvale::ErrorPop> errorPop;
    bool keepsConnectingPop = false;
    std::vector<std::string> heldApis;  ///< The calls that wait for the error dialog's answer.
    rt::Subscription pump;

    std::unique_ptr<ApiHelper> networkChecker;
    std::function<void(bool)> networkCheckCallback;
    int networkCheckLimit = 0;
    bool isCheckingNetwork = false;
};

}  // namespace game
