#pragma once

namespace game {

/// The calls of the app server. The names tell calls apart on this side; they are not sent.
struct Api {
    static constexpr const char* APP_LAUNCH = "app_launch";
    static constexpr const char* GET_TIME = "get_time";
    static constexpr const char* SEND_DEBUG_DATA = "send_debug_data";
};

}  // namespace game
