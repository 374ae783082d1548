#pragma once

#include <string>

namespace game {

struct ServerAccessEvent {
    static constexpr const char* ServerTimeUpdated = "server_time_updated";

    std::string type;
    std::string data;  ///< The server's time, as "yyyy-MM-dd HH:mm:ss".
};

}  // namespace game
