/*
 * Starts single clips at a given frame with no owner around, lets the headless host tick, and
 * compares where each one stands with a table. At the end it adds one clip to the root and expects
 * it to have left its parent after a single tick.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "runtime/display/Clip.h"

namespace rt {
namespace {

/// One member of each family in assets/art/clips: where it stands some ticks after its owner has started it.
TEST(ScriptedClipsTest, ComeToRestWhereTheirOwnersExpect) {
    const struct {
        const char* symbol;
        // `from` is the frame given to gotoAndPlay and `frame` the one expected `ticks` later.
        // LastPageEndingMC entered at 2 stops visible on 67; entered at 68 it ends hidden on 78.
        int from, ticks, frame;
        bool visible, playing;
    } cases[] = {
        {"PosterZoomMC", 1, 30, 1, false, false},       {"PosterZoomMC", 2, 30, 12, true, false},
        {"PosterZoomMC", 13, 30, 1, false, false},      {"ClearStampMC", 2, 30, 21, true, false},
        {"SplashLeftMC", 2, 30, 20, false, false},      {"LadyBubbleMC", 2, 60, 1, false, false},
        {"DogBoneMC", 1, 60, 34, false, false},         {"PassengerLeftMC", 2, 30, 1, true, false},
        {"PassengerLeftMC", 7, 60, 39, false, false},   {"WalkBad2MC", 1, 200, 167, true, false},
        {"StickerNewMarkMC", 14, 19, 15, true, true},   {"PageAnimationMC", 1, 60, 16, true, false},
        {"ShaggyMC", 1, 30, 2, false, false},           {"LastPageEndingMC", 2, 99, 67, true, false},
        {"LastPageEndingMC", 68, 30, 78, false, false}, {"UnlockThumbnailMC", 2, 60, 40, false, false},
    };
    platform::HeadlessHost host;
    for (const auto& [symbol, from, ticks, frame, visible, playing] : cases) {
        const auto clip = make<Clip>(symbol);
        clip->gotoAndPlay(from);
        host.tick(ticks);
        // Compared as one tuple, so a failure shows all three values together.
        EXPECT_EQ(std::tuple(clip->currentFrame(), clip->visible(), clip->isPlaying()),
                  std::tuple(frame, visible, playing))
            << symbol << " from " << from;
    }

    const auto dummy = player().root().addNew<Clip>("AlignDummyMC");
    host.tick();
    EXPECT_EQ(dummy->parent(), nullptr);
}

}  // namespace
}  // namespace rt
