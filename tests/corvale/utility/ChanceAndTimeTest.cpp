/*
 * Checks random ranges and shuffles by drawing often enough to see each result, and time
 * arithmetic against a clock set by hand.
 */
#include <gmock/gmock.h>

#include <set>

#include "corvale/CorvaleFixture.h"
#include "corvale/utility/ArrayUtil.h"
#include "corvale/utility/TimeUtil.h"

namespace corvale {
namespace {

using ChanceAndTime = CorvaleFixture;

TEST_F(ChanceAndTime, RangesIncludeBothEndsAndShufflesReachEveryOrder) {
    std::set<int> drawn;
    std::set<bool> upperHalves;
    std::set<std::string> orders;
    std::string list = "abc";
    for (int i = 0; i < 200; ++i) {
        drawn.insert(Random::range(-2, 1));
        // The full 32-bit span holds 2³² values, a count that does not fit in 32 bits; both halves
        // must still turn up.
        upperHalves.insert(Random::rangeUint(0, 0xFFFFFFFF) > 0x7FFFFFFF);
        orders.insert(ArrayUtil::shuffle(list, true));
        // With the bounds reversed, 5 and 3 give values from 5 to 7.
        EXPECT_NEAR(Random::rangeNumber(5, 3), 6, 1);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(upperHalves.size(), 2u);
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(list, "abc");
}

TEST_F(ChanceAndTime, ElapsedTimeIsNeverNegative) {
    host.clock.setWallMs(5000);
    EXPECT_EQ(TimeUtil::getElapsedTime(3500), 1500);
    EXPECT_EQ(TimeUtil::getElapsedTime(6000), 0);
    // A negative start counts as no time at all, not as 5001 ms.
    EXPECT_EQ(TimeUtil::getElapsedTime(-1), 0);
    // This moment is 03:14:07 in UTC; the expected text is nine hours ahead.
    EXPECT_EQ(TimeUtil::format(TimeUtil::dateFromUnixTime(0x7FFFFFFF)), "2038-01-19 12:14:07");
}

}  // namespace
}  // namespace corvale
