#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/SeededRandom.h"
#include "playtest/Session.h"
#include "runtime/display/DisplayObject.h"

namespace playtest {

/// Plays at random, mostly on things that can be hit. The same seed gives the same play.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session_(session), random_(~seed) {}

    /// For at least that many ticks; the last gesture is finished.
    void play(int ticks);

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

    rt::Point anywhere();
    rt::Point inside(const rt::Rect& box);
    rt::Point onTarget();
    rt::DisplayObject* takeAny(Objects& objects);

    Session& session_;
    platform::SeededRandom random_;  ///< Apart from the game's own chance.
};

}  // namespace playtest
