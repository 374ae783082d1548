#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/lib/SoundCatalogue.h"
#include "platform/audio/SoundFiles.h"
#include "platform/audio/SoundStream.h"
#include "platform/system/DiskFiles.h"

namespace game {
namespace {

using platform::SoundStream;

float peak(std::span<const float> samples) {
    float result = 0;
    for (const float sample : samples) result = std::max(result, std::abs(sample));
    return result;
}

/// Holds the rendered file against its row.
void checkFile(const SoundCatalogue::Row& row, double shortestMs, double longestMs) {
    SCOPED_TRACE(row.name);
    const std::string folder = platform::DiskFiles::findAssetsDir() + "/sound";
    const auto stream = SoundStream::open(platform::findSoundFile(folder, std::string(row.symbol)));
    ASSERT_TRUE(stream);
    EXPECT_GE(stream->lengthMs() - row.startMs, shortestMs);
    EXPECT_LE(stream->lengthMs(), longestMs);

    // The margins allow for what Vorbis smears around an onset.
    constexpr float INAUDIBLE = 0.02f;
    EXPECT_LT(peak(stream->read(row.startMs)), INAUDIBLE) << "the offset cuts into the sound";
    const std::vector<float> samples = stream->read(longestMs);
    const std::span<const float> all(samples);
    EXPECT_LT(peak(all.first(SoundStream::kChannels)), INAUDIBLE) << "starts with a click";
    EXPECT_LT(peak(all.last(SoundStream::kChannels)), INAUDIBLE) << "ends with a click";
    if (row.startMs > 0) {
        const int onset = SoundStream::kChannels * stream->rate() / 25;
        EXPECT_GT(peak(all.first(onset)), 0.01) << "the lead-in is longer than the offset";
    }
    const double loudest = peak(all) * row.volume;
    EXPECT_GT(loudest, 0.08) << "too quiet";
    EXPECT_LT(loudest, 0.95) << "clips";
}

TEST(SoundFilesTest, EveryEffectIsCleanAtItsVolume) {
    std::set<std::string_view> names;
    for (const auto& row : SoundCatalogue::effects()) {
        checkFile(row, 20, 10'000);
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " is listed twice";
    }
}

TEST(SoundFilesTest, EveryTrackIsCleanAtItsVolume) {
    for (const auto& row : SoundCatalogue::tracks()) {
        checkFile(row, row.name == "BGM_MAIN" ? 60'000 : 30'000, 120'000);
    }
}

}  // namespace
}  // namespace game
