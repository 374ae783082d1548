#pragma once

#include <cstdint>

#include "runtime/display/Clip.h"

namespace rt {
class TextField;
}

namespace game {

/// A debug overlay that shows how many ticks came in the last second.
class FpsMeter : public rt::Clip {
public:
    FpsMeter();

private:
    void countTick();

    rt::Ref<rt::TextField> fpsText;
    std::int64_t sinceMs;
    int ticks = 0;
    rt::Subscription ticked;
};

}  // namespace game
