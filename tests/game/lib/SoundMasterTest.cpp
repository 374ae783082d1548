#include "game/lib/SoundMaster.h"

#include "game/SoundDG.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class SoundMasterTest : public GameFixture {
protected:
    double gainOf(const std::string& effect) {
        SoundDG::playSE(effect);
        return host.audio.playing().at(host.audio.playing().size() - 1).gain;
    }
};

TEST_F(SoundMasterTest, StartsWithTheSavedSettings) {
    main().soundMaster->setSeVol(0.5);
    tick(main().fps);
    restart();
    EXPECT_EQ(gainOf("SE_BUTTON"), 0.65);
    EXPECT_EQ(gainOf("SE_BUTTON_SMALL"), 0.3);
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 2);

    main().so->data["soundNg"] = 1;
    main().so->flush();
    restart();
    EXPECT_EQ(gainOf("SE_BUTTON"), 0);
}

}  // namespace
}  // namespace game
