/*
 * Turns the numbers of the consent plug-in into fixed texts. Each table lists its texts in numeric
 * order, and `lookUp` picks one by its distance from the first number, warning when the value
 * falls outside. Two of the conversions choose their table by platform, and the privacy status
 * also accepts names.
 */
#include "game/ump/Codes.h"

#include <vector>

#include "corvale/utility/Device.h"
#include "corvale/utility/Str.h"
#include "game/ump/Log.h"

namespace game::ump {

using corvale::Device;

namespace {

void warnOf(const std::string& className, const std::string& value) {
    Log::w(className + ".convert() @ Unsupported value => " + value);
}

/// `texts` are those of the values from `first` upwards.
std::string lookUp(const char* className, int value, int first, const std::vector<const char*>& texts,
                   const char* fallback = nullptr) {
    // With `first` 5, the value 6 picks index 1, while 4 fails the first test. That test also
    // keeps the index from going negative.
    if (value >= first && value - first < std::ssize(texts)) return texts[value - first];
    warnOf(className, std::to_string(value));
    return fallback ? fallback : std::to_string(value);
}

}  // namespace

std::string DebugGeography::convert(int value) {
    return lookUp("DebugGeography", value, 0, std::vector(std::begin(ALL), std::end(ALL)));
}

std::string ConsentStatus::convert(int value) {
    std::vector texts{UNKNOWN, REQUIRED, NOT_REQUIRED, OBTAINED};
    // The table starts with 1 as required and 2 as not required; after the swap, 1 means not
    // required on Android.
    if (Device::isAndroid()) std::swap(texts[1], texts[2]);
    return lookUp("ConsentStatus", value, 0, texts, UNKNOWN);
}

std::string PrivacyOptionsRequirementStatus::convert(const rt::PluginValue& value) {
    constexpr const char* CLASS_NAME = "PrivacyOptionsRequirementStatus";
    if (const double* number = std::get_if<double>(&value))
        return lookUp(CLASS_NAME, static_cast<int>(*number), 0, {UNKNOWN, NOT_REQUIRED, REQUIRED}, UNKNOWN);

    // A value that is neither number nor text goes on as "null", so it is warned about and ends as
    // `UNKNOWN`.
    const std::string name =
        std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "null";
    if (name == "NOT_REQUIRED") return NOT_REQUIRED;
    if (name == "REQUIRED") return REQUIRED;
    // "UNKNOWN" is a proper name for the plug-in to give, so it passes without a warning.
    if (name != "UNKNOWN") warnOf(CLASS_NAME, name);
    return UNKNOWN;
}

std::string FormStatus::convert(int value) {
    return lookUp("FormStatus", value, 0, {UNKNOWN, AVAILABLE, UNAVAILABLE});
}

std::string RequestErrorCode::convert(int value) {
    // These codes start at 1, so 0 is warned about and comes back as "0".
    return lookUp("RequestErrorCode", value, 1, {INTERNAL, INVALID_APP_ID, NETWORK, MISCONFIGURATION});
}

std::string FormErrorCode::convert(int value) {
    constexpr int FIRST_ON_IOS = 5;
    // Stays empty on any other system, where each code is then warned about and returned as a
    // number.
    std::vector<const char*> texts;
    if (Device::isAndroid()) texts = {INTERNAL_ERROR, INTERNET_ERROR, INVALID_OPERATION, TIMEOUT};
    if (Device::isIos())
        texts = {INTERNAL_ERROR, ALREADY_USED, UNAVAILABLE, TIMEOUT, INVALID_VIEW_CONTROLLER};
    // The same text can have two numbers: `TIMEOUT` is 4 on Android, the fourth from 1, and 8 on
    // iOS, the fourth from 5.
    return lookUp("FormErrorCode", value, Device::isIos() ? FIRST_ON_IOS : 1, texts);
}

}  // namespace game::ump
