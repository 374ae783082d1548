/*
 * Plays sounds through the real mixer into a loopback device and compares the output with the
 * samples in the files. listen() renders and ticks in turn, so fades and repetitions run as in the
 * game. gainOf() then projects the output on the expected samples, which checks loudness and
 * timing in one number: 1 is as loud as the file, and a shift of the sound pulls it towards 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "game/lib/SoundCatalogue.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/Sound/MySoundManager.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/audio/SoundFiles.h"
#include "platform/audio/SoundStream.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/system/DiskFiles.h"

namespace game {
namespace {

using platform::OpenAlAudio;
using Samples = std::vector<float>;

constexpr int TICK_MS = 40;
constexpr double SILENT = 1e-3;

// b must be at least as long as a, since the length of a decides how much is read.
double dot(const Samples& a, const Samples& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

double rms(const Samples& samples) {
    return std::sqrt(dot(samples, samples) / samples.size());
}

/// The real catalogue and files through the real mixer, compared with what the files hold.
class SoundOutputTest : public testing::Test {
protected:
    SoundOutputTest() { SoundCatalogue::registerIn(sm); }

    static std::string soundDir() { return platform::DiskFiles::findAssetsDir() + "/sound"; }
    static std::unique_ptr<OpenAlAudio> openDevice() {
        // Qt has to run before the device is opened.
        platform::startOffscreenQt();
        return OpenAlAudio::openLoopback(soundDir());
    }
    static std::unique_ptr<platform::SoundStream> open(const std::string& symbol) {
        return platform::SoundStream::open(platform::findSoundFile(soundDir(), symbol));
    }
    static Samples file(const std::string& symbol, double fromMs, double ms) {
        const auto stream = open(symbol);
        stream->seek(fromMs);
        return stream->read(ms);
    }

    Samples listen(int ms) {
        Samples heard;
        // Every part is followed by a whole tick, even a shorter last one, so a length that is no
        // multiple of TICK_MS lets the game run ahead of the sound.
        for (; ms > 0; ms -= TICK_MS) {
            const Samples part = audio->render(std::min(ms, TICK_MS));
            heard.insert(heard.end(), part.begin(), part.end());
            host.tick();
        }
        return heard;
    }
    /// How loud `expected` is in the output that follows. One sample out of step, it all but vanishes.
    double gainOf(const Samples& expected) {
        // The samples hold two channels, hence the division by 2. The extra millisecond makes up
        // for rounding down, so that enough output is rendered for dot().
        const int ms = static_cast<int>(expected.size() / 2 * 1000 / OpenAlAudio::kLoopbackRate) + 1;
        return dot(expected, listen(ms)) / dot(expected, expected);
    }

    // The device is declared before the host, which keeps a plain pointer to it, and is therefore
    // destroyed after it.
    std::unique_ptr<OpenAlAudio> audio = openDevice();
    platform::HeadlessHost host{{.audio = audio.get()}};
    BaseSharedObject so;
    int chudanFlg = 0;
    MySoundManager sm{{chudanFlg, rt::kFrameRate, so}};
};

TEST_F(SoundOutputTest, VolumesAboveOneAmplify) {
    sm.playSE("SE_PON");
    EXPECT_NEAR(gainOf(file("SE_PON", 0, 150)), 2, 0.02);
}

TEST_F(SoundOutputTest, RepetitionsSkipTheLeadInAndJoinWithoutAGap) {
    // The first 80 ms are the lead-in, which no repetition may play. If it came back, or a gap
    // opened, the later repetitions would be out of step and the gain would drop.
    const Samples once = file("SE_DRAW", 80, 1000);
    Samples tenTimes;
    for (int i = 0; i < 10; ++i) tenTimes.insert(tenTimes.end(), once.begin(), once.end());
    sm.playSE("SE_DRAW_LOOP");
    EXPECT_NEAR(gainOf(tenTimes), 1, 0.02);
    EXPECT_LT(rms(listen(400)), SILENT);
}

TEST_F(SoundOutputTest, MusicFadesInLoopsAndFadesOut) {
    Samples loop = file("BGM_ROBOT", 80, 240'000);  // all of it
    // The copy is needed because a vector must not be given a range of itself to insert.
    const Samples once = loop;
    loop.insert(loop.end(), once.begin(), once.end());
    // loop must not grow from here on, as that would invalidate the iterator.
    auto next = loop.begin();
    const auto gainOverNext = [&](int ms) {
        const Samples heard = listen(ms);
        const Samples expected(next, next + std::ssize(heard));
        next += std::ssize(heard);
        return dot(expected, heard) / dot(expected, expected);
    };

    sm.playFadeBGM("BGM_ROBOT", 1000);
    EXPECT_LT(gainOverNext(200), 0.15);
    // The fade heads for 0.6 within a second. Around its 400th millisecond a steady rise gives
    // 0.24, inside the allowed 0.2 to 0.4.
    EXPECT_NEAR(gainOverNext(400), 0.3, 0.1);
    // The 600 ms already heard are taken off. The length still includes the 80 ms lead-in, which
    // is not played, so even after rounding down to whole ticks the position lies just behind the
    // join.
    gainOverNext(static_cast<int>(open("BGM_ROBOT")->lengthMs()) / TICK_MS * TICK_MS - 600);
    EXPECT_NEAR(gainOverNext(1000), 0.6, 0.01) << "in the second play";

    sm.stopFadeBGM(1000);
    EXPECT_GT(gainOverNext(200), 0.45);
    EXPECT_NEAR(gainOverNext(600), 0.3, 0.1);
    // Together with the 800 ms before, this goes past the end of the fade.
    listen(400);
    EXPECT_LT(rms(listen(200)), SILENT);
}

TEST_F(SoundOutputTest, AnEffectWaitsForBothPauseLevelsAndGoesOnWhereItWas) {
    sm.playSE("SE_RAIN_LOOP");
    listen(400);
    // The plain pause and the one with true are separate levels. Lifting either alone, in both
    // orders, must leave the effect silent.
    sm.chudanSEAll();
    sm.chudanSEAll(true);
    listen(TICK_MS);
    sm.rePlaySEAll(true);
    EXPECT_LT(rms(listen(200)), SILENT);
    sm.chudanSEAll(true);
    sm.rePlaySEAll();
    EXPECT_LT(rms(listen(200)), SILENT);
    sm.rePlaySEAll(true);
    // 400 ms were heard before the pause, and the sound starts at 80, so it goes on at 480.
    EXPECT_NEAR(gainOf(file("SE_RAIN_LOOP", 480, 400)), 1, 0.02);
}

}  // namespace
}  // namespace game
