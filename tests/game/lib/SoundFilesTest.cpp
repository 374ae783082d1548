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
    const std::vector<float> lead = stream->read(row.startMs);
    const std::vector<float> samples = stream->read(longestMs);
    const std::span<const float> all(samples);
    if (row.startMs > 0) {
        // A repetition goes on from the offset, so what lies in front of it is the end again, rising from
        // silence: the offset neither cuts into the sound nor leaves a gap.
        const size_t count = static_cast<size_t>(SoundStream::kChannels * stream->rate() / 500);
        ASSERT_GE(lead.size(), count);
        EXPECT_LT(peak(std::span(lead).first(SoundStream::kChannels)), INAUDIBLE) << "starts with a click";
        const auto before = std::span(lead).last(count), end = all.last(count);
        double difference = 0, level = 0;
        for (size_t i = 0; i < count; ++i) {
            difference += std::pow(before[i] - end[i], 2);
            level += std::pow(end[i], 2);
        }
        EXPECT_LE(std::sqrt(difference), 0.25 * std::sqrt(level) + 0.003)
            << "a repetition jumps at the offset";
    } else {
        EXPECT_LT(peak(all.first(SoundStream::kChannels)), INAUDIBLE) << "starts with a click";
        EXPECT_LT(peak(all.last(SoundStream::kChannels)), INAUDIBLE) << "ends with a click";
    }
    const double loudest = peak(all) * row.volume;
    EXPECT_GT(loudest, 0.08) << "too quiet";
    EXPECT_LT(loudest, 0.95) << "clips";
}

TEST(SoundFilesTest, EveryEffectIsCleanAtItsVolume) {
    std::set<std::string_view> names;
    for (const auto& row : SoundCatalogue::effects()) {
        checkFile(row, 20, row.loops > 1000 ? 30'000 : 10'000);  // background loops run longer
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " is listed twice";
    }
}

TEST(SoundFilesTest, EveryTrackIsCleanAtItsVolume) {
    for (const auto& row : SoundCatalogue::tracks()) {
        checkFile(row, row.name == "BGM_MAIN" ? 160'000 : 30'000, 240'000);
    }
}

}  // namespace
}  // namespace game
