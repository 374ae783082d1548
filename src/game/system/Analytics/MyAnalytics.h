#pragma once

#include <deque>
#include <optional>

#include "game/system/Analytics/MyAnalyticsEvent.h"
#include "game/system/Utils/ApiHelper.h"
#include "game/system/Utils/SavedList.h"

namespace game {

/// Sends usage events to the app server in order, one at a time, and keeps the unsent ones across a
/// suspension. The desktop goes through the same steps without sending.
class MyAnalytics : public SystemBaseClass {
public:
    explicit MyAnalytics(bool enableDebugLog = false);

    /// "_" becomes "-"; a name with anything but letters, digits and "-" is dropped.
    void sendEvent(const std::string& eventName) { enqueue("sendEvent", eventName, false); }
    /// Sent at most once per install.
    void sendEventUnique(const std::string& eventName) { enqueue("sendEventUnique", eventName, true); }
    void sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent);

    void onDeactivate() override;
    void exit() override;

    void DEBUG_validateTest() const;
    std::string DEBUG_getSendingEventName() const { return sending ? sending->eventName : ""; }
    int DEBUG_getWaitingQueueCount() const { return static_cast<int>(waiting.size()); }
    const std::vector<std::string>& DEBUG_getSentUniqueEventList() const { return sentUnique.names; }
    const std::vector<std::string>& DEBUG_getSentUniqueStageEventList() const { return sentStages.names; }
    // These two do not save.
    const std::vector<std::string>& DEBUG_delSentUniqueEventList() { return (sentUnique = {}).names; }
    const std::vector<std::string>& DEBUG_delSentUniqueStageEventList() { return (sentStages = {}).names; }

private:
    void enqueue(const std::string& caller, const std::string& eventName, bool isUnique);
    void sendEventLoop();
    bool isAlreadySent(const MyAnalyticsEvent& event) const;
    std::string urlFor(const MyAnalyticsEvent& event) const;
    void onDelivered();
    void record(const std::string& caller, SavedList& list, const char* key, const std::string& entry);

    ApiHelper apiHelper;
    const bool isProduction;
    std::optional<MyAnalyticsEvent> sending;
    std::deque<MyAnalyticsEvent> waiting;
    SavedList sentUnique;
    SavedList sentStages;  ///< Short names of first-time stage events.
    rt::Subscription loop;
};

}  // namespace game
