/*
 * Runs a battledore minigame in steps on top of `Rally`, which works out the flight of the
 * shuttle. Both the opening and a restart end in openExplanation; closing that window starts the
 * countdown, and the end of the countdown brings the serve. From then on each tick of playRally
 * moves the shuttle and reacts to what happened, while presses go straight to onHit. A miss
 * freezes play through isGameEnd until the finish clip is over, and callBackContinue then either
 * serves again on the kept score or plays out the result.
 */
#include <algorithm>
#include <optional>

#include "corvale/utility/McUtil.h"
#include "corvale/utility/Random.h"
#include "game/ButtonManager.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/Rally.h"
#include "game/stage/StageRegistry.h"
#include "game/system/Input/MyClickManager.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

using corvale::McUtil;

/// New Year's battledore: return the lady's shuttle ten times. `Rally` flies it; this shows it and keeps
/// score.
class STAGE_RALLY : public PuzzleStage {
public:
    // Reaching it does not end the rally: play goes on until a miss, and only gameEnd and its
    // badNo settle whether the stage is cleared.
    static constexpr int CLEAR_SCORE = 10;

    STAGE_RALLY()
        : PuzzleStage("STAGE_RALLY", {.cardSilencesMusic = true,
                                      .cardStartsMusic = false,
                                      .retryMusic = StageQuirks::RetryMusic::None}) {}

    bool keepsBusy() const override { return isPlayingAnimation(setumeiPop) || finishAnim->visible(); }

    /// After a miss: true goes on with the score reached, false hands it in.
    void callBackContinue(bool goesOn) override { goesOn ? setRetry() : resultAction(); }

private:
    enum Step { STEP_MINIGAME_READY = 10000, STEP_MINIGAME };
    enum Key { EVENT_POP_CLOSE = 2 };

    static constexpr int NEAR_MISS_SCORE = 5;  ///< From here on a miss is the second bad ending.
    static constexpr int MAX_SHOWN_SCORE = 9999;
    static constexpr int RESTART_FRAMES = 10;
    static constexpr double IDLE_BUTTON_ALPHA = 0.5;
    static constexpr double FALLEN_ROTATION = 90;

    void setUp() override {
        initAllClips(*this);
        // The players rest on frames of their own timelines, while the figures on those frames live on.
        for (const ClipRef& player : {game_ojo, game_blue}) {
            McUtil::playAllClips(player);
            player->stop();
        }
        McUtil::enableTap(setumeiPop);
        clearText->setPointerEnabled(false);
        clearText->setText(std::to_string(CLEAR_SCORE) + "回でクリア！");
        clearText->hide();
        buttons().addLatchButton(*closeBtn, btnFlg, EVENT_POP_CLOSE);
        clicks().addEventListenerDown(*hitButton, lifetime.guard([this](const auto&) { onHit(); }));
        soundAlongside({bad1Anim, bad2Anim, clearAnim});
        setMinigameScore(0);
        setBGMFlag = true;
        // The shift is relative to the present position, so it may be applied only once: with y at
        // 100 and safeTop at 40 the text lands at 60, and a second pass would put it at 20.
        score->setY(score->y() - safeTop());
        clearText->setY(clearText->y() - safeTop());
    }

    void setOp() override {
        openingAnim->show();
        playOpening(cutInAnim, 0, [this] {
            playOpening(openingAnim, 0, [this] {
                skipBtnOff();
                openExplanation();
            });
        });
    }

    void setDefault() override {
        // A restart does not replay the opening but puts both clips on their last frames, so the
        // window opens over its final picture; closeExplanation hides openingAnim later.
        for (const ClipRef& clip : {openingAnim, cutInAnim}) {
            clip->show();
            clip->gotoAndStop(clip->totalFrames());
        }
        wait(RESTART_FRAMES, [this] { openExplanation(); });
    }

    /// A press of the window's button is used in the tick after it or never.
    void beforeTick() override { pressed = std::exchange(btnFlg, 0); }

    // playRally dereferences the optional `rally`, so STEP_MINIGAME may be entered only once
    // nextSwing has filled it.
    void onOwnStep(int) override { _step == STEP_MINIGAME_READY ? getReady() : playRally(); }

    // Before the serve.

    void openExplanation() {
        playAnimationAll(setumeiPop);
        setumeiPop->gotoAndPlay("POP_OPEN");
        playSE("SE_BUTTON");
        enterStep(STEP_MINIGAME_READY);
        showAdBanner(false);
    }

    void closeExplanation() {
        McUtil::disableTapAll({closeBtn, setumeiPop});
        setumeiPop->gotoAndPlay("POP_CLOSE");
        playSE("SE_BUTTON");
        openingAnim->hide();
        showCourt();
    }

    void getReady() {
        // A press made while the window is still opening is lost, because `pressed` holds for one
        // tick and counts only on OPEN_END.
        if (pressed == EVENT_POP_CLOSE && isMachFrame(setumeiPop, "OPEN_END")) closeExplanation();
        if (isFinishedAnimation(setumeiPop)) {
            resetSymbol(setumeiPop);
            startCountDown();
            showAdBanner(true);
        }
        if (isFinishedAnimation(countDown)) {
            countDown->hide();
            nextSwing();
        }
    }

    void showCourt() {
        showAll({game_blue, game_ojo, hitButton, score});
        clearText->show();
        armHitButton(false);
        updateScoreText();
    }

    void startCountDown() {
        playFromSecondFrame(countDown);
        playSE("SE_MINIGAME_COUNTDOWN");
        // Needed on a continue, which comes out of the rally: only getReady watches for the end of
        // the countdown. After the explanation the step is already this one.
        enterStep(STEP_MINIGAME_READY);
    }

    // The rally.

    void nextSwing() {
        // Replaces the whole Rally, so a continue carries nothing over from the missed flight; the
        // calls below read it and must come after.
        rally.emplace(rt::Point{game_ojo->x(), game_ojo->y()}, rt::Point{game_blue->x(), game_blue->y()},
                      corvale::Random::range);
        showAll({hane, haneShadow});
        showLadysShot();
        placeShuttle();
        fadeInMusic("BGM_HANETUKI");
        enterStep(STEP_MINIGAME);
    }

    void playRally() {
        if (finishAnim->visible()) soundControler(finishAnim->currentLabel());
        if (isFinishedAnimation(finishAnim)) {
            finishAnim->hide();
            setMinigameScore(totalScore);
            return offerContinue();
        }
        // Stands below the checks on the finish clip, which must go on running after a miss, and
        // above fly, so that the shuttle stays where it fell.
        if (isGameEnd) return;
        const Rally::Event event = rally->fly();
        placeShuttle();
        if (event == Rally::Event::LadyReturned) showLadysShot();
        if (event == Rally::Event::Missed) gameEnd();
        if (isPlayerHitting && game_blue->isOnLastFrame()) endSwing();
    }

    void placeShuttle() {
        const auto [x, y] = rally->shuttle();
        hane->setPosition(x, y);
        hane->gotoAndStop(rally->canBeHit() ? 2 : 1);
        // Only the inner body turns with the flight. gameEnd tips the outer clip by 90 degrees, so
        // the two rotations add up and setRetry has to undo the outer one.
        haneBody->setRotation(rally->isInFlight() ? rally->heading() : 0);
        haneShadow->setX(x);
    }

    void showLadysShot() {
        playSE("SE_HANETUKI");
        game_ojo->gotoAndPlay(rally->isSmash() ? "SMASH_START" : "NORMAL_SMASH");
        armHitButton(true);
        endSwing();
    }

    /// Judged as it arrives, against the shuttle that the player saw.
    void onHit() {
        if (_step != STEP_MINIGAME || isGameEnd || isPlayerHitting) return;
        isPlayerHitting = true;
        game_blue->gotoAndPlay(2);
        // The swing has already begun here, so an early press has its price: further presses are
        // ignored until the swing's last frame or the lady's next shot.
        if (!rally->canBeHit()) return;
        hitAction();
        armHitButton(false);
        // hitAction has counted the hit by now, so the first return passes 1, not 0.
        rally->sendBack(totalScore);
        game_ojo->gotoAndStop(rally->isSmashPlanned() ? "SMASH_TAIKI" : "NORMAL_TAIKI");
        hane->gotoAndStop(1);
    }

    void hitAction() {
        addScore();
        goodAnim->show();
        goodAnim->gotoAndPlay("start_anim");
        playSE("SE_MINIGAME_GOOD");
        playSE("SE_HANETUKI");
    }

    void addScore() {
        ++totalScore;
        updateScoreText();
    }

    void updateScoreText() { scoreText->setText(std::to_string(std::min(totalScore, MAX_SHOWN_SCORE))); }

    void endSwing() {
        isPlayerHitting = false;
        game_blue->gotoAndStop(1);
    }

    void armHitButton(bool armed) {
        hitButton->setAlpha(armed ? 1 : IDLE_BUTTON_ALPHA);
        hitButton->setPointerEnabled(armed);
    }

    void gameEnd() {
        isGameEnd = true;
        playFromSecondFrame(finishAnim);
        hane->setRotation(FALLEN_ROTATION);
        hideAll({hitButton, haneShadow});
        // From 10 on badNo is left alone, and resultAction takes its 0 as a clear. Below that the
        // number comes from the score and the clip from the shot: a smash missed at 7 gives badNo
        // 2 with bad1Anim, a lob missed at 3 gives badNo 1 with bad2Anim.
        if (totalScore >= CLEAR_SCORE) return;
        badNo = totalScore >= NEAR_MISS_SCORE ? 2 : 1;
        playAnimationAllFromFirstFrame(rally->isSmash() ? bad1Anim : bad2Anim);
        game_blue->hide();
    }

    // After a miss.

    /// The continue: a new rally on the same score.
    void setRetry() {
        isGameEnd = false;
        badNo = 0;
        for (const ClipRef& clip : {bad1Anim, bad2Anim, clearAnim, hane}) resetSymbol(clip);
        hane->setRotation(0);
        game_ojo->gotoAndStop(1);
        endSwing();
        // Brings back the butler and the button that gameEnd hid. The button stays disarmed until
        // the serve, and totalScore is untouched, so a score of 7 becomes 8 on the next hit.
        showCourt();
        wait(RESTART_FRAMES, [this] { startCountDown(); });
    }

    /// The continue was declined.
    void resultAction() {
        fadeOutMusic();
        if (badNo == 0) {
            game_ojo->hide();
            playAnimationAllFromFirstFrame(clearAnim);
        }
        wait(seconds(1), [this] {
            report();
            setBGMFlag = false;
            fadeInMusic("BGM_MAIN");
        });
    }

    CHILD_CLIPS(cutInAnim, openingAnim, setumeiPop)
    ClipRef closeBtn = child("setumeiPop.mc.closeBtn");
    CHILD_CLIPS(countDown, game_ojo, game_blue, hane)
    ClipRef haneBody = child("hane.body");
    ClipRef haneShadow = child("haneShadow");  ///< Tells where a lob is that has left the screen.
    CHILD_CLIPS(hitButton, score)
    rt::Ref<rt::TextField> scoreText = child<rt::TextField>("score.scoreText");
    rt::Ref<rt::TextField> clearText = child<rt::TextField>("clearText");
    CHILD_CLIPS(goodAnim, finishAnim)
    ClipRef bad1Anim = child("bad1Anim");  ///< A missed smash, whatever the score.
    ClipRef bad2Anim = child("bad2Anim");  ///< A missed lob.
    CHILD_CLIPS(clearAnim)

    std::optional<Rally> rally;  ///< From the first serve on.
    int totalScore = 0;
    // Set by a miss and cleared by setRetry; while it is set, playRally does not move the shuttle
    // and onHit ignores presses.
    bool isGameEnd = false;
    bool isPlayerHitting = false;  ///< The butler's swing is playing.
    int btnFlg = 0;                ///< Latched by the window's button,
    int pressed = 0;               ///< and taken for this tick.
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_RALLY)
