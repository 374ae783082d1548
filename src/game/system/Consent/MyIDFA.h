#pragma once

#include <optional>

#include "game/system/PluginService.h"

namespace game {

/// Asks for tracking authorisation and fetches the advertising id. Each request calls back once, whatever
/// the outcome; a second request made meanwhile takes the first one's place.
class MyIDFA : public PluginService {
public:
    explicit MyIDFA(bool enableDebugLog = false, corvale::ILogger* mirror = nullptr)
        : PluginService("MyIDFA", "advertising-id", enableDebugLog, mirror) {}

    /// Absent before the first fetch and after a failed one.
    const std::optional<std::string>& idfa() const { return _idfa; }
    bool hasIDFA() const { return _idfa.has_value(); }
    bool hasValidIDFA() const;

    std::string authorisationStatus() const;
    bool hasAuthorisation() const { return authorisationStatus() == "authorised"; }
    bool isAuthorisationRequired() const { return authorisationStatus() == "not_determined"; }

    void requestAuthorisation(std::function<void()> callback);
    void getIDFA(std::function<void()> callback);

private:
    void dummyGetIDFA();
    void onIdEvent(const PluginEvent& event);

    std::optional<std::string> _idfa;
    rt::Subscription _dummyGetIDFATimer;
    std::function<void()> _authorisationCallback;
    std::function<void()> _idfaCallback;
    rt::Subscription authorisationAnswer;
    rt::Subscription authorisationChange;
    rt::Subscription idEvents;
};

}  // namespace game
