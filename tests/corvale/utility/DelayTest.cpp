/*
 * Queues callbacks that each leave a letter, then steps the queue by hand and compares the letters
 * tick by tick. In the expected strings a full stop ends a tick, so "a1.2.." means two calls in
 * the first tick and one in the second. Most cases change the queue from inside a callback.
 */
#include "corvale/utility/Delay.h"

#include "corvale/CorvaleFixture.h"

namespace corvale {
namespace {

class DelayTest : public CorvaleFixture {
protected:
    Delay::Callback note(char mark) {
        return [this, mark] { marks += mark; };
    }

    /// The marks of the callbacks that ran, with a full stop after each tick.
    std::string run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            delay.playLoop();
            marks += '.';
        }
        return std::exchange(marks, "");
    }

    std::vector<Delay::Id> pushChain() {
        return delay.pushProcess(
            std::make_shared<DelayProcess>(2, note('a'))->chain(0, note('b'))->chain(3, note('c')));
    }

    Delay delay{false};
    std::string marks;
};

TEST_F(DelayTest, RunsInTheNthTickInOrderOfQueueing) {
    delay.newProcess(3, note('a'));
    delay.newProcess(2, note('b'));
    delay.newProcess(3, note('c'));
    // A wait of 0 runs the callback at once, before any tick, and returns 0 because nothing was
    // queued.
    EXPECT_EQ(delay.newProcess(0, note('0')), 0u);
    EXPECT_EQ(run(4), "0.b.ac..");
}

TEST_F(DelayTest, ADelayQueuedByACallbackCountsTheRunningTick) {
    delay.newProcess(1, [this] {
        delay.newProcess(2, note('2'));
        // Counts the tick in progress, so it still runs there, after the `a` that was already
        // waiting.
        delay.newProcess(1, note('1'));
    });
    delay.newProcess(1, note('a'));
    EXPECT_EQ(run(3), "a1.2..");
}

TEST_F(DelayTest, ChainsAddUpTheirWaitsAndSurviveARemovedLink) {
    pushChain();
    // A link waits at least one tick after the one before: 2, then 3 in spite of the 0, then 6.
    EXPECT_EQ(run(7), ".a.b...c..");

    // The last id names `a`. Without it the rest moves up, to ticks 1 and 4.
    delay.removeProcesses({pushChain().back()});
    EXPECT_EQ(run(5), "b...c..");

    std::vector<Delay::Id> ids;
    // Captures `ids` by reference, as it is filled afterwards. Removing `a` during tick 1 starts
    // `b` in tick 2 and `c` in tick 5.
    delay.newProcess(1, [&] { delay.removeProcesses({ids.back()}); });
    ids = pushChain();
    EXPECT_EQ(run(5), ".b...c.");
}

TEST_F(DelayTest, RemovalInsideATickTakesExactlyTheNamedEntries) {
    const auto done = delay.newProcess(1, note('a'));
    Delay::Id doomed = 0;
    // Names one entry that already ran, one still due in this tick and one unknown id. Just `x` is
    // lost; `b` must not be skipped.
    delay.newProcess(1, [&] { delay.removeProcesses({done, doomed, 12345}); });
    doomed = delay.newProcess(1, note('x'));
    delay.newProcess(1, note('b'));
    delay.newProcess(2, note('c'));
    EXPECT_EQ(run(3), "ab.c..");
}

TEST_F(DelayTest, DisposalInsideACallbackEndsTheTick) {
    delay.newProcess(1, [this] { delay.dispose(); });
    delay.newProcess(1, note('x'));
    EXPECT_EQ(run(2), "..");
    // Even a wait of 0, which would run at once, is refused after disposal.
    EXPECT_THROW(delay.newProcess(0, note('x')), std::logic_error);
    EXPECT_THROW(pushChain(), std::logic_error);
}

TEST_F(DelayTest, AThrowingCallbackRunsOnceAndLosesNoOther) {
    delay.newProcess(1, [] { throw std::runtime_error("callback"); });
    delay.newProcess(1, note('a'));
    EXPECT_THROW(delay.playLoop(), std::runtime_error);
    // The exception cut the tick short; `a` runs in the next one and the thrower does not come
    // back.
    EXPECT_EQ(run(2), "a..");
}

}  // namespace
}  // namespace corvale
