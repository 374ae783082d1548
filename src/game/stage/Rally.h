#pragma once

#include <functional>

#include "runtime/Geometry.h"

namespace game {

/// The shuttlecock game without its pictures: where the shuttle is, whether it can be hit, and what the lady
/// plays next. One object is one rally, from her serve to the butler's miss.
class Rally {
public:
    static constexpr double FLOOR_Y = 870;

    /// A whole number between the two, both included.
    using Draw = std::function<int(int, int)>;
    enum class Event { None, LadyReturned, Missed };

    /// The lady serves. The points are the positions of the two players' clips.
    Rally(rt::Point ojoStart, rt::Point blueStart, Draw draw);

    /// One frame of flight.
    Event fly();
    /// On its way to the butler and within his reach.
    bool canBeHit() const;
    /// The butler returns it, and the lady chooses her answer. `score` counts this point.
    void sendBack(int score);

    bool isInFlight() const { return isHaneActive; }
    rt::Point shuttle() const { return position; }
    /// Where the shuttle's nose points, in degrees clockwise from straight down.
    double heading() const;
    /// Of the flight that is under way, or that was missed.
    bool isSmash() const { return isSmashRally; }
    bool isSmashPlanned() const { return nextAttackIsSmash; }

private:
    void launch(bool toOjo, int frames);
    void playLadysReturn();
    rt::Point pointAt(double progress) const;
    double progress() const;

    rt::Point ojoPoint;    ///< Where the lady hits.
    rt::Point chestPoint;  ///< Where she aims.
    Draw draw;

    bool isHaneActive = true;
    bool isGoingToOjo = false;
    bool isSmashRally = false;
    rt::Point position;
    int currentRallyFrames = 0;  ///< What this flight takes to its target.
    int elapsedFrames = 0;
    double currentPeakHeight;

    bool nextAttackIsSmash = false;
    bool cpuLastAttackWasSmash = false;
    int cpuSameAttackStreak = 1;  ///< The serve counts as a lob here, but not in `cpuLobCount`.
    int cpuLobCount = 0;
    int cpuSmashCount = 0;
};

}  // namespace game
