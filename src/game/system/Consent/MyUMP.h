#pragma once

#include <functional>
#include <optional>

#include "game/system/SystemBaseClass.h"
#include "game/ump/ConsentRequestParameters/ConsentRequestParameters.h"
#include "runtime/Signal.h"

namespace game {

namespace ump {
struct UmpEvent;
}

/// The consent flow over the consent-form plug-in, which keeps the consent itself. Each request calls back
/// once, whatever the outcome.
class MyUMP : public SystemBaseClass {
public:
    static constexpr const char* LOG_RULE = "========================================";

    /// With a list set, even an empty one, an update starts afresh as if in the EEA.
    static void setTestDeviceIds(std::vector<std::string> hashIds = {}) {
        _testDeviceIds = std::move(hashIds);
    }

    explicit MyUMP(bool enableDebugLog = false, corvale::ILogger* mirror = nullptr);
    /// Also forgets the bridge and the test devices, for the next game of this process.
    ~MyUMP() override;

    /// A network failure is retried for ever, with a growing delay.
    void requestConsentInfoUpdate(std::function<void(bool success)> callback);
    void showConsentForm(std::function<void()> callback);
    void loadAndShowConsentFormIfRequired(std::function<void()> callback);
    void resetConsentStatus() const;
    void dispose() override { _requestParams.reset(); }

    /// A `ump::ConsentStatus`.
    std::string consentStatus() const;
    bool isConsentObtained() const;
    bool isConsentRequired() const;
    bool isPrivacyOptionsRequired() const;
    bool canRequestAds() const;

private:
    using Handler = void (MyUMP::*)(const ump::UmpEvent&);

    rt::Subscription listen(const char* type, Handler handler);
    std::string warnIfUnknown(const std::string& caller) const;
    void logStatus(const std::string& caller, bool withDebugSettings) const;
    void sendUpdate() const;
    void onUpdate(const ump::UmpEvent& event);
    void retryUpdate();
    void onFormLoad(const ump::UmpEvent& event);
    void onFormDismissed(const ump::UmpEvent& event);

    static inline std::optional<std::vector<std::string>> _testDeviceIds;

    std::optional<ump::ConsentRequestParameters> _requestParams;
    int _retryCount = 0;
    rt::Subscription _retryTimer;
    std::function<void(bool)> _setupCompletionCallback;
    std::function<void()> _formDismissedCallback;
    std::vector<rt::Subscription> updateEvents;
    std::vector<rt::Subscription> formEvents;
};

}  // namespace game
