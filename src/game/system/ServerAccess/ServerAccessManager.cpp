/*
 * Starts calls to the app server, holds them in `requests` by API name, and takes each outcome
 * back from the ServerAccessRequest that ran it. A call leaves through request() and returns
 * through apiSuccessCallback() or apiFailureCallback(), which close the overlay, run the caller's
 * callback and drop the entry, unless the error dialog keeps it for a retry. Launch and time
 * replies set the server clock, and the launch reply also brings the user id and the upload
 * switch. The network check runs beside these calls with its own helper and, on success, pushes
 * the calls still in `requests` to retry.
 */
#include "game/system/ServerAccess/ServerAccessManager.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvale/core/ErrorInfo.h"
#include "corvale/pop/ConnectingPop.h"
#include "corvale/pop/ErrorPop.h"
#include "corvale/utility/Device.h"
#include "corvale/utility/TimeUtil.h"
#include "game/Main.h"
#include "game/Setting.h"
#include "game/system/MainShori.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/Scene/SceneController.h"
#include "game/system/ServerAccess/Api.h"
#include "game/system/ServerAccess/ApiResult.h"
#include "game/system/SysUtil.h"
#include "game/system/Utils/PendingCallback.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace game {

using corvale::Device;
using corvale::ErrorPop;
using corvale::Str;

namespace {

constexpr unsigned POP_FRAMES = 3;
constexpr int DEBUG_DATA_RETRIES = 10;
constexpr double NETWORK_CHECK_DELAY_SEC = 2;
constexpr long long END_OF_YEAR_9999 = 253'402'300'799;

ApiCallOptions unseen(int autoRetryLimit) {
    return {.useConnecting = false, .useErrorPop = false, .autoRetryLimit = autoRetryLimit};
}

/// 0 for a text that is no number.
long long integerOf(const std::string& text) {
    // Reads the leading digits, so "12abc" gives 12. Text out of range comes back as the nearest
    // `long long` limit, which takeServerTime() then clamps.
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

// `pump` is declared after both pops, so it is set up last: a tick that reaches play_loop() finds
// them made.
ServerAccessManager::ServerAccessManager(bool enableDebugLog, corvale::ILogger* mirror)
    : SystemBaseClass("ServerAccessManager", enableDebugLog, mirror),
      connectingPop(rt::make<corvale::ConnectingPop>(POP_FRAMES, POP_FRAMES)),
      errorPop(rt::make<ErrorPop>(POP_FRAMES)),
      pump(rt::player().ticked.subscribe([this] { play_loop(); })) {}

void ServerAccessManager::play_loop() {
    connectingPop->playLoop();
    errorPop->playLoop();
}

// Calls

void ServerAccessManager::simpleRequest(const std::string& api, const std::string& method,
                                        const std::string& url, const nlohmann::json* postData,
                                        ApiCallOptions options) {
    rt::HttpRequest record{.url = url, .method = method};
    // A null pointer and a JSON null both leave the request without body and content type; an
    // empty object is still sent, as "{}".
    if (postData && !postData->is_null()) {
        record.headers = {{"Content-Type", "application/json"}};
        // `replace` swaps invalid UTF-8 for a replacement character. The default handler would
        // throw instead, and a broken byte in a debug text would stop its upload.
        record.body = postData->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    request(api, std::move(record), std::move(options));
}

void ServerAccessManager::request(const std::string& api, rt::HttpRequest record, ApiCallOptions options) {
    // Checked before the overlay is shown, as a refused call gets no outcome that would close it.
    // A call held for the error dialog still has its entry and blocks its API too.
    if (requests.contains(api)) return logError("既に同じ API が実行中です。API: " + api);
    if (options.useConnecting) showConnectingPop();
    (requests[api] = makeServerAccessRequest())->doRequest(api, std::move(record), std::move(options));
}

std::unique_ptr<ServerAccessRequest> ServerAccessManager::makeServerAccessRequest() {
    return std::make_unique<ServerAccessRequest>(*this, isEnabledDebugLog, logger);
}

void ServerAccessManager::appLaunchApiRequest(ApiCallOptions::SuccessCallback successCallback,
                                              ApiCallOptions::FailureCallback failureCallback,
                                              bool useConnecting, bool useErrorPop) {
    // With no retry limit, transport errors do not reach the failure callback. It runs for a reply
    // that cannot be decoded or whose result is not a success.
    request(Api::APP_LAUNCH, {urlWithIdentity("/api_v1/app_launch.php")},
            {std::move(successCallback), std::move(failureCallback), useConnecting, useErrorPop,
             ApiCallOptions::NO_RETRY_LIMIT});
}

void ServerAccessManager::getTimeApiRequest() {
    request(Api::GET_TIME, {SysUtil::appServerUrl("/api_v1/get_time.php")}, unseen(0));
}

void ServerAccessManager::sendDebugData(const std::string& event, const nlohmann::json& postData,
                                        bool force) {
    if (!sendsDebugData && !force) return;
    logWarning("sendDebugData() @ デバッグデータ送信 => Event: " + event);
    const std::string url = urlWithIdentity("/api_v1/send_debug_data.php", {{"event", event}});
    // Uploads share one API name, so an event that comes while another upload runs is refused by
    // request() and not queued.
    simpleRequest(Api::SEND_DEBUG_DATA, "POST", url, &postData, unseen(DEBUG_DATA_RETRIES));
}

void ServerAccessManager::reportError(const corvale::ErrorInfo& info) {
    sendDebugData(info.eventName(), info.data());
}

std::string ServerAccessManager::urlWithIdentity(const std::string& path, const UrlQuery& details) {
    const char* os = Device::isIos() ? "1" : Device::isAndroid() ? "2" : "3";
    UrlQuery query{SysUtil::appIdField(), {"app_ver", MainShori::vNo}, {"os", os}};
    query.insert(query.end(), details.begin(), details.end());
    // Before the server has issued an id the field is left out, not sent empty.
    if (const auto id = userId()) query.emplace_back("qm_user_id", *id);
    return SysUtil::appServerUrl(path, query);
}

std::optional<std::string> ServerAccessManager::userId() {
    // A missing id is not cached, so the store is read again at each call until there is one.
    if (!heldUserId) heldUserId = Str::emptyToNull(getFromDB(SaveKeys::SERVER_USER_ID).asString());
    return heldUserId;
}

// Outcomes

void ServerAccessManager::apiSuccessCallback(ServerAccessRequest& call) {
    closeConnectingPop();
    if (apiResultHandler(call)) {
        // The manager takes the reply first, so the caller's callback already sees the new time
        // and user id. Both share one guard: if requestSuccessHandler() throws, the callback is
        // skipped. Launch processing has its own guard, so an error there still lets the callback
        // run.
        logErrorsOf("apiSuccessCallback() @ コールバックで例外発生\n", [&] {
            requestSuccessHandler(call);
            if (call.successCallback()) call.successCallback()(call.apiResult());
        });
    } else {
        // A reply that was decoded but carries a bad result ends here, without the error dialog
        // that apiFailureCallback() may open.
        requestFailureHandler(call);
        tellFailure(call, "apiSuccessCallback.failureCallback");
    }
    // Must come last, because it destroys `call`. Until then the API counts as running, so a
    // callback that requests the same API is refused.
    removeRequest(call.api());
}

void ServerAccessManager::apiFailureCallback(ServerAccessRequest& call) {
    closeConnectingPop();
    tellFailure(call, "apiFailureCallback");
    // Returns without removing the entry, since a retry sends the same request object again. The
    // failure callback has already run by now, so it can run once more for each retry that fails.
    // Other results cannot be retried, and their entry goes at once.
    if (call.useErrorPop() && call.apiResult() == ApiResult::NETWORK_ERROR) return showErrorPop(call.api());
    if (call.useErrorPop()) showErrorPop(std::nullopt);
    removeRequest(call.api());
}

void ServerAccessManager::tellFailure(const ServerAccessRequest& call, const std::string& caller) const {
    if (!call.failureCallback()) return;
    // The request info is empty after dispose(), so this has to run before removeRequest(), as in
    // both callers.
    logErrorsOf(caller + "() @ コールバックで例外発生\n",
                [&] { call.failureCallback()(call.apiResult(), *call.getLastRequestInfo()); });
}

void ServerAccessManager::removeRequest(const std::string& api) {
    // extract() takes the entry out of the map before dispose() runs, and the request is destroyed
    // when this statement ends. A name without an entry does nothing.
    if (const auto entry = requests.extract(api)) entry.mapped()->dispose();
}

void ServerAccessManager::logErrorsOf(const std::string& heading, const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& error) {
        logError(heading + error.what());
    }
}

bool ServerAccessManager::apiResultHandler(const ServerAccessRequest& call) const {
    return call.apiResult() == ApiResult::SUCCESS;
}

// A subclass with further APIs has to handle them itself and pass on the rest: the exception
// thrown for an unknown one is logged by apiSuccessCallback() and costs the caller its success
// callback.
void ServerAccessManager::requestSuccessHandler(const ServerAccessRequest& call) {
    if (call.api() == Api::APP_LAUNCH) {
        logErrorsOf("appLaunchApiProcess() @ 何らかの問題発生。", [&] { appLaunchApiProcess(call); });
    } else if (call.api() == Api::GET_TIME) {
        takeServerTime(call);
        announceServerTime("サーバー時刻取得成功: " + serverTimeText());
    } else if (call.api() != Api::SEND_DEBUG_DATA) {
        throw std::logic_error("ServerAccessManager 側では実装していない。Api: " + call.api());
    }
}

std::string ServerAccessManager::valueOf(const ServerAccessRequest& call, const std::string& key) {
    const auto& values = call.apiResponse();
    return values && values->contains(key) ? values->at(key) : "";
}

void ServerAccessManager::appLaunchApiProcess(const ServerAccessRequest& call) {
    takeServerTime(call);
    // A reply without an id leaves the known one in place, in memory and in the store.
    if (const std::string id = valueOf(call, "qm_user_id"); !id.empty()) {
        heldUserId = id;
        setForDB(SaveKeys::SERVER_USER_ID, id, true);
    }
    // Switches uploads on but not off: a later launch reply with another value changes nothing.
    if (integerOf(valueOf(call, "send_debug")) == 1) sendsDebugData = true;
    announceServerTime(Str::format("アプリ起動 API データ取得成功 (time: {0}, userId: {1}, sendDebug: {2})",
                                   serverTimeText(), userId().value_or("null"), sendsDebugData));
}

// The server's time

void ServerAccessManager::takeServerTime(const ServerAccessRequest& call) {
    const std::string text = valueOf(call, "time");
    if (text.empty()) return;
    // The upper bound keeps the year at four digits, as the event's date format needs. For example
    // "-5" becomes 0 and "300000000000" becomes 253402300799.
    const auto seconds = std::clamp(integerOf(text), 0LL, END_OF_YEAR_9999);
    receivedTime = {corvale::TimeUtil::dateFromUnixTime(seconds), rt::host().clock.elapsedMs()};
}

std::optional<corvale::Date> ServerAccessManager::serverTime() const {
    if (!receivedTime) return std::nullopt;
    // Adds the time passed since the reply, so a change of the device's date has no effect. A
    // reply of 1700000000 taken at 5000 ms and asked for at 65000 ms gives 1700000060.
    return receivedTime->time + std::chrono::milliseconds(rt::host().clock.elapsedMs() - receivedTime->atMs);
}

std::string ServerAccessManager::serverTimeText() const {
    return receivedTime ? Str::dateFormat(*serverTime()) : "null";
}

void ServerAccessManager::announceServerTime(const std::string& logLine) {
    logInfo(logLine);
    // A reply without a time still sends the event if an earlier one brought it, with the clock as
    // it has run on since.
    if (receivedTime) dispatchEvent({ServerAccessEvent::ServerTimeUpdated, serverTimeText()});
}

// The overlay and the dialog

void ServerAccessManager::showConnectingPop(bool keep) {
    if (keep) keepsConnectingPop = true;
    // An overlay that is pinned and already up is not started again. Pinning one that is up
    // unpinned sets the flag and leaves the display running; a false `keep` does not lift an
    // earlier pin.
    if (!keepsConnectingPop || !connectingPop->parent()) {
        connectingPop->setCloseCallback([this] { connectingPop->removeFromParent(); });
        connectingPop->show();
    }
    main->addChild(connectingPop);
}

// The default, true, respects a pin, so the end of a single call leaves a pinned overlay up. False
// lifts the pin and closes it.
void ServerAccessManager::closeConnectingPop(bool keep) {
    if (!keep) keepsConnectingPop = false;
    if (!keepsConnectingPop && connectingPop->parent()) connectingPop->close();
}

/// One answer settles every call that failed while the dialog was up; none may stay held for ever.
void ServerAccessManager::showErrorPop(const std::optional<std::string>& retryApi) {
    if (retryApi) heldApis.push_back(*retryApi);
    const auto onAnswer = [this](const ErrorPop::Button& button, const std::any&) {
        errorPop->removeFromParent();
        const bool retries = button == ErrorPop::BTN_RETRY;
        // The list is emptied before the loop, so a call that fails again during its retry can
        // enter the new list without disturbing this pass.
        for (const std::string& api : std::exchange(heldApis, {})) {
            if (!retries) {
                removeRequest(api);
                continue;
            }
            // apiFailureCallback() closed the overlay before the dialog opened, so a retry has to
            // bring it back.
            if (requests.at(api)->useConnecting()) showConnectingPop();
            requests.at(api)->retryRequest();
        }
        if (!retries) main->sceneController->toScene(main->titleSceneClass);
    };
    errorPop->show(retryApi ? ErrorPop::ERR_RETRY_OR_TITLE : ErrorPop::ERR_GO_TITLE, onAnswer);
    main->addChild(errorPop);
}

// The network check

void ServerAccessManager::networkCheck(std::function<void(bool)> callback, bool useConnecting, int retry,
                                       int timeoutSec) {
    // Answers before returning, with no overlay and no check marked as running.
    if (Device::isWindows()) return callback(true);
    if (std::exchange(isCheckingNetwork, true))
        return logDebug("networkCheck() @ 既にネットワークチェック実行中のためスキップ。");
    if (useConnecting) showConnectingPop();

    // The helper is built once and kept. Its handlers read the callback and the limit from
    // members, so each check brings its own.
    if (!networkChecker) {
        networkChecker = std::make_unique<ApiHelper>("NWCheck", isEnabledDebugLog, logger);
        networkChecker->setUrl(setting::probeURL.value(), true, timeoutSec, NETWORK_CHECK_DELAY_SEC);
        networkChecker->successHandler = [this](const auto&) { finishNetworkCheck(true); };
        networkChecker->errorHandler = [this](const auto&, int, int retries) {
            // With a limit of 2, failures reported with 0 or 1 retries are passed over; the one
            // with 2 aborts the helper and answers false.
            if (retries < networkCheckLimit) return;
            networkChecker->abortRequest();
            finishNetworkCheck(false);
        };
    }
    networkCheckCallback = std::move(callback);
    networkCheckLimit = retry;
    networkChecker->sendRequest();
}

void ServerAccessManager::finishNetworkCheck(bool reachable) {
    callOnce(networkCheckCallback, reachable);
    if (reachable) {
        logDebug("forceRetryWaitingRequests() @ 待機中 API の強制リトライ実行");
        for (const auto& [api, call] : requests) call->forceRetryRequest();
    }
    closeConnectingPop();
    // Cleared last, so a check requested from inside the callback is dropped.
    isCheckingNetwork = false;
}

}  // namespace game
