/*
 * Moves the two volume sliders of the settings popup with a simulated finger and reads the outcome
 * from the knob, the bar's mask and the sound master. The fixture opens the popup before each
 * test, and positions are given in a bar's own coordinates.
 */
#include "game/pop/SettingPop.h"

#include "game/lib/SoundMaster.h"
#include "support/PopFixture.h"

namespace game {
namespace {

class SettingPopTest : public PopFixture<SettingPop> {
protected:
    SettingPopTest() {
        build();
        pop->_open();
        waitForRest();
    }

    rt::Point along(const char* bar, double x, double y = 0) { return part(bar)->localToGlobal({x, y}); }
    SoundMaster& sound() { return *main().soundMaster; }
};

TEST_F(SettingPopTest, AKnobFollowsTheFingerUntilItLifts) {
    pointer().move(along("bgm_bar", 60));
    pointer().press(along("bgm_bar", 60));
    tick();
    EXPECT_DOUBLE_EQ(sound().bgmVol(), 0.25);

    // The knob is held between 0 and 236, and the volume is its share of 236 cut down to
    // hundredths: 235 / 236 = 0.9957 gives 0.99, and 2 / 236 gives 0 although the knob stands at
    // 2.
    const struct {
        double fingerX, knobX, volume;
    } moves[] = {{-90, 0, 0}, {2, 2, 0}, {235, 235, 0.99}, {330, 236, 1}, {118, 118, 0.5}};
    for (const auto& move : moves) {
        pointer().move(along("bgm_bar", move.fingerX, 200));  // Astray, over the other slider.
        tick(2);
        EXPECT_DOUBLE_EQ(part("bgm_bar.handler")->x(), move.knobX);
        EXPECT_DOUBLE_EQ(part("bgm_bar.barMask")->scaleX(), move.volume);
        EXPECT_DOUBLE_EQ(sound().bgmVol(), move.volume);
    }
    pointer().release(pointer().position());
    tick();
    // This tap falls well above the bar after the finger has lifted, so the volume keeps the 0.5
    // of the last row.
    tap(along("bgm_bar", 10, -200));
    EXPECT_DOUBLE_EQ(sound().bgmVol(), 0.5);
    EXPECT_DOUBLE_EQ(sound().seVol(), 1);

    // A popup built anew has to place its knob from the volume: 0.5 * 236 = 118.
    build();
    EXPECT_DOUBLE_EQ(part("bgm_bar.handler")->x(), 118);
}

TEST_F(SettingPopTest, AClickBetweenTwoFramesSetsTheVolumeWhereItFell) {
    // Press and release both happen before the next tick, so the popup has to use the place of the
    // click, 59 / 236 = 0.25.
    host.click(along("se_bar", 59));
    tick();
    EXPECT_DOUBLE_EQ(sound().seVol(), 0.25);
    EXPECT_DOUBLE_EQ(part("se_bar.handler")->x(), 59);
}

TEST_F(SettingPopTest, ASoundThatIsOffIsSilentAndItsSliderDead) {
    // Starting below zero lets the silent check pass whether no sound starts or one starts with
    // gain 0.
    double gain = -1;
    const auto ear = host.audio.started.subscribe([&gain](const auto& playback) { gain = playback.gain; });
    tapOn("se_box");
    EXPECT_LE(gain, 0);
    tap(along("se_bar", 118));
    EXPECT_DOUBLE_EQ(sound().seVol(), 1);

    tapOn("se_box");
    EXPECT_GT(gain, 0);
    tap(along("se_bar", 118));
    EXPECT_DOUBLE_EQ(sound().seVol(), 0.5);
}

}  // namespace
}  // namespace game
