/*
 * Writes small art definitions, builds clips from them and compares bounds, pixels or error
 * messages at chosen frames. Files added with write() are in place before start() is given the
 * main text, which errors call test.yaml. Tests that measure a symbol alone use boundsAt(); those
 * that need it drawn place it in the player and read the recorded list.
 */
#include <gmock/gmock.h>

#include "runtime/art/Library.h"
#include "runtime/host/Graphics.h"
#include "support/ArtFixture.h"

namespace rt {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class ArtFormatTest : public ArtFixture {
protected:
    /// Where all the art of the symbol lies on that frame.
    static Rect boundsAt(std::string_view symbol, int frame) {
        // A new clip for each call, so a result cannot depend on the frames visited before it.
        const auto clip = make<Clip>(symbol);
        clip->gotoAndStop(frame);
        return clip->localBounds();
    }
};

TEST_F(ArtFormatTest, KeysTweenSwingThrowAndAddMotions) {
    start(R"(
dot: {area: [0, 0, 10, 10]}
motion_dip: {frames: 3, end: stop, actors: {it: {}}, keys: {1-3: {it: {y: [0, 10, 0]}}}}
act:
  frames: 60
  actors: {a: dot}
  keys:
    1-11: {a: {x: 100, ease: linear}}
    6-10: {a: {x: 10, ease: linear}}
    20-24: {a: {x: [0, 40, 0]}}
    30-34: {a: {at: [40, 0], arc: 50}}
    40-48: {a: {move: dip, power: 2}}
)");
    // Frame 3 is 2/10 of the way to 100, so 20. The second tween starts from the 50 reached at
    // frame 6 and is halfway to 10 at frame 8, so 30; its end value still holds at 15, after the
    // longer tween is over. At 32 the throw is halfway along and at the top of its arc of 50. At
    // 44 the dip of 10 counts double, and at 49 it is gone.
    const std::pair<int, Point> expected[] = {{3, {20, 0}},    {8, {30, 0}},   {15, {10, 0}}, {22, {40, 0}},
                                              {32, {20, -50}}, {44, {40, 20}}, {49, {40, 0}}};
    for (const auto& [frame, position] : expected) {
        EXPECT_NEAR(boundsAt("act", frame).x, position.x, 1e-9) << frame;
        EXPECT_NEAR(boundsAt("act", frame).y, position.y, 1e-9) << frame;
    }
}

TEST_F(ArtFormatTest, AMotionLeavesTheShadowOnTheGround) {
    start(R"(
doll:
  params: {altitude: 0}
  actors: {body: {area: [0, -10, 10, 10]}, shadow: {area: [0, 0, 10, 1], y: "{altitude}"}}
motion_float: {actors: {it: {y: -20}}}
act:
  frames: 20
  actors: {d: {use: doll, y: 100, scale: 2}}
  keys: {5-10: {d: {move: float, power: 2}}}
)");
    // The motion lifts the doll by 20 * 2 = 40, to y 60, so the body spans 40 to 60. The shadow
    // must stay at 100 to 102, which takes an altitude of 40 / 2 = 20 in the doll's own scale.
    // Together that is a height of 62; at rest the body spans 80 to 100 and the height is 22.
    EXPECT_EQ(boundsAt("act", 7), (Rect{0, 40, 20, 62}));
    EXPECT_EQ(boundsAt("act", 11), (Rect{0, 80, 20, 22}));
}

TEST_F(ArtFormatTest, CasesStartWithTheirKeyBlendAndYieldToMotionsOnlyMeanwhile) {
    start(R"(
hand: {area: [0, 0, "{size}", 10]}
doll:
  blend: 3
  params: {pose: stand, size: 10}
  actors: {arm: {}, hand: {use: hand, parent: arm}}
  cases:
    pose:
      stand: {}
      reach: {frames: 11, end: stop, set: {arm: {x: 100}}, keys: {1-11: {arm: {y: 100, ease: linear}}}}
      walk: {params: {size: 30}}
motion_walk: {actors: {it: {pose: walk}}}
act:
  frames: 60
  actors: {d: doll}
  keys: {10: {d: {pose: reach}}, 30-40: {d: {move: walk}}}
)");
    EXPECT_EQ(boundsAt("act", 9), (Rect{0, 0, 10, 10}));
    // One frame into the blend, x is between the two poses.
    EXPECT_THAT(boundsAt("act", 11).x, AllOf(testing::Gt(0), testing::Lt(100)));
    // The case counts its frames from the key: frame 15 is its sixth, so y is 5/10 of 100, while x
    // has finished blending.
    EXPECT_EQ(boundsAt("act", 15), (Rect{100, 50, 10, 10}));
    // The motion's pose replaces the reach and widens the hand to 30. Once the motion has ended,
    // the reach is back and at its end by frame 60.
    EXPECT_EQ(boundsAt("act", 35), (Rect{0, 0, 30, 10}));
    EXPECT_EQ(boundsAt("act", 60), (Rect{100, 100, 10, 10}));
}

TEST_F(ArtFormatTest, StageArtIsLazyAndBringsItsOwnPartsToCommonRigs) {
    // Cut short on purpose: start() and the rose item must work regardless, and the error appears
    // when something of this stage is asked for.
    write("stages/broken/x.svg", "<svg><g");
    write("stages/rose/x.svg",
          R"(<svg><rect id="can" data-paint="#f00" width="20" height="20" fill="{paint}"/></svg>)");
    // `framed` belongs to the common art, which has a `can` of its own, yet the item must hold the
    // can from its own stage folder.
    write("stages/rose/x.yaml", R"(ITEM_ROSE_1: {extends: framed, hold: can, paint: "#00f"})");
    start(R"(
can: {area: [0, 0, 1, 1]}
framed:
  picture: [40, 40]
  params: {hold: none, paint: "#000"}
  actors: {held: {use: "{hold}", paint: "{paint}", crop: [0, 0, 20, 10], fit: [20, 20], at: [20, 20]}}
)");
    const PicturePtr picture = player().library().picture("ITEM_ROSE_1");
    // The held part fills a square of 20 around (20, 20), thus 10 to 30 both ways: 11 and 28 lie
    // inside it, x 5 outside. The colour is opaque blue, the item's own paint and not the black
    // default.
    EXPECT_EQ(picture->pixel(11, 11), 0xff0000ff);
    EXPECT_EQ(picture->pixel(28, 28), 0xff0000ff);
    EXPECT_EQ(picture->pixel(5, 20), 0u);
    EXPECT_THAT(errorOf([] { player().library().has("STAGE_BROKEN"); }), HasSubstr("stages/broken/x.svg:1"));
}

TEST_F(ArtFormatTest, BubbleFitsItsTextAndStaysOnScreen) {
    // The bubble comes from the game's real art file, copied into the test's folder.
    write("bubbles.yaml", *platform::DiskFiles(art.path())
                               .read(platform::DiskFiles::findAssetsDir() + "/art/effects/bubbles.yaml"));
    start(R"(
act:
  frames: 30
  actors: {a: {at: [20, 600], actors: {mouth: {anchor: say}}}}
  keys: {1-10: {a: {say: あ}}, 11-20: {a: {say: ひっかかれましたわ}}}
)");
    const auto clip = place("act");
    const auto shownAt = [&](int frame) {
        clip->gotoAndStop(frame);
        return boundsOf(player().record());
    };
    EXPECT_GT(shownAt(20).width, shownAt(10).width + 200);
    // The mouth is at x 20, so a bubble over 200 wide and centred there would begin left of 0; it
    // has to be moved in.
    EXPECT_GE(shownAt(20).x, 0);
    EXPECT_TRUE(shownAt(21).empty());
}

TEST_F(ArtFormatTest, BrokenArtGivesOneErrorWithItsPlace) {
    // `place` is the file and line that the message must name. Some faults arise from inheritance:
    // case b takes over end 5 from a but has just 4 frames, and a plain actor oji does not meet
    // `needs: oji`.
    const struct {
        const char *yaml, *place, *complaint;
    } cases[] = {
        {"ok: {}\nbad:\n  actors: {a: [1, 2}\n", "test.yaml:3", "flow"},
        {"bad:\n  actors:\n    a: ghost\n", "test.yaml:3", "no symbol 'ghost'"},
        {"ok: {}\nbad:\n  actors:\n    a: {use: ok, fcae: glad}\n", "test.yaml:4", "no such parameter"},
        {"bad:\n  frames: 9\n  keys:\n    2: {ghost: {x: 1}}\n", "test.yaml:4", "no actor 'ghost'"},
        {"bad: {keys: {1: {do: stop ghost}}}", "test.yaml:1", "no child 'ghost'"},
        {"bad: {keys: {2: {label: LATE}}}", "test.yaml:1", "beyond the last frame"},
        {"base: {needs: oji, keys: {1: {do: stop oji}}}\nbad: {extends: base}", "test.yaml:2",
         "no child 'oji'"},
        {"base: {needs: oji}\nbad: {extends: base, actors: {oji: {}}}", "test.yaml:2", "no child 'oji'"},
        {"bad: &self {actors: {a: *self}}", "test.yaml:1", "contains itself"},
        {"bad: {actors: {a: hen}}", "circle.svg:3", "contains itself"},
        {"bad: {params: {p: b}, cases: {p: {a: {frames: 9, end: 5}, b: {extends: a, frames: 4}}}}",
         "test.yaml:1", "beyond the last frame"},
        {"bad: {actors: {a: other}}\nother: {actors: {b: bad}}", "test.yaml:1", "contains itself"},
        {"bad: {params: {p: bad}, actors: {$a: {use: \"{p}\"}}}", "test.yaml:1", "contains itself"},
        {"bad: {actors: {a: {parent: b}, b: {parent: a}}}", "test.yaml:1", "its own parent"},
        {"bad: {params: {pose: fly}, cases: {pose: {stand: {}}}}", "test.yaml:1",
         "no pose 'fly'; it has: stand"},
        {"bad: {area: [0, 0, \"{1/0}\", 1]}", "test.yaml:1", "gives no number"},
        {"bad: {svg: '<g'}", "test.yaml:1", "not valid SVG"},
        {"bad: {}\nbad: {}", "test.yaml:2", "also defined at test.yaml:1"},
        {"", "defines the symbol", "'bad'"},
    };
    write("circle.svg", R"(<svg>
<g id="hen"><use href="#egg"/></g>
<g id="egg"><use href="#hen"/></g></svg>)");
    for (const auto& [yaml, where, complaint] : cases) {
        start(yaml);
        // Placing, measuring and recording are all inside, so an error raised at whichever step is
        // caught.
        const std::string error = errorOf([&] {
            place("bad")->localBounds();
            player().record();
        });
        EXPECT_THAT(error, AllOf(HasSubstr(where), HasSubstr(complaint))) << yaml;
        host->tick();
    }
}

}  // namespace
}  // namespace rt
