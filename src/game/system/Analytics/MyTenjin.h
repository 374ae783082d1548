#pragma once

#include <optional>

#include "game/system/Utils/ApiHelper.h"
#include "game/system/Utils/SavedList.h"

namespace game {

/// Attribution. Its plug-in is set up once both the server's switch and the player's consent are known.
class MyTenjin : public SystemBaseClass {
public:
    static constexpr const char* VERSION = "1.5.0.1";

    /// Asks the server whether attribution is on.
    explicit MyTenjin(bool enableDebugLog = false);
    ~MyTenjin() override;

    /// After the set-up a further answer changes nothing.
    void setOptInOut(bool optIn);
    void initialize();

    /// Only at a send level of 2 or more.
    void sendTrackingEvent(const std::string& eventName, bool sendOnce = false);
    void sendEvent(const std::string& eventName) const;
    void sendEventWithValue(const std::string& eventName, int value) const;
    void sendTestEvent() const { sendEvent("__test_event"); }

    /// "USD" and "JPY" count. A value that is not a finite number is ignored.
    void addAdRevenue(double value, const std::string& currencyCode);
    /// In US dollars.
    double getAdRevenue() const;
    /// On iOS, hands the conversion values over when they have changed or when forced.
    void updatePostbackConversionValue(bool force = false);

    void dispose() override;
    /// Does not save.
    const std::vector<std::string>& DEBUG_delSentTenjinEventList() { return (sentEvents = {}).names; }

private:
    void apiSuccessHandler(const std::string& reply);
    double convertToUSD(double value, const std::string& currencyCode) const;
    bool isEnabled() const { return eventSendLevel != 0; }

    ApiHelper apiHelper;
    SavedList sentEvents;
    std::optional<bool> isOptIn;  ///< Absent until the opt-in chain has completed.
    long eventSendLevel = 0;      ///< From the server; 0 is off.
    bool isCompletedServerCheck = false;
    bool isInitialized = false;
};

}  // namespace game
