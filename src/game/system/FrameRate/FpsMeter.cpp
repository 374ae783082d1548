/*
 * Counts player ticks and writes the total into its text field once at least a second has passed.
 */
#include "game/system/FrameRate/FpsMeter.h"

#include "runtime/Player.h"
#include "runtime/display/TextField.h"
#include "runtime/host/Clock.h"

namespace game {

FpsMeter::FpsMeter()
    : Clip("FpsMeter"),
      fpsText(child<rt::TextField>("fpsText")),
      sinceMs(rt::host().clock.elapsedMs()),
      ticked(rt::player().ticked.subscribe([this] { countTick(); })) {}

void FpsMeter::countTick() {
    ++ticks;
    const std::int64_t now = rt::host().clock.elapsedMs();
    if (now - sinceMs < 1000) return;
    // Not scaled to the time: 61 ticks in 1,016 ms show "61 fps".
    fpsText->setText(std::to_string(std::exchange(ticks, 0)) + " fps");
    sinceMs = now;
}

}  // namespace game
