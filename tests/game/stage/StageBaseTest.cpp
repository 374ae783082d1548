/*
 * Steps a stage by hand and checks the machinery that stages share: clip roles, taps, delays,
 * fades, sounds and handed-out items. The fixture adds one stage to the player's root, and the
 * tests advance it through direct play_loop calls, so the counts in them are stage ticks. The
 * stage subclass does its set-up in its constructor and opens protected members, which lets a test
 * drive each mechanism alone.
 */
#include <gmock/gmock.h>

#include "game/stage/STAGE_BASE.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class OpenStage : public STAGE_BASE {
public:
    // The clips get their roles before the game step is entered. BAD2ANIM is left out of that
    // pass, which is what keeps bad2Anim visible in the roles test.
    OpenStage() : STAGE_BASE("STAGE_CHIKOKU") {
        _start();
        initAllClips(*this, {"BAD2ANIM"});
        enterStep(STEP_GAME);
    }

    using STAGE_BASE::autoLinkChildren, STAGE_BASE::declareField, STAGE_BASE::fadeMng, STAGE_BASE::getItem,
        STAGE_BASE::hiteventKey, STAGE_BASE::initAllClips, STAGE_BASE::SetClipEventAtKey, STAGE_BASE::wait,
        STAGE_BASE::soundControler;
};

class StageBaseTest : public GameFixture {
protected:
    StageBaseTest() {
        finishSceneChange();
        stage = host.player().root().addNew<OpenStage>();
    }

    static rt::Ref<rt::Clip> clipsNamed(std::initializer_list<const char*> names) {
        const auto holder = rt::make<rt::Clip>();
        for (const char* name : names) holder->addNew<rt::Clip>()->setName(name);
        return holder;
    }
    void loop(int count) {
        for (int i = 0; i < count; ++i) stage->play_loop();
    }

    rt::Ref<OpenStage> stage;
};

TEST_F(StageBaseTest, NamesGiveClipsTheirRoles) {
    const auto holder = clipsNamed({"hitArea_btn1", "swipeHitArea_a", "normal_a", "idle_a", "anim_btn",
                                    "fade_back", "fade", "anim_a", "instance7"});
    stage->initAllClips(*holder);
    std::vector<std::string> states;
    for (const auto& child : holder->children()) {
        const auto& clip = static_cast<rt::Clip&>(*child);
        states.push_back(std::string(clip.visible() ? "V" : "-") + (clip.isPlaying() ? "P" : "-") +
                         (clip.pointerEnabled() ? "T" : "-"));
    }
    // One entry per name, in order: V for visible, P for playing, T for taking the pointer. A
    // prefix alone does not decide the role: anim_a ends as "---" but anim_btn as "VPT", and fade
    // is hidden while fade_back is not.
    EXPECT_THAT(states, testing::ElementsAre("VPT", "VP-", "VP-", "V-T", "VPT", "VPT", "-PT", "---", "VPT"));
    EXPECT_TRUE(stage->child("bad2Anim")->visible()) << "it was excluded";

    ClipRef linked;
    stage->declareField("idle_a", linked);
    stage->autoLinkChildren(*holder);
    EXPECT_EQ(linked, holder->childByName("idle_a"));
}

TEST_F(StageBaseTest, TapsWithinTwoTicksAreDropped) {
    const auto door = stage->child("hitArea_door");
    stage->SetClipEventAtKey(door, 7);
    std::vector<int> keys;
    for (int i = 0; i < 3; ++i, loop(1)) {
        host.click(door->globalBounds().center());
        // Reading resets the key to 0, so a dropped tap shows as 0 and not as the 7 before it. The
        // second click comes one tick after the first and is dropped; the third comes two ticks
        // after it and counts.
        keys.push_back(std::exchange(stage->hiteventKey, 0));
    }
    EXPECT_THAT(keys, testing::ElementsAre(7, 0, 7));
}

TEST_F(StageBaseTest, PauseFreezesDelaysAndResumesOnlyVisibleClips) {
    const auto lady = stage->child("normal_ojo"), cat = stage->child("normal_cat");
    bool called = false;
    stage->wait(3, [&] { called = true; });
    loop(1);
    stage->mcAllStop();
    // Stopping twice must keep what the first stop saved, since a single mcMove has to bring back
    // both the delay and the playing clip.
    stage->mcAllStop();
    loop(10);
    EXPECT_FALSE(lady->isPlaying());

    cat->hide();
    stage->mcMove();
    EXPECT_EQ(stage->_step, STAGE_BASE::STEP_DELAY);
    EXPECT_TRUE(lady->isPlaying());
    EXPECT_FALSE(cat->isPlaying());
    loop(1);
    EXPECT_FALSE(called);
    // One tick before the pause and two after it make up the delay of 3; the ten ticks in between
    // do not count.
    loop(1);
    EXPECT_TRUE(called);
}

TEST_F(StageBaseTest, FadeCuesFallOnTheirTicks) {
    const std::pair<double, std::vector<int>> cases[] = {
        {0.05, {30, 47, 62}}, {0.04, {38, 59, 78}}, {0.03, {50, 78, 102}}};
    const auto cover = rt::make<rt::Clip>();
    stage->fadeMng.emplace(cover);
    for (const auto& [speed, expected] : cases) {
        std::vector<int> cues;
        stage->fadeMng->fadeStart(speed);
        for (int tick = 1; stage->fadeMng->GetFadeMode() != FadeMng::FADE_MODE_NON; ++tick) {
            stage->fadeMng->fadeStart(0.5);  // Ignored while one runs.
            loop(1);
            const auto mode = stage->fadeMng->GetFadeMode();
            // Each cue mode must last exactly one tick, because a second tick in it would add
            // another entry to `cues`.
            if (mode == FadeMng::FADE_MODE_RETURN || mode == FadeMng::FADE_MODE_ANIMSTART ||
                mode == FadeMng::FADE_MODE_END) {
                cues.push_back(tick);
            }
        }
        EXPECT_EQ(cues, expected);
        EXPECT_FALSE(cover->visible());
    }
}

TEST_F(StageBaseTest, CueLabelsPlayAndStopEffects) {
    const auto sounding = host.audio.playing().size();
    stage->soundControler("GOTO_RESULT");
    stage->soundControler("SE_CAT");
    EXPECT_EQ(host.audio.playing().size(), sounding + 1);
    stage->soundControler("STOP_SE_CAT");
    EXPECT_EQ(host.audio.playing().size(), sounding);
}

TEST_F(StageBaseTest, NoHandOutIsLost) {
    for (const int item : {2, 1, 2}) stage->getItem(item);
    // Items come out in the order they were handed out, repeats included, and 0 means that none is
    // left.
    for (const int item : {2, 1, 2, 0}) EXPECT_EQ(stage->takeItem(), item);
}

}  // namespace
}  // namespace game
