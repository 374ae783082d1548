/*
 * Feeds small pieces of YAML art to the fault finder and compares its complaints with the expected
 * ones. The tables hold art with one fault each, and every test but the table of resting cues ends
 * with, or consists of, art that comes close to a fault and must pass. Together the two sides pin
 * down where each rule begins and ends, so a change to a limit should be checked against both.
 */
#include "artsheet/ArtCheck.h"

#include <gmock/gmock.h>

#include "support/ArtFixture.h"

namespace artsheet {
namespace {

using ArtCheckTest = rt::ArtFixture;

TEST_F(ArtCheckTest, FindsEachKindOfFault) {
    // In the second row 'ghost' is reached only through a parameter that a key sets on frame 5,
    // while the defaults are 'none', so looking at the first frame would not find it.
    const std::pair<const char*, const char*> cases[] = {
        {"a: {actors: {b: ghost}}", "no symbol 'ghost'"},
        {"a: {frames: 9, params: {p: none}, actors: {$b: {params: {p: none}, actors: {c: {use: \"{p}\"}}}}, "
         "keys: {5: {b: {p: ghost}}}}",
         "no symbol 'ghost'"},
        {"a: {actors: {$b: {frames: 9, keys: {2: {label: STOP_SE_NOTHING}}}}}", "names no sound"},
        {"a: {text: あいうえおかきくけこ, box: [0, 0, 100, 30]}", "overflows"},
        {"a: {text: \"猫\U0001F408\"}", "the font lacks"},
        {"a: {svg: '<path d=\"M0 0L9 9\" fill=\"url(#ghost)\"/>'}", "ghost"},
    };
    for (const auto& [yaml, complaint] : cases) {
        start(yaml);
        // One matcher in the list means exactly one fault: a second complaint about the same art
        // fails the test as well.
        EXPECT_THAT(findFaults({"a"}), testing::ElementsAre(testing::HasSubstr(complaint))) << yaml;
    }

    // The near misses of the table: one character in a box of similar size, and a cue on frame 1
    // of a clip that does not rest there.
    start("a: {text: 猫, box: [0, 0, 100, 40], frames: 9, keys: {1: {label: SE_CAT}}}");
    EXPECT_THAT(findFaults({"a"}), testing::IsEmpty());
}

TEST_F(ArtCheckTest, FindsCuesWhereAClipRestsAndClipsThatNeverStop) {
    // A clip can come to rest by its end, by a stop on the cue's own frame, or by a 'rest 5' given
    // on frame 3. In the last row the only stop is on frame 5, before CLOSE on frame 6, so nothing
    // halts the clip from there to frame 9.
    const std::pair<const char*, const char*> cases[] = {
        {"a: {frames: 9, end: stop, keys: {9: {label: SE_CAT}}}", "on frame 9, where the clip rests"},
        {"a: {frames: 9, keys: {1: {label: STOP_SE_CAT, do: stop}}}", "on frame 1, where the clip rests"},
        {"a: {frames: 9, keys: {3: {do: rest 5}, 5: {label: SE_CAT}}}", "on frame 5, where the clip rests"},
        {"a: {actors: {$anim_a: {frames: 9}}}", "played as STAGE_T.anim_a, never stops"},
        {"a: {actors: {$anim_a: {end: stop, frames: 9, actors: {scene: b}}}}\nb: {frames: 9, keys: {2: "
         "{label: SE_CAT}}}",
         "the cue 'SE_CAT' never sounds in STAGE_T.anim_a, which places it as the unnamed 'scene'"},
        {"a: {actors: {$zoom_a: b}}\nb: {frames: 9, keys: {2: {label: OPEN}, 5: {do: stop}, 6: {label: "
         "CLOSE}}}",
         "played as STAGE_T.zoom_a, never stops"},
    };
    for (const auto& [yaml, complaint] : cases) {
        // Swaps only the first character, the symbol's name, so each row must begin with a name of
        // one letter; 'a: {frames: 9' becomes 'STAGE_T: {frames: 9'.
        start(std::string(yaml).replace(0, 1, "STAGE_T"));
        EXPECT_THAT(findFaults({"STAGE_T"}), testing::ElementsAre(testing::HasSubstr(complaint))) << yaml;
    }
}

TEST_F(ArtCheckTest, KnowsPlacesFromCuesAndClipsThatRestOrLoopOnPurpose) {
    // A place in a clip, code that stops a clip, a figure that loops, and a zoom that rests closed on
    // frame 1.
    start(
        "STAGE_T:\n"
        "  frames: 9\n  end: stop\n  keys: {9: {label: ROSE_SWIPE_CASE}}\n"
        "  actors: {$anim_a: {frames: 9, end: loop}, $normal_b: {frames: 9}, "
        "$zoom_c: {frames: 9, keys: {1: {do: [stop, hide]}, 5: {label: SE_CAT}}}, "
        "$anim_d: {frames: 9, keys: {3: {label: SE_CAT}, 8: {do: stop}}}}");
    // ROSE_SWIPE_CASE may stand on the frame where the clip rests, unlike SE_CAT in the test
    // above. The cue of anim_d is on frame 3 and its stop on frame 8, so the two do not meet.
    EXPECT_THAT(findFaults({"STAGE_T"}), testing::IsEmpty());
}

TEST_F(ArtCheckTest, FindsWhatAPlayerCannotTouchOrHitsTheWrongThing) {
    // Boxes are x, y, width and height, and a later actor lies above an earlier one. The red box
    // spans x 150 to 350 and y 350 to 550, which hides the whole tap area at 200 to 300 and 400 to
    // 500. The zone that starts at y 700 and is 250 high ends at 950.
    const std::pair<const char*, const char*> cases[] = {
        {"$hitArea_a: {area: [200, 400, 60, 100]}",
         "hitArea_a is a tap area of (200, 400, 60 x 100), under 80"},
        {"$hitArea_a: {area: [200, 400, 100, 100]}, $idle_box: {rect: [150, 350, 200, 200], fill: red}",
         "hitArea_a is a tap area under idle_box"},
        {"$hitArea_a: {area: [200, 400, 100, 100]}, $swipeHitArea_b: {area: [150, 350, 200, 200]}",
         "hitArea_a is a tap area under the drop zone swipeHitArea_b"},
        {"$swipeHitArea_a: {area: [200, 700, 100, 250]}", "reaching y 950, below 890"},
        {"$hitArea_a: {area: [200, 60, 100, 100]}", "under the header"},
        {"$swipeHitArea_a: {area: [500, 150, 100, 100]}", "under the camera"},
        {"$hitArea_a: {area: [200, 950, 100, 100]}", "under the item bar"},
        {"ground: {rect: [0, 0, 1280, 1120]}, $hitArea_a: {area: [560, 500, 100, 100]}", "under the arrow"},
        {"$normal_pink: {rect: [300, 400, 100, 200]}, $swipeHitArea_blue: {area: [250, 350, 150, 300]}",
         "swipeHitArea_blue is a drop zone (250, 350, 150 x 300) covering normal_pink"},
    };
    for (const auto& [actors, complaint] : cases) {
        start(std::string("STAGE_T: {actors: {") + actors + "}}");
        EXPECT_THAT(findFaults({"STAGE_T"}), testing::ElementsAre(testing::HasSubstr(complaint))) << actors;
    }

    // A zoom's close area fills the screen, a drop zone covers its own figure (by its name, or by the owner
    // that the art gives it), a tap area lies above a prop and a drop zone, and one that code shows only beside
    // an empty item bar lies where the bar would be.
    start(
        "STAGE_T: {actors: {$normal_blue: {rect: [300, 400, 100, 200]}, $idle_box: {rect: [0, 300, 640, "
        "300]}, "
        "$normal_red: {rect: [500, 400, 100, 200]}, "
        "$swipeHitArea_group: {area: [80, 380, 540, 240], owner: [normal_blue, normal_green, normal_red]}, "
        "$swipeHitArea_blue: {area: [250, 350, 200, 300]}, $hitArea_blue: {area: [300, 400, 100, 200]}, "
        "$normal_green: {rect: [100, 400, 100, 200]}, "
        "$swipeHitArea_blue_back: {area: [90, 390, 120, 220], owner: normal_green}, "
        "$hitArea_shelf: {area: [200, 990, 160, 100], whenBarEmpty: true}, "
        "$hitArea_back: {area: [0, -150, 640, 1420]}}}");
    // The group's zone spans x 80 to 620 and so covers all three figures, which its owner list
    // allows. The blue zone ends at x 450, short of the red figure at 500, and the one named
    // blue_back covers only the green figure that it names as owner.
    EXPECT_THAT(findFaults({"STAGE_T"}), testing::IsEmpty());
}

TEST_F(ArtCheckTest, FindsBubblesUnderWhatIsDrawnLaterFiguresCutByTheScreenAndZonesShortOfTheirFigure) {
    // The bubble art that ships with the assets is put in place before the first start, since the
    // speakers below need it.
    write("bubbles.yaml", *platform::DiskFiles(art.path())
                               .read(platform::DiskFiles::findAssetsDir() + "/art/effects/bubbles.yaml"));
    // The mouth is anchored at (300, 700), and the expected bubble of 106 x 50 at (247, 650) is
    // centred on that x and ends at that y. It shows on all nine frames but is reported once, for
    // frame 1.
    const std::string speaker =
        "$normal_a: {frames: 9, end: loop, actors: {a: {at: [300, 700], actors: {mouth: {anchor: say}}}}, "
        "keys: {1-9: {a: {say: こんにちは}}}}";
    // The figure's origin is the middle of its lower edge, so placing it at (20, 800) gives the
    // box (-30, 500, 100 x 300), with 30 of its 100 units off the screen.
    const std::string figures = "figure: {rect: [-50, -300, 100, 300], fill: blue}\nguy: {extends: figure}\n";
    // The zone of 100 x 100 covers a third of a figure of 100 x 300, hence 33 %. In the last row
    // the keys move the figure to x 620, so it spans 570 to 670 and crosses the edge at 640.
    const std::pair<std::string, const char*> cases[] = {
        {speaker + ", $idle_shelf: {rect: [0, 500, 640, 300], fill: red}",
         "normal_a has a bubble (247, 650, 106 x 50) on frame 1 under idle_shelf"},
        {speaker + ", shelf: {rect: [0, 500, 640, 300], fill: red}",
         "normal_a has a bubble (247, 650, 106 x 50) on frame 1 under the unnamed art after normal_a"},
        {"$normal_guy: {use: guy, at: [20, 800]}", "shows the figure 'guy' (-30, 500, 100 x 300) cut by"},
        {"$normal_guy: {use: guy, at: [320, 800]}, $swipeHitArea_guy: {area: [270, 500, 100, 100]}",
         "swipeHitArea_guy is a drop zone (270, 500, 100 x 100) covering 33 % of its owner normal_guy"},
        {"$bad1Anim: {frames: 9, end: stop, actors: {g: {use: guy, at: [320, 800]}}, keys: {1-9: {g: {x: 620}}}}",
         "bad1Anim shows the figure 'guy' (570, 500, 100 x 300) cut by the screen's edge on its last frame"},
    };
    for (const auto& [actors, complaint] : cases) {
        start(figures + "STAGE_T: {actors: {" + actors + "}}");
        EXPECT_THAT(findFaults({"STAGE_T"}), testing::ElementsAre(testing::HasSubstr(complaint))) << actors;
    }

    // What lies under the bubble, a backdrop that stands in for the whole scene, a figure that leans out by an
    // elbow, heads in the front row under the item bar, one who is all but gone, and a zone for a part of a figure
    // that the art names as its owner.
    start(figures + "STAGE_T: {actors: {$idle_shelf: {rect: [0, 500, 640, 300], fill: red}, " + speaker +
          ", $idle_back: {rect: [0, 0, 640, 1120], fill: blue}, $normal_guy: {use: guy, at: [40, 800]}, "
          "$normal_crowd: {use: guy, at: [620, 1200]}, $normal_leaving: {use: guy, at: [670, 800]}, "
          "$swipeHitArea_guy_hat: {area: [0, 500, 80, 80], owner: normal_guy}}}");
    // At x 40 the figure leans out by only 10 of its 100 units, and at x 670 only 20 are still on
    // the screen; neither counts as cut. The hat's zone covers about a fifth of the figure, less
    // than the 33 % faulted above, and passes because it names its owner.
    EXPECT_THAT(findFaults({"STAGE_T"}), testing::IsEmpty());
}

}  // namespace
}  // namespace artsheet
