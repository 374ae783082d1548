// The painters share out each frame, and their number must change no pixel of it.
#include <gtest/gtest.h>

#include <QHash>
#include <array>
#include <sstream>

#include "platform/graphics/FrameRenderer.h"
#include "playtest/Playthrough.h"
#include "playtest/Runner.h"

namespace playtest {
namespace {

/// A walkthrough, and how often its ticks are drawn: a walkthrough drawn every third tick is as quick as one a
/// third as long.
struct Drawn {
    const char* walkthrough;
    int every;
};

class PaintersTest : public testing::TestWithParam<Drawn> {};

size_t hashOf(const QImage& image) {
    return qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()));
}

// With what is announced painted ahead, and what a cover keeps under it, on a screen that has several strips
// in a row.
TEST_P(PaintersTest, EachFrameIsTheSameOnOneTwoFourAndEightPainters) {
    constexpr std::array kPainters{1, 2, 4, 8};
    const QSize screen(360, 630);
    const std::vector<Case> cases =
        readCases({std::string(PORUKANE_SOURCE_DIR) + "/tests/play/" + GetParam().walkthrough + ".play"}, "");
    ASSERT_FALSE(cases.empty());
    for (const Case& walkthrough : cases) {
        std::array<platform::FrameRenderer, kPainters.size()> renderers;
        for (std::size_t i = 0; i < kPainters.size(); ++i) renderers[i].setPainters(kPainters[i]);
        int frames = 0, differing = 0;
        rt::Subscription hook;
        const RunOptions options{.observe = [&](Playthrough& playthrough) {
            hook = playthrough.ticked.subscribe([&] {
                rt::Player& player = playthrough.player();
                const rt::DisplayList coming = player.takeComing();
                for (platform::FrameRenderer& renderer : renderers) renderer.expect(coming);
                if (playthrough.tickCount() % GetParam().every != 0) return;
                const rt::DisplayList list = player.record();
                std::array<size_t, kPainters.size()> hashes{};
                for (std::size_t i = 0; i < kPainters.size(); ++i) {
                    renderers[i].render(list, player.visibleArea(), screen);
                    hashes[i] = hashOf(renderers[i].image());
                }
                ++frames;
                for (std::size_t i = 1; i < kPainters.size(); ++i) {
                    if (hashes[i] == hashes[0]) continue;
                    if (++differing <= 3)
                        ADD_FAILURE() << walkthrough.name << ", tick " << playthrough.tickCount() << ": "
                                      << kPainters[i] << " painters differ from one";
                }
            });
        }};
        std::ostringstream out;
        EXPECT_EQ(runCase(walkthrough, options, out), std::nullopt) << out.str();
        EXPECT_GT(frames, 0);
        EXPECT_EQ(differing, 0) << walkthrough.name << ": of " << frames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, PaintersTest,
                         testing::Values(Drawn{"title", 2}, Drawn{"select", 16}, Drawn{"tsunahiki", 12},
                                         Drawn{"result", 8}),
                         [](const auto& drawn) { return std::string(drawn.param.walkthrough); });

}  // namespace
}  // namespace playtest
