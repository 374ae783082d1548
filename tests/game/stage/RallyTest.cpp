/*
 * Flies the shuttle of a Rally frame by frame, without a stage, and checks heights, speeds, choice
 * of shots, reach and misses. serve() fixes the lady's draw so that each course is known. The
 * flyUntil() helpers step on to an event or a place and return the frames used and the height
 * gained.
 */
#include "game/stage/Rally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using Event = Rally::Event;

constexpr int LOB = 50;
// The draw decides between the two shots: 50 still gives a lob, 51 a smash, unless the score or
// the run of like shots rules otherwise.
constexpr int SMASH = 51;

/// A level court: the lady hits at (540, y) and aims at (180, y).
Rally serve(int draw, double y = 500) {
    return Rally({560, y + 10}, {180, y + 80}, [draw](int, int) { return draw; });
}

struct Flight {
    int frames = 0;
    double height = 0;
};

/// Flies on until `isOver` says so of a frame's event.
template <class Test>
Flight flyUntil(Rally& rally, Test isOver) {
    Flight flight;
    // The frame that ends the flight is counted but its height is not. The limit of 100 keeps a
    // missing event from looping for ever.
    while (++flight.frames < 100 && !isOver(rally.fly())) {
        flight.height = std::max(flight.height, 500 - rally.shuttle().y);
    }
    return flight;
}

Flight flyUntil(Rally& rally, Event wanted) {
    return flyUntil(rally, [wanted](Event event) { return event == wanted; });
}

Flight flyToChest(Rally& rally) {
    return flyUntil(rally, [&](Event) { return rally.shuttle().x <= 180; });
}

/// Returns the shuttle and waits for the lady's answer.
Flight exchange(Rally& rally, int score) {
    rally.sendBack(score);
    return flyUntil(rally, Event::LadyReturned);
}

TEST(Rally, LobsClimbAndTheButlerAnswersAtTheirHeight) {
    Rally rally = serve(LOB);
    for (const double peak : {160, 240, 320, 400}) {
        for (const Flight flight : {flyToChest(rally), exchange(rally, 1)}) {
            // The way from 540 to 180 is 360 units, so 45 frames make 8 units each.
            EXPECT_EQ(flight.frames, 45);
            EXPECT_NEAR(flight.height, peak, 0.5);
        }
    }
}

TEST(Rally, SmashesAreStraightAndQuickenButComeBackInAnArc) {
    Rally rally = serve(SMASH);
    std::vector<int> smashFrames;
    while (smashFrames.size() < 7) {
        EXPECT_GT(exchange(rally, 3).height, 159);
        const Flight flight = flyToChest(rally);
        if (!rally.isSmash()) continue;
        EXPECT_EQ(flight.height, 0);
        smashFrames.push_back(flight.frames);
    }
    EXPECT_EQ(smashFrames, (std::vector{21, 18, 15, 12, 9, 8, 8}));
}

TEST(Rally, TheLadySmashesFromTheThirdPointAndNeverPlaysFiveAlike) {
    const struct {
        int draw, firstScore;
        std::string shots;
    } cases[] = {{LOB, 1, "lllSllllSl"}, {SMASH, 1, "llSSSSlSSS"}, {SMASH, 7, "SSSSlSSSSl"}};
    // Four like shots in a row are the limit. The serve counts too: with three more lobs it makes
    // four, so score 4 brings a smash even on a lob draw.
    for (const auto& [draw, firstScore, expected] : cases) {
        Rally rally = serve(draw);
        std::string shots;
        for (int score = firstScore; shots.size() < expected.size(); ++score) {
            rally.sendBack(score);
            const bool announced = rally.isSmashPlanned();
            flyUntil(rally, Event::LadyReturned);
            EXPECT_EQ(rally.isSmash(), announced);
            shots += rally.isSmash() ? 'S' : 'l';
        }
        EXPECT_EQ(shots, expected);
    }
}

TEST(Rally, ReachIncludesItsEdgesAndHoldsOnlyOnTheWayIn) {
    Rally rally = serve(SMASH);
    for (int smash = 1; smash <= 4; ++smash) exchange(rally, 3);
    // 30 units a frame, so the ninth and the fifteenth lie on the edges.
    std::string reach;
    flyUntil(rally, [&](Event event) {
        reach += rally.canBeHit() ? '#' : '.';
        return event == Event::Missed;
    });
    // From 540, the ninth frame lies at 270 and the fifteenth at 90. Both still count, and the
    // eighteenth reaches 0, the miss.
    EXPECT_EQ(reach, "........#######...");

    Rally returned = serve(LOB);
    flyToChest(returned);
    ASSERT_TRUE(returned.canBeHit());
    returned.sendBack(1);
    returned.fly();
    EXPECT_FALSE(returned.canBeHit());
}

TEST(Rally, AMissComesHalfAPathLateOrOnTheFloor) {
    Rally high = serve(LOB);
    // 540 units at 8 a frame take 67.5 frames, so 68.
    EXPECT_EQ(flyUntil(high, Event::Missed).frames, 68);
    EXPECT_EQ(high.shuttle(), (rt::Point{0, 660}));

    Rally low = serve(LOB, 800);
    EXPECT_EQ(flyUntil(low, Event::Missed).frames, 52);
    EXPECT_EQ(low.shuttle().y, 870);
    // After 52 frames x is 124, within reach, but a shuttle on the floor is out of play.
    EXPECT_FALSE(low.canBeHit());
    EXPECT_EQ(low.fly(), Event::None);
}

}  // namespace
}  // namespace game
