/*
 * Plays generated sounds through a loopback device, which renders samples on request instead of
 * sounding them. Time passes only as far as a test renders, so a level or a position can be worked
 * out exactly. The sounds are ramps or constant levels: a ramp's sample tells the position, and a
 * constant tells how many channels are mixed.
 */
#include "platform/audio/OpenAlAudio.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

#include "platform/graphics/QtGraphics.h"

namespace platform {
namespace {

constexpr int kRate = OpenAlAudio::kLoopbackRate;
constexpr double kTolerance = 0.002;

class OpenAlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        startOffscreenQt();
        audio = OpenAlAudio::openLoopback(folder.path().toStdString());
        ASSERT_TRUE(audio);
    }

    /// A mono sound whose level runs evenly from `from` to `to`, so that a sample tells the position.
    std::shared_ptr<rt::Sound> ramp(const QString& file, int ms, float from, float to) {
        std::vector<float> samples(kRate * ms / 1000);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = from + (to - from) * i / samples.size();
        const int format =
            file.endsWith(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = format};
        SNDFILE* out = sf_open(qPrintable(folder.filePath(file)), SFM_WRITE, &info);
        sf_write_float(out, samples.data(), std::ssize(samples));
        sf_close(out);
        // Sounds are loaded by name without the extension, so wav and ogg files are asked for
        // alike.
        return audio->load(file.section('.', 0, 0).toStdString());
    }

    // Moves the playback on by the given time and returns the last sample of that stretch.
    float levelAfter(int ms) { return audio->render(ms).back(); }

    QTemporaryDir folder;
    std::unique_ptr<OpenAlAudio> audio;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(OpenAlAudioTest, StreamsFromAnOffsetWithGainAboveOneAndCompletesOnce) {
    auto sound = ramp("rise.wav", 4000, 0, 0.4f);
    EXPECT_DOUBLE_EQ(sound->lengthMs(), 4000);
    const auto channel = sound->play(1000, 1, count);
    // The channel must play on after the last outside reference to its sound is gone.
    sound.reset();

    // 1000 + 1500 = 2500 ms into a ramp of 4000 ms gives 2500 / 4000 * 0.4 = 0.25. After 500 ms
    // more it is 0.3, times the gain of 2.5.
    EXPECT_NEAR(levelAfter(1500), 0.25, kTolerance);
    EXPECT_NEAR(channel->positionMs(), 2500, 1);
    channel->setGain(2.5);
    EXPECT_NEAR(levelAfter(500), 0.75, kTolerance);

    audio->render(900);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(levelAfter(90), 0.9975, kTolerance) << "the end is cut off";
    EXPECT_NEAR(levelAfter(200), 0, kTolerance);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 4000);
}

TEST_F(OpenAlAudioTest, ASoundPlayedAgainByItsCompletionHasNoGapAndNoOverlap) {
    const auto sound = ramp("steady.wav", 333, 0.3f, 0.3f);
    std::unique_ptr<rt::SoundChannel> channel;
    std::function<void()> repeat = [&] {
        ++completions;
        // Destroys the very channel whose completion is running, which the audio code has to
        // withstand.
        channel.reset();
        channel = sound->play(80, 1, repeat);
    };
    channel = sound->play(80, 1, repeat);

    audio->render(50);
    // A gap would pull the lowest sample down to 0, and an overlap would raise the highest to 0.6.
    // Each play lasts 333 - 80 = 253 ms, so 2550 ms hold ten completions.
    const auto [low, high] = std::ranges::minmax(audio->render(2500));
    EXPECT_NEAR(low, 0.3, kTolerance);
    EXPECT_NEAR(high, 0.3, kTolerance);
    EXPECT_EQ(completions, 10);
}

TEST_F(OpenAlAudioTest, StoppedChannelsFallSilentAndNeverComplete) {
    const auto sound = ramp("music.ogg", 500, 0.2f, 0.2f);
    const auto stopped = sound->play(0, 1, count);
    const auto swept = sound->play(0, 1, count);
    auto dropped = sound->play(0, 1, count);
    // Three channels of 0.2 add up to 0.6. The tolerance is wider here because Vorbis is lossy.
    EXPECT_NEAR(levelAfter(100), 0.6, 0.05);

    stopped->stop();
    dropped.reset();
    EXPECT_NEAR(levelAfter(100), 0.2, 0.05);
    audio->stopAll();
    EXPECT_NEAR(levelAfter(100), 0, kTolerance);

    audio->render(500);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(stopped->positionMs(), 100, 1);
    EXPECT_NEAR(swept->positionMs(), 200, 1);
}

TEST_F(OpenAlAudioTest, CopesWithBadFilesLateOffsetsAndTooManyChannels) {
    std::ofstream(folder.filePath("broken.wav").toStdString()) << "RIFF and nothing";
    EXPECT_FALSE(audio->load("broken"));
    EXPECT_FALSE(audio->load("missing"));

    const auto sound = ramp("short.wav", 100, 0.1f, 0.1f);
    const auto late = sound->play(5000, 1, count);
    // An offset past the end completes during the next render, not inside play, so the caller
    // already holds its channel by then.
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(levelAfter(20), 0, kTolerance);
    EXPECT_EQ(completions, 1);

    std::vector<std::unique_ptr<rt::SoundChannel>> channels;
    do channels.push_back(sound->play(0, 0, {}));
    while (channels.back() && channels.size() < 10'000);
    EXPECT_FALSE(channels.back());
    audio->render(200);
    // The finished channels are still held in the vector, so their voices must be released on
    // completion and not only on destruction.
    EXPECT_TRUE(sound->play(0, 1, {})) << "finished channels keep their voices";
}

}  // namespace
}  // namespace platform
