#pragma once

#include "game/system/ServerAccess/Api.h"

namespace game {

/// This app's own calls.
struct MyApi : Api {
    static constexpr const char* SAMPLE = "sample";  ///< An example with a JSON reply.
};

}  // namespace game
