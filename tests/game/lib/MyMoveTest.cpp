/*
 * Steps MyMove by hand through play_loop() and checks positions and step counts for its two
 * movements, the glide and the bounce. Exact counts matter because a change in the speed or in the
 * end condition shows up there first. One mover and one clip serve a whole test, so successive
 * moves also show whether anything is left over from the one before.
 */
#include "game/lib/MyMove.h"

#include <gmock/gmock.h>

#include "support/GameFixture.h"

namespace game {
namespace {

class MyMoveTest : public GameFixture {
protected:
    int stepsToEnd() {
        int steps = 0;
        // The limit turns a movement that does not end into a failed count instead of a hang.
        for (; move.isMoving() && steps < 1000; ++steps) move.play_loop();
        return steps;
    }
    std::pair<double, double> position() const { return {clip->x(), clip->y()}; }

    rt::Ref<rt::Clip> clip = rt::make<rt::Clip>();
    MyMove move;
};

TEST_F(MyMoveTest, AGlideSlowsDownAndEndsExactlyOnItsPoint) {
    clip->setPosition(456, 50);
    move.moveSet(clip, 100, 50);
    move.play_loop();
    // The first step covers a fifth of the distance: 356 / 5 = 71.2, and 456 - 71.2 = 384.8. At
    // that rate less than one pixel is left after 27 steps, where the clip is set on the point
    // itself.
    EXPECT_NEAR(clip->x(), 384.8, 1e-9);
    EXPECT_EQ(stepsToEnd(), 26);
    EXPECT_EQ(position(), std::pair(100.0, 50.0));

    move.moveSet(clip, 100, 50);
    // A glide to the place where the clip already is still takes one step to end.
    EXPECT_EQ(stepsToEnd(), 1);
    EXPECT_EQ(position(), std::pair(100.0, 50.0));
}

TEST_F(MyMoveTest, ABounceTouchesTheGroundFourTimesInAnyDirection) {
    // touches holds the steps at which the clip is on its end point, the last being the end of the
    // movement. Distance alone decides them, so 100 up and 100 to the right agree.
    const struct {
        rt::Point end;
        std::vector<int> touches;
    } cases[] = {
        {{50, 300}, {14, 25, 29, 30}},
        {{0, -100}, {7, 13, 15, 16}},
        {{100, 0}, {7, 13, 15, 16}},
        {{-300, 0}, {14, 25, 29, 30}},
        {{0, 0}, {}},
    };
    for (const auto& [end, touches] : cases) {
        clip->setPosition(0, 0);
        move.moveSetGravity(clip, end.x, end.y, "SE_NONE");
        std::vector<int> seen;
        for (int step = 1; move.isMoving() && step < 100; ++step) {
            // The bounce runs along y if there is a vertical distance, otherwise along x. In the
            // first case x stays 0 and takes its 50 with the last step.
            EXPECT_EQ(end.y != 0 ? clip->x() : clip->y(), 0) << "the other axis waits for the end";
            move.play_loop();
            if (end.y != 0 ? clip->y() == end.y : clip->x() == end.x) seen.push_back(step);
        }
        EXPECT_EQ(seen, touches) << end.x << ", " << end.y;
        EXPECT_EQ(position(), std::pair(end.x, end.y));
    }
}

TEST_F(MyMoveTest, AStoppedBounceLeavesNothingToTheNext) {
    move.moveSetGravity(clip, 0, 100, "SE_NONE");
    // A bounce over 100 touches at steps 7, 13, 15 and 16, so after 14 the clip is in the air and
    // the stop itself must put it on the ground.
    for (int step = 0; step < 14; ++step) move.play_loop();
    move.moveAllStop();
    EXPECT_TRUE(move.isMoveEnd());
    EXPECT_EQ(clip->y(), 100);

    move.moveSetGravity(clip, 0, 200, "SE_NONE");
    EXPECT_EQ(stepsToEnd(), 16);
}

}  // namespace
}  // namespace game
