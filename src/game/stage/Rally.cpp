/*
 * Moves a shuttle between two fixed points, one frame per `fly` call. Its position follows from
 * the elapsed frames alone, so `launch` starts a flight just by setting direction and duration and
 * zeroing the counter. `sendBack` picks the lady's next attack while the shuttle flies to her, and
 * `fly` carries it out on arrival through `playLadysReturn`.
 */
#include "game/stage/Rally.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace game {

namespace {

// From the players' positions to their hitting points.
constexpr double ojoStdX = -20;
constexpr double ojoStdY = -10;
constexpr double blueStdY = -80;

// The butler's reach, around his chest point.
constexpr double playerHitZoneWidth = 180;
constexpr double playerHitZoneHeight = 220;
constexpr double playerHitZoneOffsetX = 0;
constexpr double playerHitZoneOffsetY = 10;

constexpr int baseTargetFrame = 45;
constexpr double basePeakHeight = 160;
constexpr double peakHeightBuff = 80;
constexpr int baseSmashFrame = 24;
constexpr int smashBuffSpeed = 3;
constexpr int minSmashFrame = 8;
constexpr int rallyCountForSpeedUp = 1;

/// An unreturned shuttle flies on for half its path.
constexpr double MAX_PROGRESS = 1.5;
constexpr int FIRST_SMASH_SCORE = 3;
constexpr int LOB_PERCENT = 50;
constexpr int MAX_STREAK = 4;

}  // namespace

Rally::Rally(rt::Point ojoStart, rt::Point blueStart, Draw draw)
    : ojoPoint{ojoStart.x + ojoStdX, ojoStart.y + ojoStdY},
      chestPoint{blueStart.x, blueStart.y + blueStdY},
      draw(std::move(draw)),
      position(ojoPoint),
      currentPeakHeight(basePeakHeight) {
    // `currentRallyFrames` is 0 until this call, and `progress` divides by it.
    launch(false, baseTargetFrame);
}

Rally::Event Rally::fly() {
    if (!isHaneActive) return Event::None;
    ++elapsedFrames;
    position = pointAt(progress());
    if (isGoingToOjo) {
        if (elapsedFrames < currentRallyFrames) return Event::None;
        playLadysReturn();
        return Event::LadyReturned;
    }
    // An unhit shuttle flies on past the target: a 45-frame flight reaches 1.5 at frame 68, unless
    // the floor comes first.
    if (progress() < MAX_PROGRESS && position.y < FLOOR_Y) return Event::None;
    isHaneActive = false;
    position.y = std::min(position.y, FLOOR_Y);
    return Event::Missed;
}

bool Rally::canBeHit() const {
    return isHaneActive && !isGoingToOjo &&
           std::abs(position.x - chestPoint.x - playerHitZoneOffsetX) <= playerHitZoneWidth / 2 &&
           std::abs(position.y - chestPoint.y - playerHitZoneOffsetY) <= playerHitZoneHeight / 2;
}

void Rally::sendBack(int score) {
    bool wantsSmash = score >= FIRST_SMASH_SCORE && draw(1, 100) > LOB_PERCENT;
    // A fifth equal attack in a row is turned round, which keeps the streak within 1 to 4. Lobs at
    // scores 1 to 3 take it from the serve's 1 to 4, so a lob wanted at score 4 becomes a smash.
    if (wantsSmash == cpuLastAttackWasSmash && cpuSameAttackStreak == MAX_STREAK) wantsSmash = !wantsSmash;
    cpuSameAttackStreak = wantsSmash == cpuLastAttackWasSmash ? cpuSameAttackStreak + 1 : 1;
    nextAttackIsSmash = cpuLastAttackWasSmash = wantsSmash;
    isSmashRally = false;
    launch(true, baseTargetFrame);
}

double Rally::heading() const {
    constexpr double MOMENT = 0.01;
    const rt::Point from = pointAt(progress());
    // `pointAt` has no upper limit, so this point lies ahead even when `progress` is capped.
    const rt::Point to = pointAt(progress() + MOMENT);
    return std::atan2(from.x - to.x, to.y - from.y) * 180 / std::numbers::pi;
}

void Rally::launch(bool toOjo, int frames) {
    isGoingToOjo = toOjo;
    currentRallyFrames = frames;
    elapsedFrames = 0;
}

void Rally::playLadysReturn() {
    isSmashRally = nextAttackIsSmash;
    if (isSmashRally) {
        // Counted before use: the first smash already takes 21 frames, and the sixth, at 24 - 18 =
        // 6, is held at 8.
        const int level = ++cpuSmashCount / rallyCountForSpeedUp;
        launch(false, std::max(baseSmashFrame - smashBuffSpeed * level, minSmashFrame));
    } else {
        const int level = ++cpuLobCount / rallyCountForSpeedUp;
        // Stays in force until her next lob, so the butler's returns rise to it too, even after a
        // smash.
        currentPeakHeight = basePeakHeight + peakHeightBuff * level;
        launch(false, baseTargetFrame);
    }
}

rt::Point Rally::pointAt(double progress) const {
    const rt::Point start = isGoingToOjo ? chestPoint : ojoPoint;
    const rt::Point target = isGoingToOjo ? ojoPoint : chestPoint;
    // Screen y grows downwards, so the arc is subtracted. Past progress 1 the sine turns negative
    // and the shuttle sinks below the straight line.
    const double arc = isSmashRally ? 0 : std::sin(progress * std::numbers::pi) * currentPeakHeight;
    return {start.x + (target.x - start.x) * progress, start.y + (target.y - start.y) * progress - arc};
}

double Rally::progress() const {
    return std::min(static_cast<double>(elapsedFrames) / currentRallyFrames, MAX_PROGRESS);
}

}  // namespace game
