#include <array>

#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// A train ride in three legs, each ridden on with the start button once its task is done. First leg: the
/// yankee glares because he cannot see; the glasses hide in the riddle of the hanging advertisement. Second
/// leg: in the next car the seated passengers move along one after another and the blind goes up, so that
/// the boy can look out. At the destination the lady must hold the ticket that Blue keeps.
class STAGE_TRAIN : public PuzzleStage {
public:
    STAGE_TRAIN() : PuzzleStage("STAGE_TRAIN") {}

    /// The button shows the leg that it starts: the first two alike, the last its own.
    int startButtonFrame() const override {
        return checkpoint() == LEG_DESTINATION ? START_BTN_LAST_LEG : START_BTN_FIRST_LEGS;
    }

private:
    enum Key {
        EVENT_MASK_TAP = 1,
        EVENT_MOB_1_TAP,
        EVENT_MOB_2_TAP,
        EVENT_MOB_3_TAP,
        EVENT_WNDOW_BLIND_TAP,
        EVENT_TICKET_TAP,
        EVENT_OBA_TAP,
        EVENT_ZOOM_CLOSE = 11,
        EVENT_ZOOM_OPEN,
        EVENT_ZOOMED_BTN_1,
        EVENT_ZOOMED_BTN_2,
        EVENT_ZOOMED_BTN_3,
    };
    enum Item { ITEM_EYE_MASK = 1, ITEM_MEGANE, ITEM_KIPPU };
    /// The legs of the ride, kept as the checkpoint.
    enum Leg { LEG_GLASSES_OUT = 1, LEG_NEXT_CAR = 2, LEG_DESTINATION = 3 };
    enum StartButton { START_BTN_FIRST_LEGS = 4, START_BTN_LAST_LEG };
    enum Screen { SCREEN_CAR = 1, SCREEN_NEXT_CAR = 2 };
    /// Variants of the figures and frames of the board at the door.
    enum { PLAIN = 1, WITH_ITEM = 2, TICKET_HANDED = 3 };
    enum Bad { BAD_GLARED = 1, BAD_MASK, BAD_NO_VIEW, BAD_LONG_TALK, BAD_NO_TICKET };

    static constexpr int PASSWORD_MAX = 10;
    static constexpr int BUTTON_MAX = 3;
    static constexpr std::array<int, BUTTON_MAX + 1> BUTTON_ANS_ARR{0, 10, 5, 9};  ///< め, が, ね
    /// A passenger tapped while the one beside is still seated, or has only just begun to move, only bumps.
    static constexpr int NEIGHBOUR_STILL_SEATED_FRAME = 6;
    /// The blind can be reached once the last passenger has slid past it.
    static constexpr int WINDOW_FREE_FRAME = 20;
    static constexpr int BAD_DELAY = 16;

    void setUp() override {
        initAllClips(*this);
        hideAll({hitArea_oba, hitArea_ticket, idle_door_closed, normal_oba, normal_oba_sit, hitArea_back,
                 hitArea_zoomed_btn1, hitArea_zoomed_btn2, hitArea_zoomed_btn3});
        for (const ClipRef& passenger : {normal_mob1, normal_mob2, normal_mob3}) {
            corvale::McUtil::stopAllClipsWithChildren(passenger, /*gotoFirstFrame=*/true);
            passenger->gotoAndStop(1);
        }
        for (const ClipRef& figure : {normal_mob_mask, normal_yanki, normal_blue, normal_ojo}) gotoFrame(figure, PLAIN);
        bindTaps({{hitArea_mask, EVENT_MASK_TAP},
                  {hitArea_mob1, EVENT_MOB_1_TAP},
                  {hitArea_mob2, EVENT_MOB_2_TAP},
                  {hitArea_mob3, EVENT_MOB_3_TAP},
                  {hitArea_window_blind, EVENT_WNDOW_BLIND_TAP},
                  {hitArea_ticket, EVENT_TICKET_TAP},
                  {hitArea_oba, EVENT_OBA_TAP},
                  {hitArea_zoom, EVENT_ZOOM_OPEN},
                  {hitArea_zoomed_btn1, EVENT_ZOOMED_BTN_1},
                  {hitArea_zoomed_btn2, EVENT_ZOOMED_BTN_2},
                  {hitArea_zoomed_btn3, EVENT_ZOOMED_BTN_3}});
        hideArrows();
        soundAlongside({clearHaikei_1men, clearHaikei_2men, badHaikei_1men, badHaikei_2men,
                        bad4Anim_blue_has_ticket, bad4Anim_blue_no_ticket});
        for (int n = 1; n <= BUTTON_MAX; ++n) {
            BUTTON_STAT_ARR[n] = 1;
            gotoFrame(dial(n), 1);
        }
    }

    void setOp() override {
        hideAll({normal_ojo, normal_blue, normal_yanki, idle_door_opened, idle_door_frame, idle_door_keijiban});
        offerStartButton(false);
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue, normal_yanki});
        showAll({idle_door_opened, idle_door_frame, idle_door_keijiban});
        const int leg = checkpoint();
        if (leg >= LEG_GLASSES_OUT) hitArea_zoom->hide();
        if (leg == LEG_GLASSES_OUT) giveSilently(ITEM_MEGANE);
        if (leg >= LEG_NEXT_CAR) hideAll({normal_mob_stand, normal_yanki});
        if (leg == LEG_NEXT_CAR) {
            restartAll({normal_oba});
            gotoFrame(idle_door_keijiban, LEG_NEXT_CAR);
        }
        if (leg == LEG_DESTINATION) rebuildDestination();
        showArrow(Arrow::Right);
        offerStartButton(true);
        beginPlay();
    }

    /// The seats of the next car are empty, the blind is up and the boy looks out; Blue holds the ticket.
    void rebuildDestination() {
        hideAll({normal_oba, normal_mob1, normal_mob2, normal_mob3, hitArea_mob1, hitArea_mob2, hitArea_mob3,
                 hitArea_window_blind, idle_window_blind, idle_window_frame, idle_window_hundle, normal_boy});
        for (const ClipRef& clip : {anim_window_open, anim_boy_move}) {
            clip->show();
            clip->gotoAndStop(clip->totalFrames());
        }
        hitArea_oba->show();
        restartAll({normal_oba_sit});
        hitArea_ticket->show();
        holdTicket(normal_blue);
        gotoFrame(idle_door_keijiban, LEG_DESTINATION);
    }

    /// Shows a figure's variant alive: it breathes, and says what it has to say from the start, in place of
    /// standing frozen on whatever frame it was stopped on while hidden.
    static void showVariant(const ClipRef& figure, int n) {
        gotoFrame(figure, n);
        figure->child("mc" + std::to_string(n))->gotoAndPlay(1);
    }

    void holdTicket(const ClipRef& figure) {
        showVariant(figure, WITH_ITEM);
        (figure == normal_blue ? hasBlueTicket : hasOjoTicket) = true;
    }

    bool isOnScreen(Screen screen) const { return tile() == screen; }

    void onTap(int key) override {
        if (key >= EVENT_ZOOMED_BTN_1 && key <= EVENT_ZOOMED_BTN_3) return turnDial(key - EVENT_ZOOMED_BTN_1 + 1);
        if (key == EVENT_MASK_TAP) {
            hitArea_mask->hide();
            showVariant(normal_mob_mask, WITH_ITEM);
            return getItem(ITEM_EYE_MASK);
        }
        if (poster.isOpen()) return;
        switch (key) {
            case EVENT_ZOOM_OPEN: return openPoster();
            case EVENT_MOB_1_TAP:
                if (!canAskPassenger(normal_mob1)) return;
                hitArea_mob1->hide();
                playSE("SE_SASA");
                return playAnimationAllFromFirstFrame(normal_mob1);
            case EVENT_MOB_2_TAP:
                if (canAskPassenger(normal_mob2)) moveAlong(normal_mob2, hitArea_mob2, normal_mob1);
                return;
            case EVENT_MOB_3_TAP:
                if (canAskPassenger(normal_mob3)) moveAlong(normal_mob3, hitArea_mob3, normal_mob2);
                return;
            case EVENT_WNDOW_BLIND_TAP: return openBlind();
            case EVENT_OBA_TAP:
                if (!isOnScreen(SCREEN_CAR) || checkpoint() != LEG_DESTINATION) return;
                hitArea_oba->hide();
                return gotoBad(BAD_LONG_TALK);
            case EVENT_TICKET_TAP:
                if (!isOnScreen(SCREEN_CAR) || checkpoint() != LEG_DESTINATION || !hasBlueTicket) return;
                hitArea_ticket->hide();
                showVariant(normal_blue, TICKET_HANDED);
                hasBlueTicket = false;
                return getItem(ITEM_KIPPU);
        }
    }

    /// The seated passengers of the next car move along once the standing one has got off.
    bool canAskPassenger(const ClipRef& passenger) const {
        return isOnScreen(SCREEN_NEXT_CAR) && !normal_mob_stand->visible() && passenger->visible() &&
               passenger->currentFrame() == 1 && checkpoint() == LEG_NEXT_CAR;
    }

    /// Bumps into the neighbour who is still there, or slides along the bench after them.
    void moveAlong(const ClipRef& passenger, const ClipRef& area, const ClipRef& neighbour) {
        if (neighbour->visible() && neighbour->currentFrame() <= NEIGHBOUR_STILL_SEATED_FRAME) {
            playSE("SE_PUYON");
            return playFromSecondFrame(passenger);
        }
        area->hide();
        playSE("SE_SASA");
        passenger->gotoAndPlay("MOVE_OUT");
    }

    void openBlind() {
        if (!isOnScreen(SCREEN_NEXT_CAR) || normal_mob3->currentFrame() <= WINDOW_FREE_FRAME || !normal_boy->visible())
            return;
        hideAll({hitArea_window_blind, normal_boy, idle_window_blind, idle_window_frame, idle_window_hundle});
        playAnimationAllFromFirstFrame(anim_window_open);
        anim_boy_move->show();
        playFromSecondFrame(anim_boy_move);
        playSE("SE_CARTAIN");
        hideArrows();
        offerStartButton(false);
        closeFooter();
        actUntil(anim_boy_move, lastFrame(), [this] {
            anim_window_open->stop();
            anim_boy_move->stop();
            isBoyMoved = true;
            showArrow(Arrow::Left);
            setNoStartBtn(false);  // the button comes back on the first screen
            showFooter();
        });
    }

    // The advertisement

    void openPoster() {
        if (!isOnScreen(SCREEN_CAR) || zoom_poster->currentFrame() != 1 || !poster.open()) return;
        playSE("SE_BUTTON");
        hideArrow(Arrow::Right);
        offerStartButton(false);
    }

    ClipRef dial(int n) const { return zoom_poster->child("mc")->child("btn" + std::to_string(n)); }

    void turnDial(int n) {
        if (isGimicCleared || !poster.isReady()) return;
        BUTTON_STAT_ARR[n] = BUTTON_STAT_ARR[n] % PASSWORD_MAX + 1;
        gotoFrame(dial(n), BUTTON_STAT_ARR[n]);
        playSE("SE_BUTTON_SMALL");
        for (int i = 1; i <= BUTTON_MAX; ++i) {
            if (BUTTON_STAT_ARR[i] != BUTTON_ANS_ARR[i]) return;
        }
        zoom_poster->child("mc")->child("quiz")->hide();
        playAnimationAllFromFirstFrame(zoom_anim_get_megane);
        hideAll({hitArea_zoomed_btn1, hitArea_zoomed_btn2, hitArea_zoomed_btn3});
        isGimicCleared = true;
        hideArrow(Arrow::Right);
        actUntil(zoom_anim_get_megane, lastFrame(), [this] {
            zoom_anim_get_megane->hide();
            hitArea_zoom->hide();
            getItem(ITEM_MEGANE);
            setCheckpoint(LEG_GLASSES_OUT);
        });
    }

    /// The glasses' notice closes the zoom.
    void callBackItemGet(int itemNo) override {
        PuzzleStage::callBackItemGet(itemNo);
        if (itemNo == ITEM_MEGANE && poster.isReady()) poster.close();
    }

    // Items

    bool onDrop(const Drop& drop) override {
        if (poster.isOpen() || !isOnScreen(SCREEN_CAR)) return false;
        switch (drop.item) {
            case ITEM_EYE_MASK:
            case ITEM_MEGANE:
                if (isSetYankiMegane || checkpoint() >= LEG_NEXT_CAR || !drop.on(swipeHitArea_yanki)) return false;
                if (drop.item == ITEM_EYE_MASK) {
                    gotoBad(BAD_MASK);
                    return true;
                }
                showVariant(normal_yanki, WITH_ITEM);
                isSetYankiMegane = true;
                playSE("SE_CHA");
                return true;
            case ITEM_KIPPU:
                if (checkpoint() < LEG_DESTINATION || !drop.on(swipeHitArea_ojo)) return false;
                holdTicket(normal_ojo);
                playSE("SE_MEKURI");
                return true;
            default: return false;
        }
    }

    // The start button: ride on, or get off

    bool goToStartGame() override {
        if (!acceptStart()) return false;
        hideArrows();
        closeFooter();
        switch (checkpoint()) {
            case LEG_NEXT_CAR:
                if (isBoyMoved) {
                    rideOn(clearAnim_2men, clearHaikei_2men, normal_oba, [this] { arriveAtDestination(); });
                } else {
                    wait(BAD_DELAY, [this] { gotoBad(BAD_NO_VIEW); });
                }
                break;
            case LEG_DESTINATION:
                wait(BAD_DELAY, [this] { hasOjoTicket ? gotoClear() : gotoBad(BAD_NO_TICKET); });
                break;
            default:
                if (isSetYankiMegane) {
                    rideOn(clearAnim_1men, clearHaikei_1men, normal_yanki, [this] { arriveAtNextStation(); });
                } else {
                    gotoBad(BAD_GLARED);
                }
                break;
        }
        return true;
    }

    /// A ride to the next stop: the ride plays with its backdrop in place of the car, and ends as the car
    /// stands there. `leaving` is the one who does not stand where they stood.
    void rideOn(const ClipRef& ride, const ClipRef& backdrop, const ClipRef& leaving, Script arrived) {
        leaving->hide();
        playAnimationAllFromFirstFrame(backdrop);
        runAction(ride, {idle_door_opened, idle_door_frame, idle_door_keijiban, normal_ojo, normal_blue},
                  [this, backdrop, arrived = std::move(arrived)] {
                      resetSymbol(backdrop);
                      arrived();
                      showArrow(Arrow::Right);
                      offerStartButton(true);
                      showFooter();
                  });
    }

    /// The yankee has got off, the standing passenger too, and an old lady has got on.
    void arriveAtNextStation() {
        restartAll({normal_oba});
        normal_mob_stand->hide();
        gotoFrame(idle_door_keijiban, LEG_NEXT_CAR);
        setCheckpoint(LEG_NEXT_CAR);
    }

    /// The old lady has sat down, and Blue has the ticket ready.
    void arriveAtDestination() {
        holdTicket(normal_blue);
        restartAll({normal_oba_sit});
        gotoFrame(idle_door_keijiban, LEG_DESTINATION);
        showAll({hitArea_oba, hitArea_ticket});
        setCheckpoint(LEG_DESTINATION);
        if (startBtn) gotoFrame(startBtn, startButtonFrame());
    }

    // Endings

    void gotoBad(Bad number) {
        hideArrows();
        offerStartButton(false);
        const Clips door = {idle_door_opened, idle_door_frame, idle_door_keijiban};
        ClipRef ending;
        switch (number) {
            case BAD_GLARED:
                hideAll(door);
                // The lady is acted in the ending, beside the yankee who glares at her.
                hideAll({normal_blue, normal_yanki, normal_ojo});
                playAnimationAllFromFirstFrame(badHaikei_1men);
                ending = bad1Anim;
                break;
            case BAD_MASK:
                playSE("SE_OPEN_CLOTH");
                hideAll({normal_blue, normal_yanki, normal_ojo});
                ending = bad2Anim;
                break;
            case BAD_NO_VIEW:
                playSE("SE_CHAR_TAP");
                hideAll(door);
                hideAll({normal_ojo, normal_blue, normal_oba});
                playAnimationAllFromFirstFrame(badHaikei_2men);
                ending = bad3Anim;
                break;
            case BAD_LONG_TALK:
                playSE("SE_CHAR_TAP");
                hideAll(door);
                hideAll({normal_ojo, normal_blue, normal_oba_sit});
                ending = hasOjoTicket ? bad4Anim_ojo_has_ticket : bad4Anim_ojo_no_ticket;
                playAnimationAllFromFirstFrame(hasBlueTicket ? bad4Anim_blue_has_ticket : bad4Anim_blue_no_ticket);
                playAnimationAllFromFirstFrame(badHaikei_2men);
                break;
            case BAD_NO_TICKET:
                playSE("SE_CHAR_TAP");
                hideAll(door);
                hideAll({normal_ojo, normal_blue, normal_oba});
                blue_has_ticket->setVisible(hasBlueTicket);
                blue_no_ticket->setVisible(!hasBlueTicket);
                ojo_has_ticket->setVisible(hasOjoTicket);
                ojo_no_ticket->setVisible(!hasOjoTicket);
                playAnimationAllFromFirstFrame(badHaikei_2men);
                ending = bad5Anim;
                break;
        }
        playBad(number, ending, labelOrLastFrame(), after(seconds(0.5), [this] {
                    stopSE("SE_TRAIN_MOVE");
                    stopSE("SE_KATAKATA_LOOP");
                    report();
                }));
    }

    void gotoClear() {
        hideArrows();
        offerStartButton(false);
        playSE("SE_CHAR_TAP");
        hideAll({idle_door_opened, idle_door_frame, idle_door_keijiban, normal_ojo, normal_blue, normal_oba});
        playClear(clearAnim, labelOrLastFrame(), reportAfter(seconds(1)));
    }

    CHILD_CLIPS(openingAnim, normal_ojo, normal_blue, normal_yanki, normal_mob_mask, normal_mob_stand, normal_mob1,
                normal_mob2, normal_mob3, normal_boy, anim_boy_move, idle_window_blind, idle_window_frame,
                idle_window_hundle, anim_window_open, idle_door_opened, idle_door_closed, idle_door_frame,
                idle_door_keijiban, normal_oba, normal_oba_sit, zoom_poster, zoom_anim_get_megane, clearAnim_1men,
                clearHaikei_1men, clearAnim_2men, clearHaikei_2men, bad1Anim, bad2Anim, bad3Anim, bad5Anim, clearAnim)
    ClipRef blue_has_ticket = child("bad5Anim.blue_has_ticket");
    ClipRef blue_no_ticket = child("bad5Anim.blue_no_ticket");
    ClipRef ojo_has_ticket = child("bad5Anim.ojo_has_ticket");
    ClipRef ojo_no_ticket = child("bad5Anim.ojo_no_ticket");
    CHILD_CLIPS(bad4Anim_blue_has_ticket, bad4Anim_blue_no_ticket, bad4Anim_ojo_has_ticket, bad4Anim_ojo_no_ticket,
                badHaikei_1men, badHaikei_2men, hitArea_mask, hitArea_mob1, hitArea_mob2, hitArea_mob3,
                hitArea_window_blind, hitArea_ticket, hitArea_oba, hitArea_back, hitArea_zoom, hitArea_zoomed_btn1,
                hitArea_zoomed_btn2, hitArea_zoomed_btn3, swipeHitArea_yanki, swipeHitArea_ojo)

    Zoom& poster = addZoom({zoom_poster, hitArea_back, {hitArea_zoomed_btn1, hitArea_zoomed_btn2, hitArea_zoomed_btn3},
                            {}, /*closedByBack=*/true},
                           [this] {
                               showArrow(Arrow::Right);
                               offerStartButton(true);
                           });

    std::array<int, BUTTON_MAX + 1> BUTTON_STAT_ARR{0, 1, 1, 1};
    bool isSetYankiMegane = false;
    bool isBoyMoved = false;
    bool hasBlueTicket = false;
    bool hasOjoTicket = false;
    bool isGimicCleared = false;
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_TRAIN)
