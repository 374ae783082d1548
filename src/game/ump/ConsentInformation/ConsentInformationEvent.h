/*
 * Turns the plug-in's answer to a consent update into an event, with a `FormError` if the update
 * failed.
 */
#pragma once

#include <stdexcept>

#include "corvale/utility/Device.h"
#include "game/system/Utils/PluginLink.h"
#include "game/ump/Codes.h"
#include "game/ump/UmpEvent.h"

namespace game::ump {

/// The outcome of updating the consent information.
struct ConsentInformationEvent {
    static constexpr const char* CONSENT_INFO_UPDATE_SUCCESS = "consent_info_update_success";
    static constexpr const char* CONSENT_INFO_UPDATE_FAILURE = "consent_info_update_failure";

    static UmpEvent convertFromStatusEvent(const PluginEvent& status) {
        if (status.type == CONSENT_INFO_UPDATE_SUCCESS) return {status.type};
        // Routing looks only for "consent_info_", so other codes with that fragment end here, and
        // the bridge logs them.
        if (status.type != CONSENT_INFO_UPDATE_FAILURE)
            throw std::runtime_error("Unknown code " + status.type);
        // Update failures on iOS are named from `RequestErrorCode`, not from the `FormStatus`
        // table that form loads use there.
        const auto convert = corvale::Device::isIos() ? RequestErrorCode::convert : FormErrorCode::convert;
        return {status.type, FormError::parse(status.data, convert)};
    }
};

}  // namespace game::ump
