/*
 * Builds a queue of the prompts that are still undecided and works through it. The consent
 * update's answer normally builds the queue, and call() builds it if it comes first; queued steps
 * wait for call(). Each step ends by leading back to callNextOptIn(), which starts the following
 * one or, at the end of the queue, runs the completion. One flag bars progress during the
 * building, one opens the gate and one marks the flow as started.
 */
#include "game/system/Consent/MyOptIn.h"

#include "corvale/utility/Device.h"
#include "corvale/utility/Str.h"
#include "game/system/Consent/MyIDFA.h"
#include "game/system/Consent/MyUMP.h"
#include "game/system/MainShori.h"
#include "game/system/Notifications/MyPushNotifications.h"

namespace game {

using corvale::Str;

namespace {

MainShori& services() {
    return *MainShori::instance();
}

}  // namespace

MyOptIn::MyOptIn(std::function<void()> completionCallback, bool enableDebugLog, corvale::ILogger* mirror)
    : SystemBaseClass("MyOptIn", enableDebugLog, mirror), _completionCallback(std::move(completionCallback)) {
    logDebug("setupUMP() @ セットアップ開始");
    if (corvale::Device::isWindows()) {
        onUmpSetup(true);
    } else {
        services().ump->requestConsentInfoUpdate([this](bool succeeded) { onUmpSetup(succeeded); });
    }
}

bool MyOptIn::hasAuthorisationPush() const {
    return services().pushNotification->hasAuthorisation();
}

bool MyOptIn::isRequiredOptInPush() const {
    return services().pushNotification->isAuthorisationRequired();
}

bool MyOptIn::hasAuthorisationIDFA() const {
    return services().idfa->hasAuthorisation();
}

bool MyOptIn::isRequiredOptInIDFA() const {
    return services().idfa->isAuthorisationRequired();
}

bool MyOptIn::isRequiredOptInUMP() const {
    return services().ump->isConsentRequired();
}

void MyOptIn::onUmpSetup(bool succeeded) {
    logDebug(Str::format("setupUMP() @ セットアップ{0}", succeeded ? "成功" : "失敗"));
    _isUmpSetupCompleted = succeeded;
    // A late answer does not rebuild the queue of a flow that has started; it only runs the
    // completion again.
    if (_isAlreadyCalledOptInFlow) {
        _completionCallback();
    } else {
        setupRequiredOptIn();
    }
}

void MyOptIn::setupRequiredOptIn() {
    logStatuses();
    // getIDFARequest() below can call back at once where ids are unsupported, and must not advance
    // a half-built queue.
    _blockNextOptIn = true;
    if (hasAuthorisationPush()) registerPush();
    if (!isRequiredOptInIDFA()) getIDFARequest();

    if (isRequiredOptInPush()) addStep(&MyOptIn::optInPush, "プッシュ通知");
    if (isRequiredOptInIDFA()) addStep(&MyOptIn::optInIDFA, "IDFA ");
    if (isRequiredOptInUMP()) addStep(&MyOptIn::optInUMP, "UMP ");

    _isAlreadySetupRequiredOptIn = true;
    _blockNextOptIn = false;
    // An empty queue completes right here; otherwise the steps wait for call() to open the gate.
    _canCallNextOptIn = _optInChain.empty();
    callNextOptIn();
}

void MyOptIn::logStatuses() const {
    if (!isEnabledDebugLog) return;
    logDebug(Str::format("setupRequiredOptIn() @ 必要なオプトインをチェック... (UMP Setup: {0})",
                         _isUmpSetupCompleted));
    logDebug(
        Str::format("setupRequiredOptIn() @ 承認ステータス\n{0}\nPushNotification Authorisation => {1}\n"
                    "IDFA Authorisation => {2}\nUMP Consent => {3}\n{0}",
                    MyUMP::LOG_RULE, services().pushNotification->authorisationStatus(),
                    services().idfa->authorisationStatus(), services().ump->consentStatus()));
}

void MyOptIn::addStep(Step step, const std::string& description) {
    logDebug("setupRequiredOptIn() @ " + description + "オプトインを追加");
    _optInChain.push_back(step);
}

void MyOptIn::callNextOptIn() {
    if (_blockNextOptIn || !_canCallNextOptIn) {
        return logDebug(Str::format("callNextOptIn() @ スキップ: (Block: {0}, CanNext: {1})", _blockNextOptIn,
                                    _canCallNextOptIn));
    }
    if (_optInChain.empty()) {
        logDebug("callNextOptIn() @ オプトイン完了コールバック実行");
        _completionCallback();
        // Set after the callback, so optInCompleted() still gives false while that runs.
        _optInCompleted = true;
        return;
    }
    const Step step = _optInChain.front();
    // Removed before it runs, because optInUMP() comes straight back here when it skips the form
    // and must find the next step.
    _optInChain.pop_front();
    if (isActive) return (this->*step)();
    logDebug("callNextOptIn() @ アクティブではないので待機にセット");
    _waitingOptIn = step;
}

void MyOptIn::call() {
    if (_isAlreadyCalledOptInFlow) return logDebug("call() @ スキップ: 既にオプトインフローを実行済み");
    if (_optInCompleted) return logDebug("call() @ スキップ: 完了コールバック実行済み");
    logInfo("call() @ オプトイン開始");
    if (!_isAlreadySetupRequiredOptIn) {
        setupRequiredOptIn();
        // The second pass tests the flags again: an empty queue has completed during the set-up,
        // and then the flow is not started.
        return call();
    }
    _isAlreadyCalledOptInFlow = _canCallNextOptIn = true;
    callNextOptIn();
}

void MyOptIn::onActivate() {
    SystemBaseClass::onActivate();
    // Emptying the slot first keeps the step from running again at the next activation.
    if (const Step step = std::exchange(_waitingOptIn, nullptr)) {
        logDebug("onActivate() @ 待機中のオプトインを実行");
        (this->*step)();
    }
}

void MyOptIn::optInPush() {
    logInfo("optInPush() @ プッシュ通知オプトイン開始");
    // The chain moves on before the registration, which follows without a look at the player's
    // answer.
    services().pushNotification->requestAuthorisation([this] {
        callNextOptIn();
        registerPush();
    });
}

void MyOptIn::registerPush() {
    logInfo("registerPush @ プッシュ通知サービス登録開始...");
    services().pushNotification->register_(
        [this] { logInfo("registerPush @ プッシュ通知サービス登録完了"); });
}

void MyOptIn::optInIDFA() {
    logInfo("optInIDFA() @ IDFA オプトイン開始");
    services().idfa->requestAuthorisation([this] { getIDFARequest(); });
}

void MyOptIn::getIDFARequest() {
    logDebug("getIDFARequest() @ IDFA 取得リクエスト開始...");
    services().idfa->getIDFA([this] {
        logDebug("getIDFARequest() @ IDFA 取得完了");
        callNextOptIn();
    });
}

void MyOptIn::optInUMP() {
    logInfo("optInUMP() @ UMP オプトイン開始");
    // Read now and not when the queue was built, as the tracking step before may have changed the
    // answer. Without tracking authorisation the form is skipped even if consent is required.
    const bool mayTrack = hasAuthorisationIDFA();
    const bool isRequired = isRequiredOptInUMP();
    if (mayTrack && isRequired) return services().ump->showConsentForm([this] { callNextOptIn(); });
    logInfo(Str::format("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: {0}, UMP Required: {1})", mayTrack,
                        isRequired));
    callNextOptIn();
}

}  // namespace game
