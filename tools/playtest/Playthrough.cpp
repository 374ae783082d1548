/*
 * Runs one game on a headless host tick by tick and turns each gesture into pointer calls with
 * ticks between them. Missing art and sounds are only noted by the subscriptions; tick() throws
 * the first of them once the host's tick is over, so the failure reaches the caller and does not
 * break into the game's own code. Waits and gestures go through tick() and so pass the same check.
 */
#include "playtest/Playthrough.h"

#include <cmath>

#include "playtest/Script.h"
#include "runtime/PointerRouter.h"
#include "runtime/art/Library.h"

namespace playtest {

Playthrough::Playthrough(platform::HeadlessOptions options) : host_(std::move(options)) {
    missedArt_ = player().library().missed.subscribe(
        [this](const std::string& name) { missing_.push_back("the art has no " + name); });
    missedSound_ = host_.audio.missed.subscribe(
        [this](const std::string& symbol) { missing_.push_back("there is no sound file for " + symbol); });
}

void Playthrough::checkAssets() const {
    if (!missing_.empty()) throw Failure(missing_.front());
}

void Playthrough::start() {
    game_.emplace();
    ++starts_;
}

void Playthrough::restart() {
    player().deactivated.notify();
    player().exiting.notify();
    startAnew();
}

void Playthrough::kill() {
    player().deactivated.notify();
    startAnew();
}

// The old game is destroyed before the player restarts, and the new one is built only after that,
// so two games never stand on one player.
void Playthrough::startAnew() {
    game_.reset();
    host_.restartPlayer();
    start();
}

void Playthrough::suspend(double seconds) {
    player().deactivated.notify();
    host_.wait(std::llround(seconds * 1000));
    player().activated.notify();
}

void Playthrough::tick(int count) {
    for (; count > 0; --count) {
        ticking.notify();
        host_.tick();
        ++tickCount_;
        ticked.notify();
        checkAssets();
    }
}

void Playthrough::tickWhile(const std::function<std::optional<std::string>()>& awaited) {
    // The limit counts from this call: entered at tick 200, the wait fails at tick 5200 if
    // something is still awaited.
    const long limit = tickCount_ + kWaitLimit;
    while (const auto what = awaited()) {
        if (tickCount_ >= limit)
            throw Failure("waited " + std::to_string(kWaitLimit) + " ticks for " + *what);
        tick();
    }
}

void Playthrough::press(rt::Point point) {
    player().pointer().move(point);
    player().pointer().press(point);
    touched.notify(point);
}

void Playthrough::release(rt::Point point) {
    player().pointer().release(point);
    // Listeners hear the press and the release alike, so one tap notifies them twice.
    touched.notify(point);
    tick();
}

void Playthrough::tap(rt::Point point) {
    press(point);
    tick(2);
    release(point);
}

void Playthrough::click(rt::Point point) {
    press(point);
    release(point);
}

void Playthrough::drag(rt::Point from, const std::function<rt::Point()>& to, const std::function<void()>& held) {
    press(from);
    tick();
    const rt::Point end = to();
    player().pointer().move(end);
    // The game polls the pointer in one tick and acts on it in the next.
    tick(2);
    if (held) held();
    release(end);
}

}  // namespace playtest
