/*
 * Drives the movie: each tick moves the playheads, runs listeners and frame scripts, and then
 * sends `rendering` if it was asked for. Timers run apart from ticks, on the host's clock. Objects
 * let go of on the way collect in `doomed_` and are destroyed only between these steps, when none
 * of their code should be on the stack. One static pointer makes the player reachable from
 * everywhere and keeps a second from being built beside it.
 */
#include "runtime/Player.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "runtime/PointerRouter.h"
#include "runtime/TimerQueue.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Playheads.h"
#include "runtime/draw/Recorder.h"
#include "runtime/host/Clock.h"
#include "runtime/host/System.h"

namespace rt {

namespace {
Player* running = nullptr;
}

Player& player() {
    if (!running) throw std::logic_error("no player is running");
    return *running;
}

// With no player running, the local owner destroys the object on return instead of queueing it.
void detail::destroyLater(void* object, void (*destroy)(void*)) {
    Player::Doomed doomed(object, destroy);
    if (running) running->doomed_.push_back(std::move(doomed));
}

Player::Player(const Host& host, Library& library)
    : host_(host),
      library_(library),
      playheads_(std::make_shared<Playheads>()),
      timers_(std::make_unique<TimerQueue>()),
      root_(make<Container>()),
      pointer_(std::make_unique<PointerRouter>(*root_)) {
    if (running) throw std::logic_error("a player is running already");
    root_->isRoot_ = true;
    // Set last, so `player()` does not return this object while its members are still being built.
    running = this;
}

Player::~Player() {
    // The children go while `running` is still set, so their destructors can reach the player. The
    // root itself goes with the members, after `running` is cleared, and is then destroyed at
    // once.
    root_->removeChildren();
    destroyDoomed();
    running = nullptr;
}

Rect Player::visibleArea() const {
    const DeviceInfo device = host_.system.device();
    const double scale =
        std::min(1.0 * device.screenWidth / kStageWidth, 1.0 * device.screenHeight / kStageHeight);
    // A screen without a size would make the divisions below meaningless, so the plain stage
    // stands in. Otherwise a 1280 by 2560 screen has scale 2 and shows 640 by 1280, starting at y
    // = -80.
    if (scale <= 0) return {0, 0, kStageWidth, kStageHeight};
    const double width = device.screenWidth / scale;
    const double height = device.screenHeight / scale;
    return {(kStageWidth - width) / 2, (kStageHeight - height) / 2, width, height};
}

void Player::setFrameRate(int rate) {
    frameRate_ = std::max(rate, 0);
    scheduleChanged.notify();
}

Subscription Player::after(std::int64_t ms, std::function<void()> callback) {
    auto timer =
        timers_->start(host_.clock.elapsedMs() + std::max<std::int64_t>(ms, 1), 0, std::move(callback));
    scheduleChanged.notify();
    return timer;
}

Subscription Player::every(std::int64_t ms, std::function<void()> callback) {
    // A period of 0 would mean a one-shot timer to the queue.
    ms = std::max<std::int64_t>(ms, 1);
    auto timer = timers_->start(host_.clock.elapsedMs() + ms, ms, std::move(callback));
    scheduleChanged.notify();
    return timer;
}

void Player::tick() {
    if (frameRate_ == 0) return;
    destroyDoomed();
    playheads_->advance();
    ticked.notify();
    playheads_->runScripts();
    // The flag is cleared before the handlers run, so an `invalidate` from inside one counts for
    // the next tick.
    if (std::exchange(renderRequested_, false)) rendering.notify();
    destroyDoomed();
}

void Player::runTimers() {
    // Read once, so that slow callbacks cannot keep making more timers due and hold the loop here.
    const std::int64_t nowMs = host_.clock.elapsedMs();
    do {
        // Runs before each timer and once more after the last one that fired.
        destroyDoomed();
    } while (timers_->fireNext(nowMs));
}

std::optional<std::int64_t> Player::nextTimerMs() const {
    return timers_->nextDueMs();
}

DisplayList Player::record() const {
    Recorder recorder(Recorder::Purpose::Show, visibleArea());
    root_->recordContent(recorder, {});
    return recorder.take();
}

void Player::showSoon(const DisplayObject& object) {
    Recorder recorder(Recorder::Purpose::Show, visibleArea());
    object.recordContent(recorder, object.globalMatrix());
    addComing(recorder.take());
}

void Player::showSoon(const Clip& clip, int first, int last) {
    for (int frame = first; frame <= last; ++frame) {
        Recorder recorder(Recorder::Purpose::Show, visibleArea());
        clip.recordOnFrame(recorder, clip.globalMatrix(), frame);
        addComing(recorder.take());
    }
}

void Player::addComing(DisplayList coming) {
    std::ranges::move(coming, std::back_inserter(coming_));
    // A host that draws nothing never takes it.
    constexpr std::ptrdiff_t kMostKept = 4096;
    // The oldest recordings are dropped and the newest 4096 stay.
    if (std::ssize(coming_) > kMostKept) coming_.erase(coming_.begin(), coming_.end() - kMostKept);
}

// Each batch is moved out before it is cleared, so that a destructor which dooms another object
// appends to a fresh list and not to the one being emptied. The loop ends when a batch adds
// nothing.
void Player::destroyDoomed() {
    // Destructors doom more.
    while (!doomed_.empty()) std::exchange(doomed_, {}).clear();
}

}  // namespace rt
