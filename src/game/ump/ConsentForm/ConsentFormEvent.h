/*
 * Makes the one kind of event that tells listeners a form is over, either from the plug-in's
 * status or from a failure of the bridge itself.
 */
#pragma once

#include "game/system/Utils/PluginLink.h"
#include "game/ump/Codes.h"
#include "game/ump/UmpEvent.h"

namespace game::ump {

/// A form has closed, or could not be shown.
struct ConsentFormEvent : UserMessagingPlatformEvent {
    static UmpEvent createErrorEvent(std::string message) {
        return {CONSENT_FORM_DISMISSED, FormError::ofBridge(std::move(message))};
    }

    static UmpEvent convertFromStatusEvent(const PluginEvent& status) {
        // Empty data means that the form closed normally, so `error` stays unset.
        if (status.data.empty()) return {CONSENT_FORM_DISMISSED};
        return {CONSENT_FORM_DISMISSED, FormError::parse(status.data, FormErrorCode::convert)};
    }
};

}  // namespace game::ump
