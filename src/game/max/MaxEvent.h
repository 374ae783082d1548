#pragma once

#include <string>

namespace game {

/// One event of the mediation plug-in. A field that the plug-in left out is empty.
struct MaxEvent {
    static constexpr const char* DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr const char* DID_LOAD = "didLoad";
    static constexpr const char* DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr const char* DID_DISPLAY = "didDisplay";
    static constexpr const char* DID_CLICK = "didClick";
    static constexpr const char* DID_HIDE = "didHide";
    static constexpr const char* DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    /// May come after the `DID_HIDE` of the same ad.
    static constexpr const char* DID_REWARD_USER = "didRewardUser";
    static constexpr const char* DID_AD_EXPANDED = "didAdExpanded";
    static constexpr const char* DID_AD_COLLAPSED = "didAdCollapsed";
    static constexpr const char* DID_PAY_REVENUE = "didPayRevenue";

    /// `detail` is "Key:value,Key:value…".
    static MaxEvent fromStatus(const std::string& code, const std::string& detail);

    /// In US dollars: 0 when there is none, NaN when it is not a number.
    double revenue() const;

    std::string type;
    std::string adUnitID = {};
    std::string adNetworkName = {};
    std::string placement = {};
    std::string creativeId = {};
    std::string dspName = {};
    std::string adFormat = {};
    std::string revenueText = {};
    std::string errorCode = {};
    std::string errorMessage = {};
};

}  // namespace game
