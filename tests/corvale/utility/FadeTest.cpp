/*
 * Steps fades by hand through playLoop() and checks alpha values, returned ids and the order of
 * callbacks. Each callback leaves a mark in a shared string, so one comparison shows both which
 * ones ran and in what order.
 */
#include "corvale/utility/Fade.h"

#include "corvale/CorvaleFixture.h"

namespace corvale {
namespace {

class FadeTest : public CorvaleFixture {
protected:
    Fade::Callback note(char mark) {
        return [this, mark] { marks += mark; };
    }

    Fade fade{false};
    rt::Ref<rt::Container> a = rt::make<rt::Container>(), b = rt::make<rt::Container>();
    std::string marks;
};

TEST_F(FadeTest, EasesOutAndCallsBackOneTickAfterTheEnd) {
    EXPECT_NE(fade.fadeIn(*a, 3, 0, 0.5, note('a')), 0u);
    fade.fadeOut(*b, 3);
    host.tick();  // Owner-driven: the player's ticks do not move it.
    // The fade eases out: after one of three steps it is at 1 - (2/3)² = 5/9. The fourth step runs
    // the callback, and the one after the loop shows that it does not run twice.
    for (const double eased : {0., 5 / 9., 8 / 9., 1.}) {
        EXPECT_NEAR(a->alpha(), eased / 2, 1e-12);
        EXPECT_NEAR(b->alpha(), 1 - eased, 1e-12);
        EXPECT_EQ(marks, "");
        fade.playLoop();
    }
    fade.playLoop();
    EXPECT_EQ(marks, "a");
}

TEST_F(FadeTest, ANewFadeEndsTheOldOneFirst) {
    // The mark is 'o' only if the old callback runs before the new fade touches alpha.
    fade.fadeIn(*a, 5, 0.25, 1, [this] { marks += a->alpha() == 0.25 ? 'o' : '?'; });
    EXPECT_EQ(fade.fadeOut(*a, 0, 1, 0.5, note('n')), 0u);
    fade.playLoop();
    EXPECT_EQ(marks, "on");
    EXPECT_EQ(a->alpha(), 0.5);
}

TEST_F(FadeTest, FadesStartedByACallbackStepOnceInThatTick) {
    fade.fadeIn(*b, 10, 0, 1, note('b'));
    fade.fadeIn(*a, 1, 0, 1, [this] {
        fade.fadeOut(*b, 2);
        fade.fadeOut(*a, 2);
    });
    // The first step brings a to its end, the second runs its callback. Both new fades then take
    // one of their two steps: 1 - 3/4 = 0.25.
    fade.playLoop();
    fade.playLoop();
    EXPECT_EQ(marks, "b");
    EXPECT_EQ(a->alpha(), 0.25);
    EXPECT_EQ(b->alpha(), 0.25);
}

TEST_F(FadeTest, DisposalInsideACallbackStopsEverything) {
    fade.fadeIn(*a, 1, 0.5, 1, [this] { fade.dispose(); });
    fade.fadeIn(*b, 1, 0, 1, note('b'));
    // Starting this fade ends the old one, whose callback disposes the object, so nothing new is
    // registered and the id is 0.
    EXPECT_EQ(fade.fadeOut(*a), 0u);
    fade.playLoop();
    fade.playLoop();
    EXPECT_EQ(a->alpha(), 0.5);
    EXPECT_EQ(marks, "");
}

TEST_F(FadeTest, AStandAloneFadeFollowsThePlayerUntilDisposed) {
    Fade standalone;
    standalone.fadeIn(*a, 2);
    host.tick();
    standalone.dispose();
    host.tick();
    EXPECT_EQ(a->alpha(), 0.75);
}

}  // namespace
}  // namespace corvale
