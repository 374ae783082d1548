/*
 * Checks the building blocks that puzzle stages share: watches, locked actions, slides, areas,
 * fades, delays, zooms and endings. PatternStage opens the protected members of PuzzleStage to the
 * tests and records each hook call in a public field. The fixture puts one such stage on the
 * player's root and makes bare clips for it with a chosen length and labels. A test starts the
 * stage, sets up a pattern, runs it with frame() and then reads the clips, the recorded calls and
 * the requests the stage has made to its surroundings. Timing is counted in frames, so the order
 * inside frame() matters to nearly every number below.
 */
#include <gmock/gmock.h>

#include <list>

#include "game/lib/Pro.h"
#include "game/stage/PuzzleStage.h"
#include "runtime/Error.h"
#include "runtime/art/Symbol.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A stage of fixture clips, which the test steers through the patterns.
class PatternStage : public PuzzleStage {
public:
    // A step other than play, used to see what goes on outside STEP_GAME. A watch without
    // inAnyStep is passed over while the stage is in it.
    static constexpr int STEP_OWN = 100;

    PatternStage() : PuzzleStage("stage_cover") {}

    using PuzzleStage::acceptStart, PuzzleStage::addZoom, PuzzleStage::changeArea,
        PuzzleStage::dimStartButton, PuzzleStage::enterStep, PuzzleStage::fadeMng, PuzzleStage::fadeThrough,
        PuzzleStage::holdAction, PuzzleStage::holdFor, PuzzleStage::hiteventKey, PuzzleStage::isMoving,
        PuzzleStage::offerStartButton, PuzzleStage::onLabel, PuzzleStage::playAndAwait, PuzzleStage::playBad,
        PuzzleStage::playClear, PuzzleStage::playEpilogue, PuzzleStage::report, PuzzleStage::runAction,
        PuzzleStage::setUpAreas, PuzzleStage::soundAlongside, PuzzleStage::stopWatching, PuzzleStage::wait,
        PuzzleStage::watch, PuzzleStage::area, PuzzleStage::actUntil, PuzzleStage::moveToArea,
        PuzzleStage::pauseAtMessages, PuzzleStage::pauseAwaited, PuzzleStage::resumeAwaited,
        PuzzleStage::showAreaButtons, PuzzleStage::slideTo, PuzzleStage::getItemUnderLock,
        PuzzleStage::closeFooter, PuzzleStage::showFooter, PuzzleStage::afterSlideTo, PuzzleStage::enterArea;
    using PuzzleStage::Action, PuzzleStage::Area, PuzzleStage::Areas, PuzzleStage::Epilogue,
        PuzzleStage::EpilogueMusic, PuzzleStage::Messages, PuzzleStage::Watch;
    using PuzzleStage::afterMusic, PuzzleStage::frameBeforeLast, PuzzleStage::keepMusic, PuzzleStage::label,
        PuzzleStage::labelOrLastFrame, PuzzleStage::lastFrame, PuzzleStage::mainMusicAtReport,
        PuzzleStage::never, PuzzleStage::noMusic, PuzzleStage::when;

    void setUp() override {}
    void setOp() override { opened = true; }
    // On a retry _start() comes here without the opening, so start(true) puts the stage straight
    // into play. setOp() only takes a note and does not begin play.
    void setDefault() override { beginPlay(); }
    void onTap(int key) override { taps.push_back(key); }
    void onEveryTick() override { ++everyTicks; }
    void onEndingFrame() override { ++endingFrames; }
    bool playsOpeningOnRetry() const override { return alwaysOpens; }
    // Records the step as it was before the tick's own work, so a step that changes within a tick
    // shows up here one tick later.
    void beforeTick() override { stepsSeenFirst.push_back(_step); }
    void onPause(bool paused) override { hooks.push_back(paused ? "paused" : "resumed"); }
    void onArrival() override { hooks.push_back("arrived at " + std::to_string(tile())); }
    bool keepsBusy() const override { return isBusyOfItsOwn; }

    bool alwaysOpens = false;
    bool isBusyOfItsOwn = false;
    std::vector<int> stepsSeenFirst;
    std::vector<std::string> hooks;
    bool opened = false;
    std::vector<int> taps;
    int everyTicks = 0;
    int endingFrames = 0;
};

/// Binds its clips by name, one of them missing from its art.
class BoundStage : public PuzzleStage {
public:
    BoundStage() : PuzzleStage("stage_cover") {}
    void setUp() override {}
    void setOp() override {}
    void setDefault() override {}

    CHILD_CLIPS(no_such_clip)
};

class PuzzleStageTest : public GameFixture {
protected:
    PuzzleStageTest() {
        finishSceneChange();
        stage = host.player().root().addNew<PatternStage>();
        // The stage has no fade of its own here, so it gets one over an empty clip. Fades and
        // epilogues in the tests below run on it.
        stage->fadeMng.emplace(stage->addNew<rt::Clip>());
    }

    /// A clip of that many frames, with labels, waiting hidden on frame 1. Played, it loops.
    ClipRef clip(int frames, std::map<int, std::string> labels = {}) {
        // The clip is made from this symbol and the symbol must stay where it is. A list keeps its
        // elements in place as it grows, while a vector could move them.
        rt::art::Symbol& symbol = symbols.emplace_back();
        // The size already counts the new symbol, so the names run fixture1, fixture2 and so on,
        // and no two clips of a test share one.
        symbol.name = "fixture" + std::to_string(symbols.size());
        symbol.timeline.frames = frames;
        symbol.labels = std::move(labels);
        auto made = rt::make<rt::Clip>(symbol, std::vector<rt::art::Binding>{}, nullptr);
        made->setName(symbol.name);
        stage->addChild(made);
        // Stopped and hidden, the clip shows whether the stage itself starts it. Where a test only
        // watches a clip, it has to call show() and play() first.
        made->gotoAndStop(1);
        made->hide();
        return made;
    }
    /// One tick of the game and one of the stage, as the game screen gives it.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clips move on first and the stage looks at them afterwards. A clip played from
            // frame 1 is therefore seen on frame 2 in the first round, and a clip of 3 frames is
            // seen on its last in the second.
            tick();
            stage->play_loop();
        }
    }
    void start(bool retry = false) {
        // _start() reads the flag to choose between opening and play, so it has to be set first.
        // It stays set for stages that a test makes later.
        main().pro->setRetryFlg(retry ? 1 : 0);
        stage->_start();
    }

    std::list<rt::art::Symbol> symbols;  ///< Outlive the clips made of them.
    rt::Ref<PatternStage> stage;
};

TEST_F(PuzzleStageTest, AWatchActsOnceOnAClipThatStaysThere) {
    start(true);
    const auto sign = clip(4, {{4, "OPEN_END"}});
    const auto blink = clip(3);
    int signs = 0, blinks = 0, inOwnStep = 0;
    stage->watch(sign, PatternStage::label("OPEN_END"), [&] { ++signs; });
    stage->watch(blink, PatternStage::lastFrame(), [&] { ++blinks; });
    for (const auto& shown : {sign, blink}) shown->show(), shown->play();
    // Frame 4 is reached on the third tick and frame 3 on the second. Ten ticks leave ample time
    // for a second call, which would show as a count above 1.
    frame(10);
    EXPECT_EQ(signs, 1);
    EXPECT_EQ(blinks, 1);
    EXPECT_TRUE(sign->visible()) << "a watch leaves the clip shown";

    // Outside play, only a watch that says so is followed.
    const auto window = clip(3);
    // The two watches share a clip and a counter, and add 1 and 10, so the sum tells which of them
    // acted: 10 is the second alone, 11 is both once.
    stage->watch(window, PatternStage::lastFrame(), [&] { ++inOwnStep; });
    stage->watch(window, PatternStage::lastFrame(), [&] { inOwnStep += 10; }, {.inAnyStep = true});
    stage->enterStep(PatternStage::STEP_OWN);
    window->show();
    window->play();
    frame(6);
    EXPECT_EQ(inOwnStep, 10);
    stage->enterStep(PatternStage::STEP_GAME);
    frame();
    // The plain watch was passed over in the other step but not dropped. It acts in the first
    // frame after the return to STEP_GAME, while the other one does not act again.
    EXPECT_EQ(inOwnStep, 11);
}

TEST_F(PuzzleStageTest, AHeldActionStaysOnItsFrameWithItsNestedClipsStopped) {
    start(true);
    struct Case {
        bool beforeLast;
        int restsOn;
    };
    // Without beforeLast the clip of 5 frames rests on frame 5, with it on frame 4. Either is
    // reached within 4 ticks, so the 8 below also show that it stays there.
    for (const auto& [beforeLast, restsOn] : {Case{false, 5}, Case{true, 4}}) {
        const auto figure = clip(1), act = clip(5);
        const auto nested = act->addNew<rt::Clip>();
        bool done = false;
        figure->show();
        stage->holdAction(
            act, {figure}, [&] { done = true; }, beforeLast);
        EXPECT_TRUE(stage->isMoving);
        frame(8);
        EXPECT_TRUE(done);
        EXPECT_FALSE(stage->isMoving);
        EXPECT_TRUE(act->visible());
        EXPECT_EQ(act->currentFrame(), restsOn);
        EXPECT_FALSE(act->isPlaying());
        EXPECT_FALSE(nested->isPlaying());
        EXPECT_FALSE(figure->visible()) << "what it replaced stays hidden";
    }

    const auto figure = clip(1), act = clip(3);
    figure->show();
    // The contrast to holdAction(): when a run action ends, its clip is hidden and the figure it
    // replaced comes back. An empty callback is allowed.
    stage->runAction(act, {figure}, {});
    frame(5);
    EXPECT_FALSE(act->visible());
    EXPECT_TRUE(figure->visible());

    // Played by the stage from a label of its own, it locks until the next.
    const auto rope = clip(6, {{2, "PULL"}, {4, "PULLED"}});
    int pulls = 0;
    rope->show();
    rope->gotoAndPlay("PULL");
    stage->actUntil(rope, PatternStage::label("PULLED"), [&] {
        // The lock is already off when the callback runs, so a callback can start the next action
        // without having its lock taken away afterwards.
        EXPECT_FALSE(stage->isMoving);
        ++pulls;
    });
    // The key is put in before the frame so that play_loop() meets it under the lock. It must not
    // reach onTap().
    stage->hiteventKey = 7;
    frame();
    EXPECT_TRUE(stage->isMoving);
    EXPECT_TRUE(stage->taps.empty());
    // The rope starts on frame 2 and needs two ticks to reach PULLED on frame 4. The first was
    // spent above, so the action ends on the first of these.
    frame(4);
    EXPECT_EQ(pulls, 1);
    EXPECT_FALSE(stage->isMoving);
}

TEST_F(PuzzleStageTest, AnActionCanStartLaterGreyAButtonLowerTheBarAndAwaitAnotherMoment) {
    start(true);
    const auto act = clip(8), areaButton = clip(1);
    bool isThere = false, done = false;
    stage->runAction(act, {}, [&] { done = true; },
                     {.fromFrame = 5, .dims = areaButton, .lowersItemBar = true,
                      .until = PatternStage::when([&] { return isThere; })});
    // No frame has run yet: the clip is shown at its starting frame by the call itself, and the
    // button and the item bar change with it.
    EXPECT_EQ(act->currentFrame(), 5);
    EXPECT_TRUE(act->visible());
    // Dimming is two things at once, half alpha and no pointer. The end of the action has to undo
    // both.
    EXPECT_EQ(areaButton->alpha(), 0.5);
    EXPECT_FALSE(areaButton->pointerEnabled());
    EXPECT_EQ(stage->requested().itemBoxDownFlg, 1);
    frame(6);  // Past its last frame: only the condition counts.
    // The condition replaces the usual end at the last frame. From frame 5 of 8, six ticks go
    // beyond the end, and the action still holds its lock.
    EXPECT_FALSE(done);
    EXPECT_TRUE(stage->isMoving);
    isThere = true;
    frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(stage->isMoving);
    EXPECT_FALSE(act->visible());
    EXPECT_EQ(areaButton->alpha(), 1);
    EXPECT_TRUE(areaButton->pointerEnabled());
    // Asking for the bar to go up withdraws the request to lower it, and the other way round, so
    // both flags are not left standing together.
    EXPECT_EQ(stage->requested().itemBoxUpFlg, 1);
    EXPECT_EQ(stage->requested().itemBoxDownFlg, 0);

    // One action that follows another in the same tick keeps the bar down: the later request holds.
    stage->showFooter();
    stage->closeFooter();
    EXPECT_EQ(stage->requested().itemBoxUpFlg, 0);
    EXPECT_EQ(stage->requested().itemBoxDownFlg, 1);
}

TEST_F(PuzzleStageTest, SlidingToATileLocksUntilTheSlideThereHasStopped) {
    start(true);
    stage->setTileNo(1);
    int arrivals = 0;
    stage->slideTo(2, [&] {
        EXPECT_FALSE(stage->isMoving);
        ++arrivals;
    });
    EXPECT_TRUE(stage->isMoving);
    // The stage does not move by itself. It only asks for the slide, to the right because tile 2
    // lies after tile 1, and waits to be told that the move has begun and ended.
    EXPECT_EQ(stage->requested().rightMoveFlg, 1);
    // The slider's part: the slide starts, then stops on the tile.
    stage->setTileNo(2);
    // 1 reports that the slide is under way and 0 that it has stopped. The tile number is set
    // before the stop, because the arrival is judged by it.
    stage->changeTileMoveFlg(1);
    stage->hiteventKey = 3;
    frame();
    EXPECT_TRUE(stage->taps.empty());
    stage->changeTileMoveFlg(0);
    // No frame lies between the stop and this check, so the arrival runs inside
    // changeTileMoveFlg(0) itself.
    EXPECT_EQ(arrivals, 1);

    // Back to the left; and where the stage stands already, at once and without the lock.
    stage->slideTo(1, [&] { ++arrivals; });
    EXPECT_EQ(stage->requested().leftMoveFlg, 1);
    stage->setTileNo(1);
    stage->changeTileMoveFlg(1);
    stage->changeTileMoveFlg(0);
    stage->slideTo(1, [&] {
        EXPECT_FALSE(stage->isMoving);
        ++arrivals;
    });
    // One arrival for each of the two slides and one for the call made on the tile itself: 1 + 1 +
    // 1. A callback kept from an earlier slide would raise the count.
    EXPECT_EQ(arrivals, 3);
}

TEST_F(PuzzleStageTest, AnItemHandedOutUnderTheLockHoldsItUntilItsOwnNoticeHasClosed) {
    start(true);
    // The call asks for the item and takes the lock at once. Only the notice that carries the same
    // number, here 2, gives the lock back.
    stage->getItemUnderLock(2);
    EXPECT_EQ(stage->requested().getItemNo, 2);
    EXPECT_TRUE(stage->isMoving);
    stage->callBackItemGet(1);
    EXPECT_TRUE(stage->isMoving) << "another item's notice";
    stage->callBackItemGet(2);
    EXPECT_FALSE(stage->isMoving);
}

TEST_F(PuzzleStageTest, LabelScriptsRunInAnyStepOnceAndBeforeTheArrival) {
    start(true);
    const auto ending = clip(4, {{2, "BGM_STOP"}, {4, "MSG"}});
    std::vector<std::string> events;
    stage->onLabel(ending, "BGM_STOP", [&] { events.push_back("BGM_STOP"); });
    stage->onLabel(ending, "MSG", [&] { events.push_back("MSG"); });
    // An ending leaves the play step, yet the label scripts still run. MSG sits on frame 4, which
    // is also the last, so its script and the arrival fall in the same frame and their order is
    // fixed here.
    stage->playBad(1, ending, PatternStage::lastFrame(), [&] { events.push_back("arrived"); });
    frame(8);
    EXPECT_THAT(events, ElementsAre("BGM_STOP", "MSG", "arrived"));
    // A label that the clip lacks is refused when the script is registered, so a misspelt name
    // shows at once and not as a script that silently does not run.
    EXPECT_THROW(stage->onLabel(ending, "NO_SUCH_LABEL", {}), rt::ArtError);
}

TEST_F(PuzzleStageTest, AnAwaitedClipCanWaitForAConditionOrOnlySoundItsCues) {
    start(true);
    const auto slide = clip(3, {{2, "SE_SASA"}});
    bool isThere = false, arrived = false;
    // playAndAwait() shows and starts the clip itself. The condition is still false when the clip
    // has been through its three frames, so reaching the end does not count as arrival.
    stage->playAndAwait(slide, PatternStage::when([&] { return isThere; }), [&] { arrived = true; });
    frame(3);
    EXPECT_FALSE(arrived);
    // A label that names a sound doubles as its cue: crossing frame 2 plays it, whatever the clip
    // is awaited for.
    EXPECT_EQ(timesPlayed("SE_SASA"), 1);
    isThere = true;
    frame();
    EXPECT_TRUE(arrived);

    const auto loop = clip(3, {{2, "SE_BUTTON"}});
    loop->show();
    loop->play();
    // never() has no moment of arrival, so this watch serves only to sound the labels and the
    // callback must not run.
    stage->watch(loop, PatternStage::never(), [] { FAIL() << "never arrives"; });
    frame(2);
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 1);
    EXPECT_FALSE(stage->isBusy()) << "a clip that only sounds keeps no one waiting";
    stage->stopWatching(loop);
    // Three ticks are a whole round of this clip and would cross the cue on frame 2 once more if
    // it were still watched.
    frame(3);
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 1);
}

/// A clip that speaks through a window stands still, nested clips too, after each message until it has been
/// shown, and then goes on to its end; its first frame may wait for a message shown in code.
TEST_F(PuzzleStageTest, AnEndingsClipWaitsAfterEachMessageUntilItHasBeenShown) {
    start(true);
    std::vector<std::string> said;
    stage->pauseAtMessages({.show = [&](const std::string& text) { said.push_back(text); },
                            .close = [&] { said.push_back("closed"); }});
    // A label that begins with MSG carries its text after those three letters, and only that text
    // is handed to show. END_MSG calls close.
    const auto ending = clip(8, {{3, "MSGまおうが　あらわれた！"}, {6, "END_MSG"}});
    const auto nested = ending->addNew<rt::Clip>();
    bool arrived = false;
    stage->playBad(1, ending, PatternStage::lastFrame(), [&] { arrived = true; });
    // Called straight after playBad(), this keeps the ending on frame 1 until resumeAwaited(), as
    // when a message is shown before the clip begins.
    stage->pauseAwaited();
    frame(3);
    EXPECT_EQ(ending->currentFrame(), 1);
    EXPECT_FALSE(nested->isPlaying());

    stage->resumeAwaited();
    frame(6);
    EXPECT_THAT(said, ElementsAre("まおうが　あらわれた！"));
    // The message is given out on frame 3 and the clip comes to rest one frame later, on 4. It
    // stays there although six ticks have passed.
    EXPECT_EQ(ending->currentFrame(), 4);
    EXPECT_FALSE(ending->isPlaying());
    EXPECT_FALSE(nested->isPlaying());
    EXPECT_FALSE(arrived);

    stage->resumeAwaited();
    // From frame 4 it takes two ticks to reach END_MSG on 6 and two more to the last frame, 8.
    // Closing the window does not stop the clip again, or it would not arrive within these six.
    frame(6);
    EXPECT_THAT(said, ElementsAre("まおうが　あらわれた！", "closed"));
    EXPECT_TRUE(arrived);
}

TEST_F(PuzzleStageTest, CluesOfCompanionClipsSoundBesideTheAwaitedOne) {
    start(true);
    const auto ride = clip(4), partner = clip(4, {{3, "SE_SASA"}}), stranger = clip(4, {{3, "SE_BUTTON"}});
    // Cues are sounded for the awaited clip and for those named here. The stranger plays beside
    // them in the same way and crosses its own cue on frame 3, but stays silent.
    stage->soundAlongside({partner});
    stage->playClear(ride, PatternStage::lastFrame(), {});
    for (const auto& beside : {partner, stranger}) beside->show(), beside->play();
    frame(3);
    EXPECT_EQ(timesPlayed("SE_SASA"), 1);
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 0);
}

TEST_F(PuzzleStageTest, TheStartButtonIsOfferedDimmedAndRefusedWhileActing) {
    // With no button set yet, the refusal can only be kept in the flag. The call must therefore
    // manage without a button.
    stage->offerStartButton(false);  // As in `_start`, before the screen has handed its button over.
    EXPECT_TRUE(stage->getNoStartBtnFlg());
    start(true);
    const auto button = clip(1);
    stage->setStartBtn(button);
    stage->offerStartButton(true);
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(stage->getNoStartBtnFlg());

    stage->dimStartButton(true);
    EXPECT_EQ(button->alpha(), 0.5);
    EXPECT_FALSE(button->pointerEnabled());
    stage->dimStartButton(false);
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_TRUE(button->pointerEnabled());

    stage->isMoving = true;
    EXPECT_FALSE(stage->acceptStart());
    stage->isMoving = false;
    const auto zoomClip = clip(5, {{2, "OPEN"}, {3, "OPEN_END"}, {4, "CLOSE"}}), back = clip(1);
    Zoom& zoom = stage->addZoom({zoomClip, back});
    zoom.open();
    // An open zoom blocks the start just as the lock does, and a refused start leaves the button
    // offered.
    EXPECT_FALSE(stage->acceptStart());
    EXPECT_TRUE(button->visible());
    // Hiding the back area is enough for the zoom to count as closed here, though its clip has not
    // been played to the end. The start is then accepted, which also takes the button away.
    back->hide();
    EXPECT_TRUE(stage->acceptStart());
    EXPECT_FALSE(button->visible());
    EXPECT_TRUE(stage->getNoStartBtnFlg());
}

TEST_F(PuzzleStageTest, AreasAreStoredSwappedAndGated) {
    start(true);
    const auto toRight = clip(1), toLeft = clip(1), button = clip(1), cover = clip(1);
    stage->setStartBtn(button);
    // The place in the list is the number of the area, and x is where the stage itself is moved to
    // show it. offersStart decides whether the start button is on show there.
    stage->setUpAreas({.list = {{.x = 0, .buttons = {toRight}, .offersStart = true},
                                {.x = -1000, .buttons = {toLeft}, .offersStart = false}},
                       .keys = {{toRight, 1}, {toLeft, 2}},
                       .press = PatternStage::Areas::Press::Darkens,
                       .inputGate = 12,
                       .cover = cover});
    EXPECT_EQ(stage->area(), 0);
    EXPECT_TRUE(toRight->visible());
    EXPECT_FALSE(toLeft->visible());

    stage->isMoving = true;
    // Under the lock the change is refused as a whole and the caller is told by the result.
    // Neither the area nor the buttons may have changed.
    EXPECT_FALSE(stage->changeArea(1));
    EXPECT_EQ(stage->area(), 0);
    stage->isMoving = false;
    EXPECT_TRUE(stage->changeArea(1));
    EXPECT_EQ(stage->area(), 1);
    EXPECT_EQ(stage->x(), -1000);
    // The cover is a child of the stage and moves with it, so it is shifted by the opposite
    // amount: -1000 + 1000 leaves it at 0 on the screen.
    EXPECT_EQ(cover->x(), 1000) << "the cover stays over the screen";
    EXPECT_FALSE(toRight->visible());
    EXPECT_TRUE(toLeft->visible());
    EXPECT_FALSE(button->visible());
    EXPECT_TRUE(stage->getNoStartBtnFlg());

    // Taps are dropped for twelve ticks after the change.
    for (int tickNo = 1; tickNo <= 13; ++tickNo) {
        // Each tick sends its own number as the key, so the list tells which tick was the first to
        // get through. With a gate of 12 that is the thirteenth.
        stage->hiteventKey = tickNo;
        frame();
    }
    EXPECT_THAT(stage->taps, ElementsAre(13));

    // An ending moves under the lock, with no button, no start-button policy and no gate.
    stage->isMoving = true;
    stage->moveToArea(0);
    EXPECT_EQ(stage->area(), 0);
    EXPECT_EQ(stage->x(), 0);
    EXPECT_EQ(cover->x(), 0);
    EXPECT_FALSE(toRight->visible());
    EXPECT_FALSE(toLeft->visible());
    // Area 0 does offer the start button, but moveToArea() leaves that alone, so the flag still
    // holds what area 1 had set.
    EXPECT_TRUE(stage->getNoStartBtnFlg());
    // After an action that hid them, the buttons of the area where it stands come back.
    stage->showAreaButtons();
    EXPECT_TRUE(toRight->visible());
    EXPECT_FALSE(toLeft->visible());
    stage->isMoving = false;
    stage->hiteventKey = 14;
    frame();
    // The tap arrives in the very first frame after the move. A gate as after changeArea() would
    // have swallowed it.
    EXPECT_THAT(stage->taps, ElementsAre(13, 14));

    // Where play begins: whatever acts, with the area's buttons and policy, and no gate.
    stage->isMoving = true;
    // Unlike changeArea() this goes through under the lock, and unlike moveToArea() it applies the
    // buttons and the start button of the area it enters.
    stage->enterArea(1);
    EXPECT_EQ(stage->area(), 1);
    EXPECT_FALSE(toRight->visible());
    EXPECT_TRUE(toLeft->visible());
    EXPECT_TRUE(stage->getNoStartBtnFlg());
    stage->enterArea(0);
    EXPECT_TRUE(toRight->visible());
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(stage->getNoStartBtnFlg());
    stage->isMoving = false;
    stage->hiteventKey = 15;
    frame();
    EXPECT_THAT(stage->taps, ElementsAre(13, 14, 15));
}

TEST_F(PuzzleStageTest, AreaButtonsOfEitherKindLatchTheirKeys) {
    using Press = PatternStage::Areas::Press;
    main().pro->setRetryFlg(1);
    for (const Press press : {Press::Darkens, Press::Scales}) {
        // Each kind of press gets a stage of its own, so that keys and buttons left from the first
        // cannot answer the second tap.
        auto areaStage = host.player().root().addNew<PatternStage>();
        areaStage->_start();
        const auto button = areaStage->addNew<rt::Clip>("stage_cover");  // Full screen.
        areaStage->setUpAreas(
            {.list = {{.buttons = {button}}, {.x = -1000}}, .keys = {{button, 5}}, .press = press});
        tap(button->globalBounds().center());
        // The tap only leaves its key with the stage. It is play_loop() that hands the key to
        // onTap(), once.
        areaStage->play_loop();
        EXPECT_THAT(areaStage->taps, ElementsAre(5));
        areaStage->_remove();
        areaStage->removeFromParent();
    }
}

TEST_F(PuzzleStageTest, RemovingTheStageForgetsItsPressScaleButtons) {
    using Press = PatternStage::Areas::Press;
    start(true);
    const auto button = stage->addNew<rt::Clip>("stage_cover");
    stage->setUpAreas({.list = {{.buttons = {button}}}, .keys = {{button, 5}}, .press = Press::Scales});
    stage->_remove();
    // The button is put back on the root so that it can be pressed again. Only then would a press
    // handling left behind by the removed stage still scale it.
    host.player().root().addChild(button);
    pointer().press(button->globalBounds().center());
    tick();
    EXPECT_EQ(button->scaleX(), 1);
}

TEST_F(PuzzleStageTest, AFadeRunsInAnOwnStepAndTheEpilogueTakesItsMusic) {
    start(true);
    stage->enterStep(PatternStage::STEP_OWN);
    std::vector<std::string> cues;
    stage->fadeThrough({.onCovered = [&] { cues.push_back("covered"); },
                        .onUncovering = [&] { cues.push_back("uncovering"); },
                        .onUncovered = [&] { cues.push_back("uncovered"); }});
    // Seventy frames are enough for the whole fade. The three cues must come in this order, and
    // the stage must end in the step it began in, not in play.
    frame(70);
    EXPECT_THAT(cues, ElementsAre("covered", "uncovering", "uncovered"));
    EXPECT_EQ(stage->_step, PatternStage::STEP_OWN);

    struct Case {
        PatternStage::EpilogueMusic music;
        int ghosts;
        int mainTunes;
    };
    for (const auto& [music, ghosts, mainTunes] :
         {Case{PatternStage::afterMusic("BGM_GHOST"), 1, 0}, Case{PatternStage::noMusic(), 0, 0},
          Case{PatternStage::keepMusic(), 0, 0}, Case{PatternStage::mainMusicAtReport(), 0, 1}}) {
        // timesPlayed() counts over the whole test, so the list is emptied to let each kind of
        // music be counted by itself.
        playedSounds.clear();
        auto epilogueStage = host.player().root().addNew<PatternStage>();
        epilogueStage->fadeMng.emplace(epilogueStage->addNew<rt::Clip>());
        epilogueStage->_start();
        epilogueStage->playEpilogue({.onUncovered = [&] { epilogueStage->report(); }, .music = music});
        // frame() drives only the fixture's own stage, so this one is run by hand in the same
        // order: the game's tick first, then the stage.
        for (int i = 0; i < 70; ++i) {
            tick();
            epilogueStage->play_loop();
        }
        EXPECT_EQ(epilogueStage->endTag, "CLEAR1");
        EXPECT_EQ(timesPlayed("BGM_GHOST"), ghosts);
        EXPECT_EQ(timesPlayed("BGM_MAIN"), mainTunes);
        epilogueStage->removeFromParent();
    }
}

TEST_F(PuzzleStageTest, HooksRunInEveryStepButThePauseAndInEveryEndingFrame) {
    start(true);
    stage->wait(3, [&] { stage->enterStep(PatternStage::STEP_OWN); });
    frame(4);
    // Three ticks of delay and one in the own step: the hook counts in both, 3 + 1. The five
    // paused frames below add nothing.
    EXPECT_EQ(stage->everyTicks, 4);
    stage->mcAllStop();
    frame(5);
    EXPECT_EQ(stage->everyTicks, 4);
    stage->mcMove();
    stage->playBad(2, clip(3), PatternStage::lastFrame(), [&] { stage->report(); });
    frame(6);
    // The clip of 3 frames is seen on 2 and on 3, and the arrival there ends the count although
    // six frames are run.
    EXPECT_EQ(stage->endingFrames, 2) << "from the clip's second frame to its last";
    EXPECT_EQ(stage->endTag, "BAD2");
}

TEST_F(PuzzleStageTest, TheHooksAroundTheTickSeeThePauseTheArrivalAndTheStepBeforeTheDelayEnds) {
    start(true);
    stage->wait(2, [&] { stage->enterStep(PatternStage::STEP_OWN); });
    frame(3);
    // The delay of two runs out during the second tick, after the hook has looked, so the new step
    // is first seen in the third.
    EXPECT_THAT(stage->stepsSeenFirst, ElementsAre(PatternStage::STEP_DELAY, PatternStage::STEP_DELAY,
                                                   PatternStage::STEP_OWN));

    // Once as the pause begins and once as it ends, however long it lasts.
    stage->mcAllStop();
    frame(3);
    stage->mcMove();
    frame(2);
    EXPECT_THAT(stage->hooks, ElementsAre("paused", "resumed"));

    stage->setTileNo(2);
    // This only waits for the end of a slide to tile 2 and asks for none. The waiting script runs
    // before the stage's general onArrival() hook.
    stage->afterSlideTo(2, [&] { stage->hooks.push_back("script"); });
    stage->changeTileMoveFlg(1);
    stage->changeTileMoveFlg(0);
    EXPECT_THAT(stage->hooks, ElementsAre("paused", "resumed", "script", "arrived at 2"));

    EXPECT_FALSE(stage->isBusy());
    // keepsBusy() is enough by itself to make the stage busy, with no action or slide going on.
    stage->isBusyOfItsOwn = true;
    EXPECT_TRUE(stage->isBusy());
}

TEST_F(PuzzleStageTest, AHoldCountsFramesOfThePresentStepAndStandsStillInThePause) {
    start(true);
    stage->enterStep(PatternStage::STEP_CLEAR_RESULT);
    bool done = false;
    // Unlike wait(), a hold does not change the step. It counts 2 frames, skips the 5 paused ones,
    // then 1 more makes 3 and the next makes the 4 asked for.
    stage->holdFor(4, [&] { done = true; });
    frame(2);
    stage->mcAllStop();
    frame(5);
    stage->mcMove();
    frame(1);
    EXPECT_FALSE(done);
    frame(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(stage->_step, PatternStage::STEP_CLEAR_RESULT);
}

TEST_F(PuzzleStageTest, AStageThatSaysSoPlaysItsOpeningOnARetry) {
    start(true);
    EXPECT_FALSE(stage->opened);
    // The retry flag is the same in both starts, so the stage's own answer is what brings the
    // opening back.
    stage->alwaysOpens = true;
    start(true);
    EXPECT_TRUE(stage->opened);
}

TEST_F(PuzzleStageTest, AZoomTakesItsLabelsAndMayCloseByItsBackArea) {
    start(true);
    const auto zoomClip = clip(6, {{2, "open"}, {3, "open_end"}, {4, "close"}});
    const auto back = stage->addNew<rt::Clip>("stage_cover");  // Full screen.
    EXPECT_THROW(Zoom(zoomClip, back), rt::ArtError) << "the usual labels are missing";
    // The lower-case labels of this clip are named in place of the usual OPEN, OPEN_END and CLOSE.
    // The closing true lets a tap on the back area close the zoom.
    Zoom& zoom = stage->addZoom({zoomClip, back, {}, {"open", "open_end", "close"}, true});
    EXPECT_TRUE(zoom.open());
    zoomClip->stop();
    // Placed on the label that ends the opening, the zoom is ready without its opening being
    // played through.
    zoomClip->gotoAndStop("open_end");
    EXPECT_TRUE(zoom.isReady());
    tap(back->globalBounds().center());
    stage->play_loop();
    EXPECT_EQ(zoomClip->currentLabel(), "close");
    EXPECT_TRUE(stage->taps.empty()) << "the stage's own taps do not see it";
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 1);
}

TEST_F(PuzzleStageTest, ABoundClipThatTheArtLacksIsAnErrorThatNamesIt) {
    try {
        // The clips are bound while the object is being made, so the error comes from here and no
        // stage with an unbound clip is left. It names both the clip and the art.
        rt::make<BoundStage>();
        FAIL() << "no error";
    } catch (const rt::ArtError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no_such_clip"));
        EXPECT_THAT(error.what(), testing::HasSubstr("stage_cover"));
    }
}

}  // namespace
}  // namespace game
