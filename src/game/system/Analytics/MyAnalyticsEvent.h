#pragma once

#include <string>

namespace game {

/// One usage event that waits to be sent.
struct MyAnalyticsEvent {
    MyAnalyticsEvent(std::string name, bool unique, bool stageEvent = false);
    /// Reads what `toString` wrote.
    static MyAnalyticsEvent createFrom(const std::string& text);

    /// The form in which it is saved.
    std::string toString() const;
    std::string toLogString() const;
    bool isFirstTimeStageEvent() const { return isStageEvent && eventName.find("First") != eventName.npos; }

    std::string eventName;
    std::string shortName;  ///< "F001B" for "Stage-First-001-Begin"; for other events their name.
    bool isUnique;          ///< Sent at most once per install.
    bool isStageEvent;
};

}  // namespace game
