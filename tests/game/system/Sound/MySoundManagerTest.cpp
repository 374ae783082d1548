/*
 * Plays music and effects on a headless host and checks which sounds are on, at what gain and from
 * which offset. Time moves by ticks of the host, and gains are sampled once a tick, so a fade
 * shows as a list of distinct levels. A flag shared with the manager marks the app as suspended,
 * and a counting store stands in for the save file.
 */
#include "game/system/Sound/MySoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/system/SaveData/BaseSharedObject.h"
#include "platform/headless/HeadlessHost.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::UnorderedElementsAre;

constexpr int FPS = 24;

struct CountingStore : BaseSharedObject {
    // The new count is never zero here, so it converts to true.
    bool flush() override { return ++flushes; }
    int flushes = 0;
};

class MySoundManagerTest : public testing::Test {
protected:
    MySoundManagerTest() {
        for (const char* name : {"main", "other"}) {
            // The music is 5080 ms long and starts at 80 ms, so one play lasts five seconds.
            host.audio.define(name, 5080);
            sm.addBGM(name, name, 80, 100, VOLME_60);
        }
        for (const char* name : {"a", "b", "c"}) {
            host.audio.define(name, 2000);
            sm.addSE(name, name, 0, 1, VOLME_80);
        }
    }

    std::vector<std::string> playing() const {
        std::vector<std::string> symbols;
        for (const auto& playback : host.audio.playing()) symbols.push_back(playback.symbol);
        return symbols;
    }
    double gain() const { return host.audio.playing().at(0).gain; }

    /// The gains that the one playing sound goes through.
    std::vector<double> gainsOver(int ticks) {
        std::vector<double> gains;
        // Samples before each tick, merges equal neighbours and ends early once nothing plays. A
        // level that is held, or a repeat at the same gain, therefore appears once.
        for (; ticks > 0 && !playing().empty(); --ticks, host.tick()) {
            if (gains.empty() || gains.back() != gain()) gains.push_back(gain());
        }
        return gains;
    }
    static auto are(const std::vector<double>& gains) { return Pointwise(DoubleNear(1e-9), gains); }

    // The flag goes up before the pauses, and resume takes it down before replaying: with the flag
    // still up, rePlaySEAll starts nothing.
    void suspend() {
        chudanFlg = 1;
        sm.chudanBGM(true);
        sm.chudanSEAll(true);
    }
    void resume() {
        chudanFlg = 0;
        sm.rePlayBGM(true);
        sm.rePlaySEAll(true);
    }

    // The order of these members matters. They are built from the top down and destroyed in
    // reverse, so the host and the offsets exist before the subscription that uses them, and the
    // flag and the store before the manager that is given them.
    platform::HeadlessHost host;
    std::vector<double> offsets;
    rt::Subscription log = host.audio.started.subscribe([this](auto& p) { offsets.push_back(p.offsetMs); });
    CountingStore so;
    int chudanFlg = 0;
    MySoundManager sm{{chudanFlg, FPS, so}};
};

TEST_F(MySoundManagerTest, RepeatsFromTheOffsetAndCountsPlaysUntilTheNextStop) {
    sm.addSE("thrice", "a", 500, 3, 9);
    // A name that is already taken keeps its first entry, so the offsets stay at 500. The volume
    // of 9 is capped at VOLME_250.
    sm.addSE("thrice", "b", 0, 1, 1);
    sm.playSE("thrice");
    EXPECT_EQ(gain(), VOLME_250);
    host.wait(10'000);
    EXPECT_THAT(offsets, ElementsAre(500, 500, 500));

    // Once the three plays are used up, a call gives a single play. Clearing with no_play_del_all
    // restores the count, hence 4 + 3 = 7 starts at the end.
    sm.playSE("thrice");
    host.wait(10'000);
    EXPECT_EQ(offsets.size(), 4u) << "its plays have run out";

    sm.no_play_del_all();
    sm.playSE("thrice");
    host.wait(10'000);
    EXPECT_EQ(offsets.size(), 7u);
}

TEST_F(MySoundManagerTest, OneTrackPlaysAtATimeAndUnknownNamesChangeNothing) {
    sm.playBGM("main");
    for (const char* name : {"main", "", "a", "nothing"}) sm.playBGM(name);
    sm.playSE("main");
    EXPECT_EQ(offsets.size(), 1u);
    EXPECT_THAT(playing(), ElementsAre("main"));

    sm.playFadeBGM("other", 1000);
    EXPECT_THAT(playing(), ElementsAre("other"));
    // The fade-out belongs to the track being left. Two seconds later it is long over, and it must
    // not have stopped the new one.
    sm.stopFadeBGM(1000);
    sm.playBGM("main");
    host.tick(2 * FPS);
    EXPECT_THAT(playing(), ElementsAre("main"));
    EXPECT_EQ(sm.currentBGMName(), "main");
}

TEST_F(MySoundManagerTest, FadesInTenStepsAndAFadingTrackCannotBeCalledBack) {
    sm.playFadeBGM("main", 1000);
    // A step takes 100 ms, so a fade of 1000 ms to .6 climbs by .06, and one of 500 ms would climb
    // by .12.
    EXPECT_THAT(gainsOver(2 * FPS), are({0, .06, .12, .18, .24, .3, .36, .42, .48, .54, .6}));
    sm.stopFadeBGM(1000);
    // Ignored, because the track still counts as current while it fades out; the fade runs on to
    // silence.
    sm.playBGM("main");
    EXPECT_THAT(gainsOver(FPS + 1), are({.6, .54, .48, .42, .36, .3, .24, .18, .12, .06}));
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(sm.currentBGMName(), "");

    sm.playFadeBGM("main", 50);
    EXPECT_THAT(gainsOver(5), are({0, .6})) << "shorter than one step";
}

TEST_F(MySoundManagerTest, ASuspensionKeepsAFadeInAndEndsAFadeOut) {
    sm.playFadeBGM("main", 500);
    EXPECT_THAT(gainsOver(4), are({0, .12, .24}));
    suspend();
    sm.setBgmVol(0.5);
    resume();
    // The fade goes on from the step it had reached, scaled by the new volume: .24 * .5 = .12,
    // then .36 * .5 = .18, up to .6 * .5 = .3.
    EXPECT_THAT(gainsOver(FPS), are({.12, .18, .24, .3}));

    sm.stopFadeBGM(1000);
    suspend();
    resume();
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(sm.currentBGMName(), "");

    sm.playBGM("main");
    EXPECT_THAT(gainsOver(2 * FPS), are({.3})) << "the old fade-out must not take up the new play";
}

TEST_F(MySoundManagerTest, ATrackFadedOutWithoutAChannelCanBePlayedAgain) {
    sm.playBGM("main");
    sm.chudanBGM();
    // The paused track has no channel to fade, yet it must still be given up here, or the next
    // play would be refused as a call to a fading track.
    sm.stopFadeBGM(1000);
    sm.playBGM("main");
    EXPECT_THAT(playing(), ElementsAre("main"));
}

TEST_F(MySoundManagerTest, ASuspendedAppRefusesRequests) {
    sm.playBGM("main");
    sm.playSE("a");
    host.wait(900);
    suspend();
    sm.playSE("b");
    sm.playBGM("other");
    sm.stopBGM();
    sm.stopFadeBGM(1000);
    sm.stopSEAll();
    sm.volOffSE();
    sm.no_play_del_all();
    sm.rePlaySEAll(true);
    EXPECT_THAT(playing(), IsEmpty());

    resume();
    EXPECT_THAT(playing(), ElementsAre("main", "a"));
    // The first two starts are the original ones. After 900 ms of play the music resumes at 80 +
    // 900 and the effect at 900, and none of the requests made in between has had an effect.
    EXPECT_THAT(offsets, ElementsAre(80, 0, 980, 900));
    EXPECT_EQ(host.audio.playing().at(1).gain, VOLME_80);
}

TEST_F(MySoundManagerTest, LeavingAPausedStageDropsItsEffectsAndItsPause) {
    sm.playSE("a");
    sm.chudanSEAll();
    sm.playSE("b");
    sm.no_play_del_all();
    suspend();
    resume();
    EXPECT_THAT(playing(), ElementsAre("b"));
}

TEST_F(MySoundManagerTest, AFullCacheStopsTheEffectStartedLongestAgo) {
    sm.setCacheSEMax(2);
    // Playing a again restarts it, which leaves b as the oldest start, so c pushes b out. Once c
    // is stopped there is room and b displaces nothing.
    for (const char* name : {"a", "b", "a", "c"}) {
        sm.playSE(name);
        host.wait(10);
    }
    EXPECT_THAT(playing(), UnorderedElementsAre("a", "c"));
    sm.stopSE("c");
    sm.playSE("b");
    EXPECT_THAT(playing(), UnorderedElementsAre("a", "b"));
}

TEST_F(MySoundManagerTest, SoundThatIsOffOrMutedPlaysOnSilently) {
    sm.volOffBGM();
    sm.playFadeBGM("main", 1000);
    sm.setBgmVol(0.5);
    EXPECT_THAT(gainsOver(FPS), are({0}));
    sm.volOnBGM();
    // The fade ran its full second in silence, so the sound returns at its final level, .6 * .5,
    // and does not start to fade in.
    EXPECT_THAT(gainsOver(FPS), are({.3}));

    sm.mute(true);
    sm.playFadeBGM("other", 500);
    EXPECT_THAT(gainsOver(FPS), are({0}));
    sm.unMute();
    EXPECT_EQ(gain(), .3) << "the fade went on while muted";
    EXPECT_TRUE(sm.isMuted());
}

TEST_F(MySoundManagerTest, VolumesAreTruncatedAndSavedOnceAfterTheLastChange) {
    EXPECT_EQ(so.flushes, 1);
    EXPECT_EQ(sm.seVol(), 1);
    // Each change comes 23 ticks after the last, one short of the 24 that trigger a save, and so
    // restarts the wait. Values are limited to 0 to 1 and cut to two decimals; 0.29 ends as 0.28
    // because 0.29 * 100 falls just below 29 in floating point.
    for (const auto& [set, kept] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {0.29, 0.28}}) {
        sm.setBgmVol(set);
        EXPECT_EQ(so.data.get("bgmVol").asNumber(), kept);
        host.tick(FPS - 1);
    }
    EXPECT_EQ(so.flushes, 1);
    host.tick();
    EXPECT_EQ(so.flushes, 2);
    host.tick(2 * FPS);

    MySoundManager nextRun({chudanFlg, FPS, so});
    // A store that already holds the volumes is not written again when a manager is built on it.
    EXPECT_EQ(so.flushes, 2);
    EXPECT_EQ(nextRun.bgmVol(), 0.28);
    EXPECT_EQ(nextRun.masterVol(), 0.64);

    sm.setSeVol(0.295);
    EXPECT_EQ(sm.getSeCurrentVolPer("a"), 0.231);
}

TEST_F(MySoundManagerTest, ALoopFadeShapesEveryRepetition) {
    host.audio.define("short", 1000);
    sm.addBGM("short", "short", 0, 2, VOLME_60);
    sm.setLoopFedeBGM("short", 300);
    sm.playBGM("short");
    // A fade of 300 ms has three steps of .2. The 0 that ends the first play and the 0 that begins
    // the second appear as one.
    EXPECT_THAT(gainsOver(3 * FPS), are({0, .2, .4, .6, .4, .2, 0, .2, .4, .6, .4, .2, 0}));

    sm.stopBGM();
    sm.resetBGM("short");
    sm.playBGM("short");
    EXPECT_THAT(gainsOver(3 * FPS), are({.6}));
}

TEST_F(MySoundManagerTest, ALoopRegionCrossFadesIntoItsStart) {
    sm.addABLoopBGM("region", "a", 0, 2, VOLME_80, 300, 1900);
    sm.playBGM("region");
    // 46 ticks are about 1917 ms, just past the region's end at 1900. The new channel has started
    // at 300 with full gain while the old one is halfway down.
    host.tick(46);
    ASSERT_THAT(offsets, ElementsAre(0, 300));
    EXPECT_EQ(host.audio.playing().at(0).gain, .4);
    EXPECT_EQ(host.audio.playing().at(1).gain, .8);
    host.tick(MySound::LOOP_CROSS_FADE_FRAMES);
    EXPECT_THAT(playing(), ElementsAre("a")) << "the end of the old channel is not the end of a play";
    host.tick(3 * FPS);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(offsets.size(), 2u);
}

TEST_F(MySoundManagerTest, AMissingFileIsLoggedOnceAndStaysSilent) {
    sm.addBGM("lost", "lost", 0, 1, 1);
    sm.playBGM("main");
    sm.playBGM("lost");
    // Asking for the missing file again must not log it again. The first request has already
    // stopped the other track, so nothing is left playing.
    sm.playFadeBGM("lost", 1000);
    host.tick(FPS);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(sm.currentBGMName(), "");
    EXPECT_EQ(host.system.countLogged("<ERROR>"), 1);
}

}  // namespace
}  // namespace game
