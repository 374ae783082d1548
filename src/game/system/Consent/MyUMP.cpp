/*
 * Drives the consent plug-in by listening for its events before each request and turning the
 * outcome into one stored callback. There are two independent paths, each with its own callback
 * and listener list: the consent update, which repeats itself after network failures, and the
 * form, which is loaded, shown and waited for until it is dismissed. The consent state is read
 * from the plug-in at each query; nothing is cached here, and the answer may be unknown until an
 * update has finished.
 */
#include "game/system/Consent/MyUMP.h"

#include <algorithm>

#include "corvale/utility/Device.h"
#include "corvale/utility/Str.h"
#include "game/system/Utils/PendingCallback.h"
#include "game/ump/Codes.h"
#include "game/ump/ConsentForm/ConsentFormEvent.h"
#include "game/ump/ConsentForm/ConsentFormLoadEvent.h"
#include "game/ump/ConsentInformation/ConsentInformationEvent.h"
#include "game/ump/UMP.h"
#include "runtime/Player.h"

namespace game {

using corvale::Str;
using namespace ump;

namespace {

constexpr int RETRY_UNIT_MS = 500;
constexpr int MAX_RETRY_DOUBLINGS = 6;

ConsentInformation information() {
    return UMP::service().getConsentInformation();
}

std::string describe(const FormError& error) {
    return "ErrorCode: " + error.getErrorCode() + ", Message: " + error.getMessage() +
           ", OriginalCode: " + std::to_string(error.getOriginalErrorCode());
}

// The platforms report a lost connection under different codes; the form code is the one compared
// everywhere but on iOS.
bool isNetworkFailure(const FormError& error) {
    return error.getErrorCode() ==
           (corvale::Device::isIos() ? RequestErrorCode::NETWORK : FormErrorCode::INTERNET_ERROR);
}

ConsentRequestParameters parametersForTest(const std::vector<std::string>& deviceIds) {
    ConsentDebugSettingsBuilder settings;
    settings.setDebugGeography(DebugGeography::DEBUG_GEOGRAPHY_EEA);
    for (const std::string& id : deviceIds) settings.addTestDeviceHashedId(id);
    return ConsentRequestParametersBuilder().setConsentDebugSettings(settings.build()).build();
}

}  // namespace

MyUMP::MyUMP(bool enableDebugLog, corvale::ILogger* mirror)
    : SystemBaseClass("MyUMP", enableDebugLog, mirror) {
    logInfo("UMP.VERSION: " + UMP::VERSION());
}

MyUMP::~MyUMP() {
    // Static, so it would outlive this object and turn the next one's update into a test.
    _testDeviceIds.reset();
    UMP::reset();
}

// The handler is bound to this object, and letting go of the returned subscription ends the
// listening, so it has to be kept in a member.
rt::Subscription MyUMP::listen(const char* type, Handler handler) {
    return UMP::service().addEventListener(type, std::bind_front(handler, this));
}

// The update

void MyUMP::requestConsentInfoUpdate(std::function<void(bool)> callback) {
    logInfo("requestConsentInfoUpdate() @ セットアップ開始");
    _setupCompletionCallback = std::move(callback);
    // Forgets the consent of an earlier run, which could otherwise leave nothing to ask in the
    // test.
    if (_testDeviceIds) resetConsentStatus();
    _requestParams = _testDeviceIds ? parametersForTest(*_testDeviceIds) : ConsentRequestParameters();

    updateEvents.clear();
    updateEvents.push_back(listen(ConsentInformationEvent::CONSENT_INFO_UPDATE_SUCCESS, &MyUMP::onUpdate));
    updateEvents.push_back(listen(ConsentInformationEvent::CONSENT_INFO_UPDATE_FAILURE, &MyUMP::onUpdate));
    sendUpdate();
}

void MyUMP::sendUpdate() const {
    // dispose() empties the parameters, so a retry still waiting then sends nothing.
    if (_requestParams) information().requestConsentInfoUpdate(*_requestParams);
}

void MyUMP::onUpdate(const UmpEvent& event) {
    if (event.error) {
        logError("requestConsentInfoUpdate() @ 同意情報の更新に失敗。" + describe(*event.error));
        // Leaves listeners and callback in place, since the answer to the retry comes through this
        // same handler.
        if (isNetworkFailure(*event.error)) return retryUpdate();
    } else {
        logStatus("requestConsentInfoUpdate", true);
    }
    // Cleared before the callback, which may make a new request and add listeners of its own.
    updateEvents.clear();
    callOnce(_setupCompletionCallback, !event.error);
}

void MyUMP::retryUpdate() {
    // The delay doubles from 1,000 ms at the first retry (500 shifted by 1) to 32,000 ms at the
    // sixth (500 shifted by 6) and stays there; the cap also keeps the shift from overflowing. The
    // count runs on over the object's lifetime.
    const int delayMs = RETRY_UNIT_MS << std::min(MAX_RETRY_DOUBLINGS, ++_retryCount);
    logInfo(Str::format("requestConsentInfoUpdate() @ リトライ待機中... (試行回数:{0}, 遅延:{1}ミリ秒)",
                        _retryCount, delayMs));
    _retryTimer = rt::player().after(delayMs, [this] {
        logDebug("requestConsentInfoUpdate() @ リトライ開始");
        sendUpdate();
    });
}

// The form

void MyUMP::showConsentForm(std::function<void()> callback) {
    logDebug("showUMPConsentForm() @ 同意フォームのロード開始...");
    _formDismissedCallback = std::move(callback);
    formEvents.clear();
    formEvents.push_back(listen(ConsentFormLoadEvent::CONSENT_FORM_LOAD_SUCCESS, &MyUMP::onFormLoad));
    formEvents.push_back(listen(ConsentFormLoadEvent::CONSENT_FORM_LOAD_FAILURE, &MyUMP::onFormLoad));
    UMP::service().loadConsentForm();
}

// Here the plug-in loads the form and decides by itself, so the dismissal event alone ends the
// request.
void MyUMP::loadAndShowConsentFormIfRequired(std::function<void()> callback) {
    logDebug("loadAndShowConsentFormIfRequired() @ 同意フォームのロード＆表示開始...");
    _formDismissedCallback = std::move(callback);
    formEvents.clear();
    formEvents.push_back(listen(ConsentFormEvent::CONSENT_FORM_DISMISSED, &MyUMP::onFormDismissed));
    UMP::service().loadAndShowConsentFormIfRequired();
}

void MyUMP::onFormLoad(const UmpEvent& event) {
    formEvents.clear();
    if (event.error) {
        logError("consentFormLoadFailureHandler() @ 同意フォームのロード失敗。\n" + describe(*event.error));
        return callOnce(_formDismissedCallback);
    }
    const bool isAvailable = information().isConsentFormAvailable();
    logDebug("consentFormLoadSuccessHandler() @ 同意フォームのロード成功。");
    logDebug(Str::format("consentFormLoadSuccessHandler() @ IsConsentFormAvailable => {0}", isAvailable));
    // A form that cannot be shown still runs the callback, or the opt-in chain would stop here.
    if (!isAvailable) {
        logError("consentFormLoadSuccessHandler() @ 同意フォーム利用不可");
        return callOnce(_formDismissedCallback);
    }
    // Must come before show(), so that no dismissal is missed.
    formEvents.push_back(listen(ConsentFormEvent::CONSENT_FORM_DISMISSED, &MyUMP::onFormDismissed));
    event.consentForm->show();
}

// An error also ends the request, so the caller learns only that the form is over, not how.
void MyUMP::onFormDismissed(const UmpEvent& event) {
    if (event.error) {
        logError("consentFormDismissedHandler() @ 同意フォームの表示エラー。\n" + describe(*event.error));
    } else {
        logDebug("consentFormDismissedHandler() @ 同意フォームが閉じられた。");
    }
    logStatus("consentFormDismissedHandler", false);
    formEvents.clear();
    callOnce(_formDismissedCallback);
}

// Queries

void MyUMP::resetConsentStatus() const {
    information().reset();
}

std::string MyUMP::consentStatus() const {
    return information().getConsentStatus();
}

/// Gives the status.
std::string MyUMP::warnIfUnknown(const std::string& caller) const {
    const std::string status = consentStatus();
    if (status == ConsentStatus::UNKNOWN)
        logWarning(caller + "() @ 同意ステータスが Unknown でした。セットアップが未完了の可能性があります。");
    return status;
}

bool MyUMP::isConsentObtained() const {
    const std::string status = warnIfUnknown("isConsentObtained");
    // Everything but these two counts, so a player who need not be asked is treated like one who
    // has answered.
    return status != ConsentStatus::REQUIRED && status != ConsentStatus::UNKNOWN;
}

bool MyUMP::isConsentRequired() const {
    // Unknown gives false, so an opt-in queue built before the update has finished may lack the
    // form.
    return warnIfUnknown("isConsentRequired") == ConsentStatus::REQUIRED;
}

bool MyUMP::isPrivacyOptionsRequired() const {
    return information().getPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::REQUIRED;
}

bool MyUMP::canRequestAds() const {
    return information().canRequestAds();
}

void MyUMP::logStatus(const std::string& caller, bool withDebugSettings) const {
    if (!isEnabledDebugLog) return;
    std::string text = caller + "() @ ステータス\n" + LOG_RULE + "\n";
    if (withDebugSettings) {
        text += Str::format("Test Device => {0}\nDebug Geography => {1}\n", UMP::service().isTestDevice(),
                            UMP::service().getDebugGeography());
    }
    text += Str::format(
        "Consent Status => {0}\nConsent Required => {1}\nConsent Form Available => {2}\n"
        "Privacy Options Requirement Status => {3}\nCan Request Ads => {4}\n",
        consentStatus(), isConsentRequired(), information().isConsentFormAvailable(),
        information().getPrivacyOptionsRequirementStatus(), canRequestAds());
    logDebug(text + LOG_RULE);
}

}  // namespace game
