/*
 * Drives the whole stage from one counter, clearStep, which names who heads the queue. An accepted
 * drop plays its action clip, whose end calls changeKanbanTime; that turns the board for the
 * current step and then calls nextStep, which raises the counter and opens the tap zone of the new
 * head. The third turn leaves the queue empty and starts the clear. Wrong taps and drops go to
 * gotoBad, which reads the same counter to pick a clip or a result pattern. A retry from the
 * checkpoint joins this chain at FIRST_GUEST.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The queue of the park's coaster, emptied in three turns of the wait board: a pamphlet sends the students
/// at its head off to a café; the rabbit costume, on the butler, draws the next guest away for a photo; the
/// popcorn uniform, on the man who wore the costume, draws the last one away to his cart.
class STAGE_YUENCHI : public PuzzleStage {
public:
    STAGE_YUENCHI() : PuzzleStage("STAGE_YUENCHI") { setBGMFlag = true; }

private:
    enum Key { EVENT_UNIFORM_TAP = 1, EVENT_KANBAN_TAP, EVENT_KYAKU_TAP, EVENT_PAMPHLET_TAP, EVENT_KIGURUMI_TAP };
    enum Item { ITEM_PAMPHLET = 1, ITEM_KIGURUMI, ITEM_UNIFORM };
    // The values are passed to playBad as the number of the ending.
    enum Bad { BAD_GAVE_UP = 1, BAD_DETOUR, BAD_VENDOR, BAD_CUT_IN };
    // The poses, shelf and cart values are frame numbers for gotoFrame, on normal_staff,
    // idle_pamphlet and idle_yatai in turn, and so count from 1.
    enum StaffPose { IN_COSTUME = 1, WITHOUT_COSTUME };
    enum Shelf { WITH_PAMPHLET = 1, WITHOUT_PAMPHLET };
    enum Cart { UNMANNED = 1, MANNED };
    /// The queue's steps: who stands at its head.
    enum Step { STUDENTS, FIRST_GUEST, SECOND_GUEST, EMPTY };
    /// The mid-stage sticker for the students' hand-over.
    static constexpr int STICKER_STUDENTS = 5;

    void setUp() override {
        initAllClips(*this);
        gotoFrame(normal_staff, IN_COSTUME);
        hideAll({normal_staff, hitArea_kigurumi, hitArea_mob_front, hitArea_mob_behind});
        gotoFrame(anim_kanban_change_0, 1);
        anim_kanban_change_0->show();
        // The three guest zones share one key, because clearStep already tells who is at the head.
        // Only the students' zone is open at first; the other two wait for their step.
        bindTaps({{hitArea_uniform, EVENT_UNIFORM_TAP},
                  {hitArea_kanban, EVENT_KANBAN_TAP},
                  {hitArea_menhera, EVENT_KYAKU_TAP},
                  {hitArea_mob_front, EVENT_KYAKU_TAP},
                  {hitArea_mob_behind, EVENT_KYAKU_TAP},
                  {hitArea_pamphlet, EVENT_PAMPHLET_TAP},
                  {hitArea_kigurumi, EVENT_KIGURUMI_TAP}});
        // The guest who sees the rabbit leaves the queue here, and the clip's own copy walks on.
        onLabel(anim_blue_swiped_kigurumi, "MOB_VISIBLE", [this] {
            // The label falls inside the action clip, before its end has led to nextStep, so
            // clearStep still names the guest who is leaving.
            playSE("SE_SHOCK");
            (clearStep == FIRST_GUEST ? normal_mob_front : normal_mob_behind)->hide();
        });
    }

    void setOp() override {
        hideAll({normal_ojo, normal_blue});
        playSE("SE_WALK2");
        playOpening(openingAnim);
    }

    /// A retry from the checkpoint has the students gone and the man in the costume already there.
    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue});
        // Rebuilds by hand what nextStep leaves behind after the students' turn, so a change to
        // that step has to be made here as well. The entrance of the man is skipped, and the board
        // starts on the first frame of its second clip. The pamphlet is gone, as nobody is left to
        // take it.
        if (checkpoint() >= 1) {
            clearStep = FIRST_GUEST;
            gotoFrame(normal_staff, IN_COSTUME);
            showAll({normal_staff, hitArea_kigurumi, hitArea_mob_front});
            anim_kanban_change_0->hide();
            gotoFrame(anim_kanban_change_1, 1);
            anim_kanban_change_1->show();
            hideAll({normal_menhera, normal_charao, hitArea_menhera, hitArea_pamphlet});
            gotoFrame(idle_pamphlet, WITHOUT_PAMPHLET);
        }
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_PAMPHLET_TAP:
                hitArea_pamphlet->hide();
                gotoFrame(idle_pamphlet, WITHOUT_PAMPHLET);
                return getItem(ITEM_PAMPHLET);
            case EVENT_UNIFORM_TAP:
                hideAll({hitArea_uniform, idle_uniform});
                playSE("SE_SASA");
                // The item is handed over only when the clip of the uniform being taken has ended.
                return runAction(anim_uniform_tap, {}, [this] { getItem(ITEM_UNIFORM); });
            case EVENT_KIGURUMI_TAP:
                // The man is out of view until his entrance is over, and again once he has put on
                // the uniform.
                if (!normal_staff->visible()) return;
                hitArea_kigurumi->hide();
                gotoFrame(normal_staff, WITHOUT_COSTUME);
                // Opens the way for the uniform: onDrop refuses it on the man while he still wears
                // the costume.
                isGetKigurumi = true;
                return getItem(ITEM_KIGURUMI);
            case EVENT_KANBAN_TAP: hitArea_kanban->hide(); return gotoBad(BAD_GAVE_UP);
            case EVENT_KYAKU_TAP:
                hideAll({hitArea_menhera, hitArea_mob_front, hitArea_mob_behind});
                return gotoBad(BAD_CUT_IN);
        }
    }

    /// Zones are tried in this order: the students before the butler for the pamphlet, the butler before the
    /// man for the uniform.
    bool onDrop(const Drop& drop) override {
        // True means that the drop was used, and a bad ending counts as use; false leaves the
        // stage as it was. The costume and the uniform may be used in either order once the
        // costume has been taken, since both look to clearStep for the guest to remove.
        switch (drop.item) {
            case ITEM_PAMPHLET:
                // Once the students have left, this test fails even on their zone, and the
                // pamphlet can only reach the butler.
                if (drop.on(swipeHitArea_menhera) && normal_menhera->visible()) {
                    hideAll({normal_menhera, normal_charao});
                    playSE("SE_PAPER");
                    // The footer stays closed through the action and the turning of the board;
                    // nextStep shows it again if a guest is left.
                    closeFooter();
                    if (!isGetSticker) {
                        isGetSticker = true;
                        awardSticker(STICKER_STUDENTS);
                    }
                    runAction(anim_menhera_swiped_pamphlet, {}, [this] { changeKanbanTime(); });
                    return true;
                }
                if (!drop.on(swipeHitArea_blue)) return false;
                gotoBad(BAD_DETOUR);
                return true;
            case ITEM_UNIFORM:
                if (drop.on(swipeHitArea_blue)) {
                    gotoBad(BAD_VENDOR);
                    return true;
                }
                // All three must hold: the right zone, the man in view and the costume already off
                // him.
                if (!drop.on(swipeHitArea_staff) || !normal_staff->visible() || !isGetKigurumi) return false;
                hideAll({normal_staff, idle_yatai});
                takeGuestAway(uniform_mob1, uniform_mob2);
                // The queue's own guest goes at once here, as the clip shows its copy from the
                // start; with the rabbit this waits for the MOB_VISIBLE label.
                hideAll({clearStep == FIRST_GUEST ? normal_mob_front : normal_mob_behind});
                playSE("SE_OPEN_CLOTH");
                closeFooter();
                runAction(anim_staff_swiped_uniform, {}, [this] {
                    // The cart gets its man before it is shown again, so the unmanned one is not
                    // seen in between.
                    gotoFrame(idle_yatai, MANNED);
                    idle_yatai->show();
                    changeKanbanTime();
                });
                return true;
            case ITEM_KIGURUMI:
                if (!drop.on(swipeHitArea_blue) || !normal_blue->visible()) return false;
                // Called while clearStep still names the guest to remove: at FIRST_GUEST mob2 is
                // hidden and mob1 walks off, at SECOND_GUEST the other way round.
                takeGuestAway(kigurumi_mob1, kigurumi_mob2);
                playSE("SE_OPEN_CLOTH");
                closeFooter();
                runAction(anim_blue_swiped_kigurumi, {normal_blue, normal_ojo}, [this] {
                    restartAll({normal_blue, normal_ojo});
                    changeKanbanTime();
                });
                return true;
        }
        return false;
    }

    /// Of the two guests that each clip can take away, it keeps the one at the head of the queue.
    void takeGuestAway(const ClipRef& mob1, const ClipRef& mob2) { (clearStep == FIRST_GUEST ? mob2 : mob1)->hide(); }

    /// The board turns to a later time, and the queue advances once it is there; the lock holds till then.
    void changeKanbanTime() {
        playSE("SE_TIME_PASSED");
        // Step 0 plays clip 0, step 1 clip 1 and step 2 clip 2. The choice yields the member
        // itself, so the reference does not hang on a temporary.
        const ClipRef& board = clearStep == STUDENTS      ? anim_kanban_change_0
                               : clearStep == FIRST_GUEST ? anim_kanban_change_1
                                                          : anim_kanban_change_2;
        // The clip of the turn before has stayed up to show the time reached, and is put away only
        // now that the next one takes over.
        if (clearStep > STUDENTS) resetSymbol(clearStep == FIRST_GUEST ? anim_kanban_change_0 : anim_kanban_change_1);
        // clearStep is raised after the board has turned, so until then the old head of the queue
        // still counts.
        holdAction(board, {}, [this] { nextStep(); });
    }

    // The counter goes up first, so each case names the new head. STUDENTS needs no case, since
    // the first call already turns 0 into 1.
    void nextStep() {
        ++clearStep;
        switch (clearStep) {
            case FIRST_GUEST:
                hitArea_menhera->hide();
                hitArea_mob_front->show();
                playFromSecondFrame(anim_staff_tojo);
                playSE("SE_SASA");
                showFooter();
                // Set before the man has finished coming in; a retry then finds him in place
                // through setDefault.
                setCheckpoint(1);
                // The entrance clip gives way to the standing man at its last frame, and only then
                // can the costume be tapped.
                watch(anim_staff_tojo, lastFrame(), [this] {
                    resetSymbol(anim_staff_tojo);
                    restartAll({normal_staff});
                    hitArea_kigurumi->show();
                });
                return;
            case SECOND_GUEST:
                hitArea_mob_front->hide();
                hitArea_mob_behind->show();
                showFooter();
                return;
            case EMPTY:
                // The footer is left closed, as there is nothing more to use.
                wait(seconds(1), [this] { gotoClear(); });
                return;
        }
    }

    // Reads clearStep but does not change it, so the ending matches the queue as it stood at the
    // tap or drop.
    void gotoBad(Bad number) {
        switch (number) {
            case BAD_GAVE_UP:
                hideAll({normal_ojo, normal_blue});
                // Frames count from 1 and steps from 0: giving up before the students shows frame
                // 1, before the second guest frame 3. The result pattern follows the same sum.
                gotoFrame(bad1_lastTime, clearStep + 1);
                resultAnimPatern = clearStep + 1;
                playSE("SE_WALK");
                return playBad(number, bad1Anim, lastFrame(), reportAfter(seconds(0.5)));
            case BAD_DETOUR:
                hideAll({normal_blue, normal_ojo});
                playSE("SE_PAPER");
                return playBad(number, bad2Anim, lastFrame(), [this] {
                    // The detour has a second scene. It is put in place while the screen is
                    // covered, so the change is not seen, and the report waits for that scene's
                    // last frame and half a second more.
                    playEpilogue({.onCovered =
                                      [this] {
                                          showAll({back_after_bad2, bad2_after});
                                          playAndAwait(bad2_after, lastFrame(), reportAfter(seconds(0.5)));
                                      },
                                  .onUncovering = [this] { playSE("SE_WALK2"); }});
                });
            case BAD_VENDOR:
                hideAll({normal_ojo, normal_blue, idle_yatai});
                playSE("SE_OPEN_CLOTH");
                return playBad(number, bad3Anim, lastFrame(), reportAfter(seconds(1.5)));
            case BAD_CUT_IN: {
                normal_blue->hide();
                // Whoever heads the queue is acted by the ending's clip, so the standing figure
                // has to go.
                if (clearStep == STUDENTS) hideAll({normal_menhera, normal_charao});
                else (clearStep == FIRST_GUEST ? normal_mob_front : normal_mob_behind)->hide();
                // Three clips but two patterns: both single guests share pattern 2.
                resultAnimPatern = clearStep == STUDENTS ? 1 : 2;
                playSE("SE_WALK");
                const ClipRef& clip = clearStep == STUDENTS      ? bad4Anim_0
                                      : clearStep == FIRST_GUEST ? bad4Anim_1
                                                                 : bad4Anim_2;
                return playBad(number, clip, lastFrame(), reportAfter(seconds(1)));
            }
        }
    }

    /// The ride, then the photo after it under its own tune; the report comes five seconds after the cover
    /// lifts, however long the photo runs, and none of its labels are followed.
    void gotoClear() {
        // The third board clip is the one left showing after the last turn.
        hideAll({anim_kanban_change_2, normal_blue, normal_ojo, idle_operation_front, idle_operation_person,
                 idle_operation_behind});
        playClear(clearAnim, lastFrame(), after(seconds(1.5), [this] {
                      playClearEpilogue({.onCovered =
                                             [this] {
                                                 // Sounds are stopped and the scenes exchanged under
                                                 // the cover, before the photo's clip is started.
                                                 stopAllSE();
                                                 clearAnim->hide();
                                                 showAll({back_after_clear, clear_after});
                                             },
                                         .onUncovering =
                                             [this] {
                                                 playAnimationAllFromFirstFrame(clear_after);
                                                 // after() gives back a callable, which is called
                                                 // here on the spot to start the five seconds; above,
                                                 // it is handed over uncalled for playClear to run at
                                                 // the last frame.
                                                 after(seconds(5), [this] { report(); })();
                                             }});
                  }));
    }

    // An int and not a Step, because nextStep uses ++, which a plain enum does not have.
    int clearStep = STUDENTS;
    bool isGetSticker = false;   ///< The students' sticker was awarded in this run.
    bool isGetKigurumi = false;  ///< The costume was taken from the man.

    CHILD_CLIPS(openingAnim, normal_ojo, normal_blue, normal_menhera, normal_charao, normal_mob_front,
                normal_mob_behind, normal_staff, anim_staff_tojo, idle_uniform, anim_uniform_tap, idle_pamphlet,
                idle_yatai, anim_menhera_swiped_pamphlet, anim_blue_swiped_kigurumi, anim_staff_swiped_uniform)
    ClipRef uniform_mob1 = child("anim_staff_swiped_uniform.mob1");
    // The second guest's copy, kept when clearStep is SECOND_GUEST; mob1 is the first guest's.
    ClipRef uniform_mob2 = child("anim_staff_swiped_uniform.mob2");
    ClipRef kigurumi_mob1 = child("anim_blue_swiped_kigurumi.mob1");
    ClipRef kigurumi_mob2 = child("anim_blue_swiped_kigurumi.mob2");
    CHILD_CLIPS(anim_kanban_change_0, anim_kanban_change_1, anim_kanban_change_2, idle_operation_front,
                idle_operation_person, idle_operation_behind, bad1Anim)
    ClipRef bad1_lastTime = child("bad1Anim.cutIn.lastTime");
    // Clips named hitArea_ take taps through bindTaps, while those named swipeHitArea_ are the
    // zones that onDrop tests.
    CHILD_CLIPS(bad2Anim, bad3Anim, bad4Anim_0, bad4Anim_1, bad4Anim_2, clearAnim, bad2_after, back_after_bad2,
                clear_after, back_after_clear, hitArea_pamphlet, hitArea_uniform, hitArea_kanban, hitArea_menhera,
                hitArea_kigurumi, hitArea_mob_front, hitArea_mob_behind, swipeHitArea_blue, swipeHitArea_staff,
                swipeHitArea_menhera)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_YUENCHI)
