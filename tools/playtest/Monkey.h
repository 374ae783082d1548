#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/SeededRandom.h"
#include "playtest/Lookout.h"
#include "playtest/Playthrough.h"
#include "runtime/display/DisplayObject.h"

namespace playtest {

/// Plays at random, mostly on things that can be hit. The same seed gives the same play.
class Monkey {
public:
    Monkey(Playthrough& playthrough, std::uint64_t seed) : playthrough_(playthrough), random_(~seed) {}

    /// For at least that many ticks; the last gesture is finished. A game that never comes to rest, or that
    /// cannot be left, is a Failure.
    void play(int ticks);
    const Lookout& lookout() const { return lookout_; }

private:
    using Objects = std::vector<rt::DisplayObject*>;

    void tapTarget();
    void tapAnywhere();
    void dragItem();
    void dragTarget();
    void mash();
    void suspendInMidPress();
    void suspend();
    void restart();
    void wait();
    void watchFrames();
    void followLink();
    void waitForRest();
    void moveOn();
    bool playsOnWithin(int ticks);
    void answerPromptsAtRandom();

    rt::Point anywhere();
    rt::Point inside(const rt::Rect& box);
    rt::Point onTarget();
    rt::DisplayObject* takeAny(Objects& objects);
    std::size_t anyIndex(std::size_t size);

    Playthrough& playthrough_;
    platform::SeededRandom random_;  ///< Apart from the game's own chance.
    Lookout lookout_{playthrough_};
    bool sticksToStage_ = false;  ///< Leaves the menu, the settings and the camera alone.
};

}  // namespace playtest
