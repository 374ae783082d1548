#pragma once

#include <deque>
#include <functional>

#include "game/system/SystemBaseClass.h"

namespace game {

/// The prompts that come before ads and measurement, in order: push permission, tracking authorisation and
/// the consent form. The completion runs at their end, and again when an id or a late consent update arrives;
/// with nothing to ask on the desktop it runs inside the constructor.
class MyOptIn : public SystemBaseClass {
public:
    /// Starts the consent update. `MainShori` must hold the push, tracking and consent services by now.
    explicit MyOptIn(std::function<void()> completionCallback, bool enableDebugLog = false,
                     corvale::ILogger* mirror = nullptr);

    /// Starts the prompts, once per run.
    void call();
    /// Runs a step that came due during the suspension.
    void onActivate() override;
    void optInUMP();

    bool optInCompleted() const { return _optInCompleted; }
    bool hasAuthorisationPush() const;
    bool isRequiredOptInPush() const;
    bool hasAuthorisationIDFA() const;
    bool isRequiredOptInIDFA() const;
    bool isRequiredOptInUMP() const;

private:
    using Step = void (MyOptIn::*)();

    void onUmpSetup(bool succeeded);
    void setupRequiredOptIn();
    void logStatuses() const;
    void addStep(Step step, const std::string& description);
    void callNextOptIn();
    void optInPush();
    void registerPush();
    void optInIDFA();
    void getIDFARequest();

    bool _isAlreadyCalledOptInFlow = false;
    bool _isAlreadySetupRequiredOptIn = false;
    bool _optInCompleted = false;
    Step _waitingOptIn = nullptr;  ///< Held back while the app is suspended.
    bool _blockNextOptIn = false;  ///< The chain is being built.
    bool _canCallNextOptIn = false;
    bool _isUmpSetupCompleted = false;
    std::function<void()> _completionCallback;
    std::deque<Step> _optInChain;
};

}  // namespace game
