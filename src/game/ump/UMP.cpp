/*
 * Carries calls to the consent plug-in, or to a stub on other platforms, and turns the status
 * codes that come back into events. `service` makes the one instance, whose constructor opens the
 * link or the stub and subscribes one handler to its statuses. The handler picks a converter by
 * the code and dispatches what it returns. Questions are answered by return value, while forms and
 * updates are answered through events.
 */
#include "game/ump/UMP.h"

#include "game/ump/Log.h"

namespace game::ump {

using corvale::Device;

namespace {

// A reference from `service` dangles once this is reset, so fetch it anew for each use.
std::unique_ptr<UMP> instance;

/// Status codes go to the first converter whose fragment they contain.
constexpr std::pair<const char*, UmpEvent (*)(const PluginEvent&)> ROUTES[] = {
    {"consent_info_", ConsentInformationEvent::convertFromStatusEvent},
    {"consent_form_load_", ConsentFormLoadEvent::convertFromStatusEvent},
    {"consent_form_dismissed", ConsentFormEvent::convertFromStatusEvent},
};

// `Show` becomes "jp.quillmarsh.UMP.Show".
std::string fullName(const char* call) {
    return std::string(UMP::EXTENSION_ID) + "." + call;
}

// An empty result means that there is nothing to dispatch. An unknown code or malformed error data
// makes the converter throw, which ends here as an error line and does not reach the sender of the
// status.
std::optional<UmpEvent> convert(const PluginEvent& status) {
    for (const auto& [fragment, converter] : ROUTES) {
        if (status.type.find(fragment) == std::string::npos) continue;
        try {
            return converter(status);
        } catch (const std::exception& error) {
            Log::e(std::string("onStatusEventHandler() @ ") + error.what());
            return std::nullopt;
        }
    }
    Log::w("onStatusEventHandler() @ Received unsupported status event. EventCode: " + status.type);
    return std::nullopt;
}

}  // namespace

UMP& UMP::service() {
    // The constructor is private, so `make_unique` cannot call it. `instance` is set only after
    // the constructor returns, so nothing that runs inside it may call `service`, or a second
    // bridge would be built.
    if (!instance) instance.reset(new UMP);
    return *instance;
}

void UMP::reset() {
    instance.reset();
    Log::tag = Log::NO_TAG;
}

std::string UMP::VERSION() {
    return PluginLink::versionOf(EXTENSION_ID, Log::e);
}

bool UMP::isSupported() {
    return Device::isIos() || Device::isAndroid() || Device::isWindows();
}

UMP::UMP() {
    // Set before the check, so that the error line carries the bridge's name.
    Log::tag = CLASS_NAME;
    if (!isSupported()) Log::e("Unsupported platform. All calls will be ignored.");
    setup();
}

void UMP::setup() {
    // A second call changes nothing once there is an open link or a stub, so the handler is not
    // subscribed twice. A link that failed to open is tried again.
    if (context.isOpen() || stub) return;
    // The handler holds `this`, so the subscription must not outlive the instance.
    const auto route = [this](const PluginEvent& status) { onStatusEventHandler(status); };
    if (Device::isIos() || Device::isAndroid()) {
        context = PluginLink(EXTENSION_ID);
        statusEvents = context.listen({}, route);
    } else {
        statusEvents = stub.emplace().status.subscribe(route);
    }
}

void UMP::onStatusEventHandler(const PluginEvent& status) const {
    // A status without a code is dropped without a warning.
    if (status.type.empty()) return;
    if (const auto event = convert(status)) dispatchEvent(*event);
}

// Without a context the plug-in's answers read as 0 and false: "disabled", "unknown", and nothing allowed.

std::string UMP::getDebugGeography() const {
    if (stub) return stub->getDebugGeography();
    return DebugGeography::convert(context.askInt(fullName("GetDebugGeography")));
}

bool UMP::isTestDevice() const {
    return stub ? stub->isTestDevice() : context.askBool(fullName("IsTestDevice"));
}

bool UMP::_canRequestAds() const {
    return stub ? stub->canRequestAds() : context.askBool(fullName("CanRequestAds"));
}

std::string UMP::_getConsentStatus() const {
    if (stub) return stub->getConsentStatus();
    return ConsentStatus::convert(context.askInt(fullName("GetConsentStatus")));
}

std::string UMP::_getPrivacyOptionsRequirementStatus() const {
    if (stub) return stub->getPrivacyOptionsRequirementStatus();
    // This answer is fetched with `call`, not `askInt`, so there is no 0 to fall back on and a
    // closed link is handled first.
    if (!context.isOpen()) return PrivacyOptionsRequirementStatus::UNKNOWN;
    return PrivacyOptionsRequirementStatus::convert(
        context.call(fullName("GetPrivacyOptionsRequirementStatus")));
}

bool UMP::_isConsentFormAvailable() const {
    if (stub) return stub->isConsentFormAvailable();
    // Android answers with yes or no. iOS gives a form status, of which only `AVAILABLE` counts as
    // yes.
    if (Device::isAndroid()) return context.askBool(fullName("IsConsentFormAvailable"));
    return FormStatus::convert(context.askInt(fullName("GetFormStatus"))) == FormStatus::AVAILABLE;
}

void UMP::_requestConsentInfoUpdate(const std::string& paramJson) const {
    if (stub) return stub->requestConsentInfoUpdate(paramJson);
    context.call(fullName("RequestConsentInfoUpdate"), {paramJson});
}

void UMP::_reset() const {
    if (stub) return stub->reset();
    context.call(fullName("Reset"));
}

void UMP::_show() const {
    if (stub) return stub->show();
    context.call(fullName("Show"));
}

void UMP::loadConsentForm() const {
    if (stub) return stub->loadConsentForm();
    // The failure passed along must be of the kind that the caller's listeners wait for: a failed
    // load here, a dismissal for the two calls below.
    callForForm("LoadConsentForm", ConsentFormLoadEvent::createErrorEvent);
}

void UMP::loadAndShowConsentFormIfRequired() const {
    if (stub) return stub->loadAndShowConsentFormIfRequired();
    callForForm("LoadAndShowConsentFormIfRequired", ConsentFormEvent::createErrorEvent);
}

void UMP::showPrivacyOptionsForm() const {
    if (stub) return stub->showPrivacyOptionsForm();
    callForForm("ShowPrivacyOptionsForm", ConsentFormEvent::createErrorEvent);
}

void UMP::callForForm(const char* call, UmpEvent (*failure)(std::string)) const {
    // For example, `showPrivacyOptionsForm` without a link sends "consent_form_dismissed" with the
    // number -1, an empty code and this message.
    if (!context.isOpen()) return dispatchEvent(failure("Context is null."));
    context.call(fullName(call));
}

}  // namespace game::ump
