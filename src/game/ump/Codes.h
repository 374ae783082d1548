#pragma once

#include <string>

#include "runtime/host/Plugins.h"

// The texts for the plug-in's values. `convert` warns of a value that it does not know, and then gives
// `UNKNOWN` for the two consent statuses and the number as text for the rest.

namespace game::ump {

struct DebugGeography {
    static constexpr const char* DEBUG_GEOGRAPHY_DISABLED = "disabled";
    static constexpr const char* DEBUG_GEOGRAPHY_EEA = "eea";
    static constexpr const char* DEBUG_GEOGRAPHY_NOT_EEA = "not_eea";
    /// By their numbers.
    static constexpr const char* ALL[] = {DEBUG_GEOGRAPHY_DISABLED, DEBUG_GEOGRAPHY_EEA,
                                          DEBUG_GEOGRAPHY_NOT_EEA};

    static std::string convert(int value);
};

/// The words in which the plug-in says whether something is needed.
struct Requirement {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* NOT_REQUIRED = "not_required";
    static constexpr const char* REQUIRED = "required";
};

struct ConsentStatus : Requirement {
    static constexpr const char* OBTAINED = "obtained";

    /// Android numbers the two middle values the other way round.
    static std::string convert(int value);
};

struct PrivacyOptionsRequirementStatus : Requirement {
    /// The plug-in gives a number, or the name of the constant.
    static std::string convert(const rt::PluginValue& value);
};

struct FormStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* UNAVAILABLE = "unavailable";

    static std::string convert(int value);
};

struct RequestErrorCode {
    static constexpr const char* INTERNAL = "internal";
    static constexpr const char* INVALID_APP_ID = "invalid_app_id";
    static constexpr const char* NETWORK = "network";
    static constexpr const char* MISCONFIGURATION = "misconfiguration";

    static std::string convert(int value);
};

struct FormErrorCode {
    static constexpr const char* INTERNAL_ERROR = "internal_error";
    static constexpr const char* INTERNET_ERROR = "internet_error";
    static constexpr const char* INVALID_OPERATION = "invalid_operation";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* ALREADY_USED = "already_used";
    static constexpr const char* UNAVAILABLE = "unavailable";
    static constexpr const char* INVALID_VIEW_CONTROLLER = "invalid_view_controller";

    /// Each of the two systems has numbers of its own.
    static std::string convert(int value);
};

}  // namespace game::ump
