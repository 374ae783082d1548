/*
 * Checks the gain at which effects reach the audio host after a restart, and how a timeline label
 * is read as a sound cue. An effect's gain is its own volume from the catalogue times the saved
 * effect volume, and the soundNg entry silences it altogether.
 */
#include "game/lib/SoundMaster.h"

#include "game/SoundDG.h"
#include "game/lib/SoundCatalogue.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class SoundMasterTest : public GameFixture {
protected:
    double gainOf(const std::string& effect) {
        SoundDG::playSE(effect);
        // The newest sound is the last in the list. If nothing plays, the index wraps round and
        // at() throws.
        return host.audio.playing().at(host.audio.playing().size() - 1).gain;
    }
};

TEST_F(SoundMasterTest, StartsWithTheSavedSettings) {
    main().soundMaster->setSeVol(0.5);
    // A second of ticks gives the changed volume time to be saved before the restart.
    tick(main().fps);
    restart();
    // At half volume 0.65 means a catalogue volume of 1.3, and 0.3 below means 0.6.
    EXPECT_EQ(gainOf("SE_BUTTON"), 0.65);
    EXPECT_EQ(gainOf("SE_BUTTON_SMALL"), 0.3);
    // Both effects use the same sound under different volumes, so the two calls count as two plays
    // of it.
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 2);

    main().so->data["soundNg"] = 1;
    main().so->flush();
    restart();
    EXPECT_EQ(gainOf("SE_BUTTON"), 0);
}

TEST(SoundCueTest, OnlyLabelsThatBeginWithTheEffectOrItsStopAreCues) {
    struct Case {
        const char* label;
        const char* sound;  ///< Null for a silent label.
        bool stops;
    };
    // SE_ inside ROSE_SWIPE_CASE is no cue, and neither is a bare SE_ with no name behind it.
    for (const auto& [label, sound, stops] :
         {Case{"SE_CAT", "SE_CAT", false}, Case{"STOP_SE_CAT", "SE_CAT", true},
          Case{"ROSE_SWIPE_CASE", nullptr, false}, Case{"GOTO_RESULT", nullptr, false},
          Case{"SE_", nullptr, false}, Case{"X_STOP_SE_CAT", nullptr, false}}) {
        const auto cue = isCue(label);
        ASSERT_EQ(cue.has_value(), sound != nullptr) << label;
        if (!cue) continue;
        EXPECT_EQ(cue->sound, sound) << label;
        EXPECT_EQ(cue->stops, stops) << label;
    }
}

}  // namespace
}  // namespace game
