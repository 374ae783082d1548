#pragma once

#include <optional>

#include "game/ump/ConsentForm/ConsentForm.h"
#include "game/ump/FormError.h"

namespace game::ump {

/// What the bridge sends. Its type is the plug-in's status code.
struct UmpEvent {
    std::string type;
    std::optional<FormError> error = {};
    std::optional<ConsentForm> consentForm = {};  ///< With a successful load.
};

struct UserMessagingPlatformEvent {
    static constexpr const char* CONSENT_FORM_DISMISSED = "consent_form_dismissed";
};

}  // namespace game::ump
