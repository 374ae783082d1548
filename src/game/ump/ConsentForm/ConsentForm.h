#pragma once

namespace game::ump {

/// The form that the plug-in has loaded.
struct ConsentForm {
    void show() const;
};

}  // namespace game::ump
