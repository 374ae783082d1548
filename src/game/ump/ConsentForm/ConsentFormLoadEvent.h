/*
 * Builds the events for a form load: a success carries a `ConsentForm`, a failure a `FormError`.
 */
#pragma once

#include <stdexcept>

#include "corvale/utility/Device.h"
#include "game/system/Utils/PluginLink.h"
#include "game/ump/Codes.h"
#include "game/ump/UmpEvent.h"

namespace game::ump {

/// The outcome of loading the form.
struct ConsentFormLoadEvent {
    static constexpr const char* CONSENT_FORM_LOAD_SUCCESS = "consent_form_load_success";
    static constexpr const char* CONSENT_FORM_LOAD_FAILURE = "consent_form_load_failure";

    static UmpEvent createErrorEvent(std::string message) {
        return {CONSENT_FORM_LOAD_FAILURE, FormError::ofBridge(std::move(message))};
    }

    static UmpEvent convertFromStatusEvent(const PluginEvent& status) {
        if (status.type == CONSENT_FORM_LOAD_SUCCESS) return {status.type, std::nullopt, ConsentForm()};
        // The bridge routes by a mere fragment, so a code such as "consent_form_load_started"
        // would get this far. The bridge catches the exception and logs it.
        if (status.type != CONSENT_FORM_LOAD_FAILURE) throw std::runtime_error("Unknown code " + status.type);
        // The same number has another name on iOS, so the table must fit the platform.
        const auto convert = corvale::Device::isIos() ? FormStatus::convert : FormErrorCode::convert;
        return {status.type, FormError::parse(status.data, convert)};
    }
};

}  // namespace game::ump
