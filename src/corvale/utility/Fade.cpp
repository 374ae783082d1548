/*
 * Moves the alpha of display objects step by step, one step per tick. start ends any fade already
 * on the object and then queues a process; playLoop advances each queued process and finishes it
 * in the tick after its last step. A process whose object is null is over, and this mark lets
 * fades end during the loop without shifting the list. Callbacks may start fades or dispose the
 * scheduler, so nothing may hold a reference to a process across one.
 */
#include "corvale/utility/Fade.h"

#include "corvale/utility/Easing.h"
#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace corvale {
namespace {

std::string_view directionOf(const FadeProcess& process) {
    return process.isFadeOut ? "フェードアウト" : "フェードイン";
}

/// The callback comes last, as it may start fades and so move the process in memory.
void finish(FadeProcess& process) {
    // The locals keep the object and the callback alive after the process lets go of them. Since
    // the process is already over when the callback runs, a new fade on the same object does not
    // end it a second time.
    const auto object = process.obj;
    const auto callback = std::move(process.callback);
    process.dispose();
    if (callback) {
        callback();
    }
}

}  // namespace

Fade::Id Fade::start(rt::DisplayObject& object, bool isFadeOut, unsigned duration, double startAlpha,
                     double endAlpha, Callback callback) {
    // Taken before forceEnd, which may drop the last other reference to the object.
    auto held = object.shared_from_this();
    forceEnd(object);
    // Checked after forceEnd because the old fade's callback may have disposed this scheduler. The
    // new callback is then dropped without being run.
    if (isDisposed) {
        return 0;
    }
    if (duration == 0) {
        trace("[0] {0} => duration が 0 なので即時完了を実行。", object.name());
        object.setAlpha(endAlpha);
        if (callback) {
            callback();
        }
        return 0;
    }
    FadeProcess& process = processes_.emplace_back();
    process.id = newId();
    process.isFadeOut = isFadeOut;
    process.obj = std::move(held);
    process.duration = duration;
    process.startAlpha = startAlpha;
    process.endAlpha = endAlpha;
    // Positive for a normal fade either way: from 1 to 0 as a fade-out it is 1, and step subtracts
    // it.
    process.diffAlpha = isFadeOut ? startAlpha - endAlpha : endAlpha - startAlpha;
    process.callback = std::move(callback);
    object.setAlpha(startAlpha);
    trace("[{0}] 生成 @ {1} => {2}", process.id, object.name(), directionOf(process));
    return process.id;
}

void Fade::forceEnd(const rt::DisplayObject& object) {
    const auto fadesObject = [&](const FadeProcess& process) { return process.obj.get() == &object; };
    const auto running = std::ranges::find_if(processes_, fadesObject);
    if (running == processes_.end()) {
        return;
    }
    trace("[{0}] {1} => フェード後の処理を強制実行", running->id, object.name());
    // The alpha stays where the last step left it; only the callback is brought forward.
    finish(*running);
    // An object has one fade at most, so one that the callback has just started on it gives way too.
    if (const auto restarted = std::ranges::find_if(processes_, fadesObject); restarted != processes_.end()) {
        restarted->dispose();
    }
}

void Fade::playLoop() {
    // By index: callbacks append fades, which take their first step in this tick, or empty the list.
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        FadeProcess& process = processes_[i];
        if (!process.obj) {
            continue;
        }
        if (process.current < process.duration) {
            step(process);
        } else {
            trace("[{0}] {1} => フェード後の処理を実行", process.id, process.obj->name());
            finish(process);
        }
    }
    // Erasing waits until the loop is over, so that the indices hold while callbacks run.
    std::erase_if(processes_, [](const FadeProcess& process) { return !process.obj; });
}

void Fade::step(FadeProcess& process) const {
    // A fade-out from 1 to 0 over 10 ticks moves 1 - 0.9^2 = 0.19 in its first step, which gives
    // alpha 0.81.
    const double moved = Easing::easeOut(++process.current, process.duration, 0, 1) * process.diffAlpha;
    const double eased = process.startAlpha + (process.isFadeOut ? -moved : moved);
    // The last step sets the end value itself, so no rounding error remains.
    process.obj->setAlpha(process.current == process.duration ? process.endAlpha : eased);
    trace("[{0}] {1} => {2}({3}/{4}), alpha: {5} ({6} > {7})", process.id, process.obj->name(),
          directionOf(process), process.current, process.duration, process.obj->alpha(), process.startAlpha,
          process.endAlpha);
}

// May be called from a callback inside playLoop: the emptied list ends the loop there. The
// callbacks still waiting are destroyed without being run.
void Fade::dispose() {
    FrameScheduler::dispose();
    processes_.clear();
}

}  // namespace corvale
