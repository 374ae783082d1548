/*
 * Steps clips through their frames and checks how jumps, labels, marks in the art and calls from
 * code work on each other. The tests share one set of symbols, which start() must load before a
 * clip can be built. Jumps take effect at once, while playing clips advance with host->tick().
 */
#include <gmock/gmock.h>

#include "runtime/display/TextField.h"
#include "support/ArtFixture.h"

namespace rt {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ClipTest = ArtFixture;

// In owner, `a` moves from (5, 5) to (105, 205) over frames 1 to 11, so it is at (55, 105) on
// frame 6; `b` is shown from frame 3 on.
constexpr const char* kArt = R"(
popup:
  frames: 6
  keys: {1: {do: stop}, 2: {label: ひらく}, 4: {label: Open, do: stop}}
wheel: {frames: 100}
owner:
  frames: 11
  actors:
    $a: {use: wheel, at: [5, 5]}
    $b: {actors: {$inner: wheel, $title: {text: 題}}, during: 3-}
  keys:
    1-11: {a: {at: [105, 205], ease: linear}}
    4: {do: [stop a, hide b.inner]}
    6: {do: play a}
looper: {frames: 9, keys: {3: {label: again}, 5: {do: loop again}}}
once: {frames: 3, end: hide}
circle: {frames: 2, keys: {1: {do: rest 2}, 2: {do: rest 1}}}
)";

TEST_F(ClipTest, JumpRunsItsScriptAtOnceAndCancelsThePendingOne) {
    start(kArt);
    const auto popup = place("popup");
    popup->gotoAndPlay("ひらく");  // Frame 1's stop must not catch up with it.
    host->tick(5);
    EXPECT_EQ(popup->currentFrame(), 4);

    int runs = 0;
    popup->addFrameScript(4, [&] { ++runs; });
    popup->gotoAndPlay(4);
    // The added script has run without a tick, and the art's own stop on that frame still applies.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup->isPlaying());

    // A frame below the first is taken as the first.
    popup->gotoAndStop(0);
    EXPECT_EQ(popup->currentFrame(), 1);
}

TEST_F(ClipTest, LabelIsCurrentOnItsOwnFrameOnly) {
    start(kArt);
    const auto popup = place("popup");
    popup->gotoAndStop(2);
    EXPECT_EQ(popup->currentLabel(), "ひらく");
    popup->gotoAndStop(3);
    EXPECT_EQ(popup->currentLabel(), "");
    // Labels are matched by case: the art has "Open".
    EXPECT_THAT(errorOf([&] { popup->gotoAndPlay("OPEN"); }),
                AllOf(HasSubstr("'popup'"), HasSubstr("'OPEN'")));
}

TEST_F(ClipTest, MarksSteerTheClipAndItsChildren) {
    start(kArt);
    const auto owner = place("owner"), looper = place("looper"), once = place("once");
    host->tick(8);
    // The first tick leaves a clip on frame 1, so eight would bring `a` to 8, but it stands still
    // for two between the stop and the play. The looper jumps from 5 to 3 at once and so
    // alternates between 3 and 4.
    EXPECT_EQ(owner->child("a")->currentFrame(), 6);
    EXPECT_FALSE(owner->child("b.inner")->visible());
    EXPECT_EQ(looper->currentFrame(), 4);
    EXPECT_TRUE(once->isOnLastFrame() && !once->visible() && !once->isPlaying());
    EXPECT_THAT(errorOf([] { make<Clip>("circle")->gotoAndStop(1); }), HasSubstr("jumps in a circle"));
}

TEST_F(ClipTest, NamedChildrenKeepWhatCodeSetAndFollowTheArtInTheRest) {
    start(kArt);
    const auto owner = place("owner");
    const auto a = owner->child("a"), b = owner->child("b");
    // visible() is what code has set, while isShown() also follows the art, which brings `b` in
    // later.
    EXPECT_TRUE(b->visible() && !b->isShown());

    a->setX(0.1 + 0.2);
    a->setAlpha(1.5);
    // Adding a child again moves it to the front, and the art's frames must not undo that.
    owner->addChild(a);
    owner->gotoAndStop(6);
    EXPECT_EQ(owner->child("a"), a);
    EXPECT_EQ(a->x(), 0.1 + 0.2);
    EXPECT_EQ(a->alpha(), 1.5);
    // Code has set x alone, so y still follows the art: 5 + 200 * 5/10 = 105.
    EXPECT_EQ(a->y(), 105);
    EXPECT_EQ(owner->children().back(), a);
    EXPECT_TRUE(b->isShown());

    // Under another parent `a` no longer follows owner's art, so y stays 105 instead of going to
    // 205, but owner still finds it by name.
    place("wheel")->addChild(a);
    owner->gotoAndStop(11);
    host->tick(3);
    EXPECT_EQ(a->y(), 105);
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_EQ(owner->child("a"), a);
}

TEST_F(ClipTest, ClassBindsAndAdoptsItsChildrenAsItIsBuilt) {
    struct Wheel : Clip {
        Wheel() : Clip("wheel") {}
    };
    struct Owner : Clip {
        Owner() : Clip("owner") {}
        // Member initialisers run after the base constructor has built the children, so the names
        // can be found here. The adopted Wheel takes the child's place and goes on following the
        // art.
        Ref<Wheel> a = adopt<Wheel>("a");
        Ref<TextField> title = child<TextField>("b.title");
    };
    start(kArt);
    const auto owner = make<Owner>();
    owner->gotoAndStop(11);
    EXPECT_EQ(owner->childAt(0), owner->a);
    EXPECT_EQ(owner->a->x(), 105);
    EXPECT_EQ(owner->title->text(), "題");
    EXPECT_THAT(errorOf([&] { owner->child("b.nothing"); }),
                AllOf(HasSubstr("'owner'"), HasSubstr("'b.nothing'")));
}

}  // namespace
}  // namespace rt
