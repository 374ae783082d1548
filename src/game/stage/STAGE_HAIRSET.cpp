/*
 * Drives one puzzle stage in which taps, dropped items and a zoomed roster lead to one of four bad
 * endings or the clear. onTap sends each tap to the room or to the roster, depending on whether
 * the zoom is open. Opening the curtain exposes the window, and shutting the window exposes the
 * way into the roster. A choice there is stored in onDuty, and the zoom's closing callback reads
 * it to pick the ending. Endings play their clip first, then an epilogue that swaps the scene
 * while the screen is covered.
 */
#include <array>

#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The overdone hairdo: whatever Pink is given makes it worse. The duty roster, hidden behind the curtain and
/// the open window, hands the job to another butler.
class STAGE_HAIRSET : public PuzzleStage {
public:
    STAGE_HAIRSET() : PuzzleStage("STAGE_HAIRSET") {}

private:
    enum Key {
        EVENT_CARTAIN_TAP = 1,
        EVENT_WINDOW_TAP,
        EVENT_NEST_TAP,
        EVENT_PINK_TAP,
        EVENT_SPRAY_TAP,
        EVENT_ZOOM_CLOSE = 11,
        // Handled by tapRoom despite its place among the zoom keys, because this tap arrives while
        // the roster is still closed.
        EVENT_ZOOM_OPEN,
        EVENT_ZOOM_GREEN_TAP,
        EVENT_ZOOM_YELLOW_TAP,
    };
    enum Item { ITEM_SPRAY = 1, ITEM_GOLD_KAZARI };
    // The values are part of clip names: BAD_GOLD is 3, so it plays "bad3Anim" and then
    // "bad3_after". Keep them contiguous, since setUp loops from the first to the last.
    enum Bad { BAD_TOWER = 1, BAD_SPRAY, BAD_GOLD, BAD_GREEN };
    enum CurtainFrame { CURTAIN_CLOSED = 1, CURTAIN_OPEN };
    enum WindowFrame { WINDOW_OPEN = 1, WINDOW_NEST_EMPTY, WINDOW_SHUT };
    // Used as an index into ROSTER, so both must keep the same order: GREEN is 1 and selects the
    // arrow position 320.
    enum Butler { PINK, GREEN, YELLOW };

    /// A butler's place on the roster.
    struct Column {
        // Completes the child names "button_on_..." and "button_off_..." in the poster.
        const char* name;
        double arrowX;
    };
    static constexpr std::array<Column, 3> ROSTER{{{"pink", 132}, {"green", 320}, {"yellow", 508}}};
    static constexpr int OPENING_WAIT_FRAMES = 12;
    static constexpr double FADE_SPEED = 0.04;

    void setUp() override {
        initAnimations({openingAnim, clearAnim, clear_after, zoom_poster, zoom_anim_select_green,
                        zoom_anim_select_yellow, anim_cartain});
        for (int number = BAD_TOWER; number <= BAD_GREEN; ++number)
            initAnimations({badAnim(number), badAfter(number)});
        disableTaps({normal_cartain, window, normal_ojo, normal_pink, chair, child("table"), child("poster"),
                     item_spray, swipeHitArea_pink});
        hideAll(
            {back_after, fade, normal_ojo, normal_pink, chair, hitArea_window, hitArea_nest, hitArea_zoom});
        normal_cartain->gotoAndStop(CURTAIN_CLOSED);
        window->gotoAndStop(WINDOW_OPEN);
        fadeMng.emplace(fade);
        putOnDuty(PINK);
        bindTaps({{hitArea_cartain, EVENT_CARTAIN_TAP},
                  {hitArea_window, EVENT_WINDOW_TAP},
                  {hitArea_nest, EVENT_NEST_TAP},
                  {hitArea_pink, EVENT_PINK_TAP},
                  {hitArea_spray, EVENT_SPRAY_TAP},
                  {hitArea_back, EVENT_ZOOM_CLOSE},
                  {hitArea_zoom, EVENT_ZOOM_OPEN},
                  {hitArea_zoom_green, EVENT_ZOOM_GREEN_TAP},
                  {hitArea_zoom_yellow, EVENT_ZOOM_YELLOW_TAP}});
    }

    void setOp() override { playOpening(openingAnim, OPENING_WAIT_FRAMES); }

    void setDefault() override {
        openingAnim->hide();
        showAll({normal_ojo, normal_pink, chair});
        beginPlay();
    }

    // While the roster is open but not ready, taps are dropped and do not fall through to the room
    // behind it.
    void onTap(int key) override {
        if (!roster.isOpen()) {
            tapRoom(key);
        } else if (roster.isReady()) {
            tapRoster(key);
        }
    }

    void tapRoom(int key) {
        switch (key) {
            case EVENT_PINK_TAP: hitArea_pink->hide(); return gotoBad(BAD_TOWER);
            case EVENT_SPRAY_TAP: hideAll({hitArea_spray, item_spray}); return getItem(ITEM_SPRAY);
            case EVENT_CARTAIN_TAP: return openCurtain();
            case EVENT_NEST_TAP:
                // The window's own area stays active, so the window can still be shut after the
                // nest is emptied.
                hitArea_nest->hide();
                window->gotoAndStop(WINDOW_NEST_EMPTY);
                return getItem(ITEM_GOLD_KAZARI);
            case EVENT_WINDOW_TAP:
                // The nest's area goes too: if ITEM_GOLD_KAZARI has not been taken by now, it can
                // no longer be reached.
                hideAll({hitArea_window, hitArea_nest});
                hitArea_zoom->show();
                window->gotoAndStop(WINDOW_SHUT);
                return playSE("SE_TAP_WINDOW");
            case EVENT_ZOOM_OPEN:
                if (roster.open()) playSE("SE_BUTTON");
                return;
        }
    }

    void tapRoster(int key) {
        switch (key) {
            case EVENT_ZOOM_GREEN_TAP: return choose(GREEN, zoom_anim_select_green);
            case EVENT_ZOOM_YELLOW_TAP: return choose(YELLOW, zoom_anim_select_yellow);
            case EVENT_ZOOM_CLOSE: return closeRoster();
        }
    }

    bool onDrop(const Drop& drop) override {
        // Refusing drops while the roster is open keeps an item from triggering a room ending
        // behind the zoom.
        if (roster.isOpen() || !drop.on(swipeHitArea_pink)) return false;
        gotoBad(drop.item == ITEM_SPRAY ? BAD_SPRAY : BAD_GOLD);
        return true;
    }

    /// Play goes on while the curtain moves.
    void openCurtain() {
        hideAll({hitArea_cartain, normal_cartain});
        playAnimationAll(anim_cartain);
        playSE("SE_CARTAIN");
        // The nest and window areas appear only when the clip has ended, so neither can be tapped
        // through a moving curtain.
        watch(anim_cartain, lastFrame(), [this] {
            resetSymbol(anim_cartain);
            normal_cartain->gotoAndStop(CURTAIN_OPEN);
            showAll({normal_cartain, hitArea_nest, hitArea_window});
        });
    }

    /// The choice is final: play is over.
    void choose(Butler butler, const ClipRef& press) {
        endPlay();
        zoom_poster->hide();
        playAnimationAll(press);
        playSE("SE_START_BTN");
        watch(press, lastFrame(), [this, butler, press] {
            press->hide();
            // Must come before closeRoster, because onRosterClosed reads onDuty to choose the
            // ending.
            putOnDuty(butler);
            closeRoster();
        });
    }

    void putOnDuty(Butler butler) {
        onDuty = butler;
        const ClipRef pop = zoom_poster->child("pop");
        for (const Column& column : ROSTER) {
            // Compares addresses, so the loop must take each column by reference; a copy would
            // never match and no button would light up.
            const bool isOn = &column == &ROSTER[butler];
            pop->child(std::string("button_on_") + column.name)->setVisible(isOn);
            pop->child(std::string("button_off_") + column.name)->setVisible(!isOn);
        }
        pop->child("arrow")->setX(ROSTER[butler].arrowX);
    }

    void closeRoster() {
        roster.close();
        playSE("SE_BUTTON");
    }

    // With PINK still on duty neither branch runs, so closing the roster without a choice simply
    // returns to the room.
    void onRosterClosed() {
        if (onDuty == GREEN) gotoBad(BAD_GREEN);
        if (onDuty == YELLOW) gotoClear();
    }

    void gotoBad(Bad number) {
        normal_pink->hide();
        if (number != BAD_GREEN) playSE("SE_CHAR_TAP");
        // Green's ending moves on at a label inside its clip, while the others run to the last
        // frame.
        const Until until = number == BAD_GREEN ? label("GOTO_RESULT") : lastFrame();
        // The epilogue clip is looked up now and captured by value, so the later callbacks do not
        // depend on this call's locals.
        playBad(number, badAnim(number), until, [this, epilogue = badAfter(number)] {
            playEpilogue(
                {.speed = FADE_SPEED,
                 .onCovered = [this, epilogue] { goOutdoors(epilogue); },
                 .onUncovering =
                     [this, epilogue] { playAndAwait(epilogue, lastFrame(), reportAfter(seconds(0.5))); }});
        });
    }

    void gotoClear() {
        normal_pink->hide();
        playClear(clearAnim, lastFrame(), after(seconds(1), [this] { showOffTheHairdo(); }));
    }

    void showOffTheHairdo() {
        const auto changeScene = [this] {
            clearAnim->hide();
            goOutdoors(clear_after);
        };
        const auto walkOut = [this] { playAndAwait(clear_after, lastFrame(), reportAfter(seconds(1))); };
        playClearEpilogue({.speed = FADE_SPEED, .onCovered = changeScene, .onUncovering = walkOut});
    }

    // Common to the bad endings and the clear, and run from onCovered so that the change of scene
    // is not seen.
    void goOutdoors(const ClipRef& epilogue) {
        stopAllSE();
        showAll({back_after, epilogue});
    }

    ClipRef badAnim(int number) { return child("bad" + std::to_string(number) + "Anim"); }
    ClipRef badAfter(int number) { return child("bad" + std::to_string(number) + "_after"); }

    // Keep these above roster: members are initialised in declaration order, and its initialiser
    // uses several of these clips.
    CHILD_CLIPS(openingAnim, clearAnim, clear_after, back_after, fade, zoom_poster, zoom_anim_select_green,
                zoom_anim_select_yellow, anim_cartain, normal_cartain, window, normal_ojo, normal_pink, chair,
                item_spray, hitArea_cartain, hitArea_spray, hitArea_pink, hitArea_window, hitArea_nest, hitArea_zoom,
                hitArea_back, hitArea_zoom_green, hitArea_zoom_yellow, swipeHitArea_pink)

    Zoom& roster = addZoom({zoom_poster, hitArea_back, {hitArea_zoom_green, hitArea_zoom_yellow}},
                           [this] { onRosterClosed(); });
    Butler onDuty = PINK;
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_HAIRSET)
