/*
 * Pins each curve by its value at a few times, with the arguments in the order time, duration,
 * start value, change, type. The curves are plain formulas, so their ends and times past the
 * duration are checked as they come out.
 */
#include "corvale/utility/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvale {
namespace {

TEST(Easing, CurvesPassThroughKnownPoints) {
    // At a quarter of the time, and for the in-out form also at three quarters.
    struct Case {
        std::string_view type;
        double in, out, inOutEarly, inOutLate;
    };
    const Case cases[] = {
        {"linear", 0.25, 0.25, 0.25, 0.75},
        {"quadratic", 1 / 16., 7 / 16., 1 / 8., 7 / 8.},
        {"cubic", 1 / 64., 37 / 64., 1 / 16., 15 / 16.},
        {"quartic", 1 / 256., 175 / 256., 1 / 32., 31 / 32.},
        {"quintic", 1 / 1024., 781 / 1024., 1 / 64., 63 / 64.},
        {"sinusoidal", 0.076120, 0.382683, 0.146447, 0.853553},
        {"exponential", 0.005524, 0.823223, 1 / 64., 63 / 64.},
        {"circular", 0.031754, 0.661438, 0.066987, 0.933013},
        {"bounce", 7 / 256., 121 / 256., 15 / 128., 113 / 128.},
        {"back", -0.064137, 0.817410, -0.099682, 1.099682},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // One of four time units has passed, going from 5 by 2. Quadratic in gives (1/4)² = 1/16,
        // so 5.125. The tolerance covers the table's decimals, which are rounded to six places.
        EXPECT_NEAR(Easing::easeIn(1, 4, 5, 2, c.type), 5 + 2 * c.in, 1e-5);
        EXPECT_NEAR(Easing::easeOut(1, 4, 5, 2, c.type), 5 + 2 * c.out, 1e-5);
        EXPECT_NEAR(Easing::easeInOut(1, 4, 5, 2, c.type), 5 + 2 * c.inOutEarly, 1e-5);
        EXPECT_NEAR(Easing::easeInOut(3, 4, 5, 2, c.type), 5 + 2 * c.inOutLate, 1e-5);
    }
}

TEST(Easing, EndsAreNeitherCorrectedNorClamped) {
    // The exponential curve starts at 2^-10 of the change, not at zero.
    EXPECT_DOUBLE_EQ(Easing::easeIn(0, 10, 5, 2, Easing::EXPONENTIAL), 5 + 2 / 1024.);
    EXPECT_DOUBLE_EQ(Easing::easeOut(10, 10, 0, 1, Easing::BOUNCE), 1);
    // At twice the duration the default curve goes on to 2² = 4, while the circular one takes the
    // root of a negative number.
    EXPECT_DOUBLE_EQ(Easing::easeIn(2, 1, 0, 1), 4);
    EXPECT_TRUE(std::isnan(Easing::easeIn(2, 1, 0, 1, Easing::CIRCULAR)));
}

TEST(Easing, UnknownTypesThrow) {
    EXPECT_THROW(Easing::easeIn(0, 1, 0, 1, Easing::ELASTIC), std::invalid_argument);
    EXPECT_THROW(Easing::easeInOut(0, 1, 0, 1, "Quadratic"), std::invalid_argument);
}

}  // namespace
}  // namespace corvale
