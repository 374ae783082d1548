/*
 * Runs a puzzle that moves strictly forward through four sections. Taps hand out items and change
 * clip frames, and a drop of the right item finishes a section. The first three finishing drops go
 * through playMemory, whose fade runs a leave method under cover; that method swaps the clips,
 * moves the view and calls awaitEntrance, which brings back STEP_GAME. The fourth goes through
 * playClear to closeWithToday and the report. Much of the progress is read from the clips'
 * visibility and current frame, so changing what is shown also changes which taps and drops count.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The secret stage: four memories of how the lady met her butlers, side by side, each opened by one small
/// task. A fade carries the view from each memory to the next section, whose entrance then plays; the last
/// memory leads to an epilogue in the present and the clear. Nothing can go wrong, and nothing is awarded.
class STAGE_SECRET : public PuzzleStage {
public:
    STAGE_SECRET() : PuzzleStage("STAGE_SECRET") {}

private:
    // The tens digit matches the section's index in Area: 11 to 13 belong to pink (1), 21 to
    // yellow (2), 31 and 32 to green (3). Blue has no taps, only a drop.
    enum Key {
        EVENT_SWITCH_LIGHT_TAP = 11,
        EVENT_TAKARABAKO_TAP = 12,
        EVENT_KEY_TAP = 13,
        EVENT_BAG_TAP = 21,
        EVENT_EDA_TAP = 31,
        EVENT_GLASS_TAP = 32
    };
    enum Item { ITEM_PRIN = 1, ITEM_KEY, ITEM_MONEY, ITEM_BANSOKO, ITEM_EDA };
    /// Indices of `setUpAreas`: the sections, side by side.
    enum Area { AREA_BLUE = 0, AREA_PINK, AREA_YELLOW, AREA_GREEN };

    // Lasts from the start of one of the first three memories until the next section's entrance
    // has ended.
    static constexpr int STEP_CLEAR_SECTION = 101;
    static constexpr int ROOM_DARK = 1, ROOM_LIT = 2;
    // Frames of idle_takarabako, which are also its only record of state: the key moves it from 1
    // to 2, the tap that takes the money from 2 to 3, and nothing moves it back.
    static constexpr int BOX_LOCKED = 1, BOX_OPEN = 2, BOX_EMPTY = 3;
    // Frames of idle_ojo_3men, so the bag's state lives in the lady's own clip. Frame 1 shows both
    // before the bag is opened and after it is emptied; isGetBansoko tells the two apart.
    static constexpr int BAG_SHUT = 1, BAG_OPEN = 2;

    bool playsOpeningOnRetry() const override { return true; }

    void setUp() override {
        initAllClips(*this);
        // Later sections start hidden, and so do the tap areas, each shown again only when its
        // task is due. The swipe areas are not in this list, which is why onDrop checks the
        // section itself.
        hideAll({op_pink_2men, idle_pink_2men, idle_ojo_2men, idle_haikei_2, idle_switch_light, idle_key,
                 idle_takarabako, op_yellow_3men, idle_yellow_3men, idle_haikei_3, idle_ojo_3men, op_green_4men,
                 idle_green_4men, idle_ojo_4men, idle_hankachi, idle_eda, idle_haikei_4, idle_glass,
                 idle_back_after, hitArea_switch_light, hitArea_key, hitArea_takarabako, hitArea_bag,
                 hitArea_eda, hitArea_glass});
        bindTaps({{hitArea_switch_light, EVENT_SWITCH_LIGHT_TAP},
                  {hitArea_takarabako, EVENT_TAKARABAKO_TAP},
                  {hitArea_key, EVENT_KEY_TAP},
                  {hitArea_bag, EVENT_BAG_TAP},
                  {hitArea_eda, EVENT_EDA_TAP},
                  {hitArea_glass, EVENT_GLASS_TAP}});
        // The view and the cover go to a section together.
        setUpAreas({.list = {{.x = 0}, {.x = -1500}, {.x = -3000}, {.x = -4500}}, .cover = fade});
        onLabel(clearAnim_1men, "BGM_END", [this] { fadeOutMusic(); });
        onLabel(clearAnim_1men, "BGM_START", [this] { playMusic("BGM_MEMORY"); });
        setBGMFlag = true;
        allowIdleAds(false);
    }

    void setOp() override { playOpening(openingAnim); }

    void setDefault() override {
        openingAnim->hide();
        // Blue offers nothing to find, so the item that finishes it has to be in hand from the
        // start.
        giveSilently(ITEM_PRIN);
        liven({idle_blue_1men, idle_ojo_1men});
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_SWITCH_LIGHT_TAP:
                // The flag makes the switch work once; the key and the box stay out of play until
                // it is set.
                if (area() != AREA_PINK || isLightOn) return;
                isLightOn = true;
                hitArea_switch_light->hide();
                hitArea_key->show();
                gotoFrame(idle_haikei_2, ROOM_LIT);
                gotoFrame(idle_switch_light, 2);
                showAll({idle_takarabako, idle_key});
                return playSE("SE_SWITCH");
            case EVENT_KEY_TAP:
                // The key's visibility stands for "not taken yet": hiding it below is what stops a
                // second one being given.
                if (area() != AREA_PINK || !isLightOn || !idle_key->visible()) return;
                hideAll({hitArea_key, idle_key});
                return getItem(ITEM_KEY);
            case EVENT_TAKARABAKO_TAP:
                // Only the open frame holds the money. A locked box (1) and an emptied one (3)
                // both end here, so it is handed out once.
                if (area() != AREA_PINK || !isLightOn || !idle_takarabako->visible() ||
                    idle_takarabako->currentFrame() != BOX_OPEN)
                    return;
                hitArea_takarabako->hide();
                gotoFrame(idle_takarabako, BOX_EMPTY);
                return getItem(ITEM_MONEY);
            case EVENT_BAG_TAP: return tapBag();
            case EVENT_EDA_TAP:
                if (area() != AREA_GREEN || !idle_eda->visible()) return;
                hideAll({hitArea_eda, idle_eda});
                return getItem(ITEM_EDA);
            case EVENT_GLASS_TAP:
                // Only for the fun of it.
                if (area() != AREA_GREEN || !idle_glass->visible() || idle_glass->currentFrame() != 1) return;
                playFromSecondFrame(idle_glass);
                return playSE("SE_WALK_SHIBA");
        }
    }

    /// Open, then take the plaster out and shut it again.
    void tapBag() {
        // Without the flag, the bag shut again after the taking would look untouched, and two more
        // taps would yield a second plaster.
        if (area() != AREA_YELLOW || !idle_ojo_3men->visible() || isGetBansoko) return;
        if (idle_ojo_3men->currentFrame() == BAG_SHUT) {
            playSE("SE_OPEN_CLOTH");
            gotoFrame(idle_ojo_3men, BAG_OPEN);
            return;
        }
        hitArea_bag->hide();
        gotoFrame(idle_ojo_3men, BAG_SHUT);
        isGetBansoko = true;
        getItem(ITEM_BANSOKO);
    }

    // Each case tests everything before it changes anything, so false means that nothing has
    // happened and true that the drop was acted on.
    bool onDrop(const Drop& drop) override {
        switch (drop.item) {
            case ITEM_PRIN:
                if (!drop.on(swipeHitArea_ojo_1men) || area() != AREA_BLUE) return false;
                playSE("SE_CHAR_TAP");
                hideAll({idle_blue_1men, idle_ojo_1men, idle_danboru1, idle_danboru2, idle_danboru3});
                playMemory(clearAnim_1men, [this] { leaveBlue(); });
                return true;
            case ITEM_KEY:
                if (!drop.on(swipeHitArea_takarabako) || area() != AREA_PINK || !isLightOn ||
                    !idle_takarabako->visible() || idle_takarabako->currentFrame() != BOX_LOCKED)
                    return false;
                playSE("SE_PLA_OPEN");
                gotoFrame(idle_takarabako, BOX_OPEN);
                hitArea_takarabako->show();
                return true;
            case ITEM_MONEY:
                if (!drop.on(swipeHitArea_ojo_2men) || area() != AREA_PINK) return false;
                playSE("SE_JARA");
                idle_pink_2men->stop();
                hideAll({idle_pink_2men, idle_ojo_2men});
                playMemory(clearAnim_2men, [this] { leavePink(); });
                return true;
            case ITEM_BANSOKO:
                // The lady is shown only when the yellow entrance ends, so an earlier drop is
                // refused.
                if (!drop.on(swipeHitArea_ojo_3men) || area() != AREA_YELLOW || !idle_ojo_3men->visible())
                    return false;
                playSE("SE_CHAR_TAP");
                hideAll({idle_yellow_3men, idle_ojo_3men});
                playMemory(clearAnim_3men, [this] { leaveYellow(); });
                return true;
            case ITEM_EDA:
                if (!drop.on(swipeHitArea_hankachi) || area() != AREA_GREEN) return false;
                hideAll({idle_green_4men, idle_ojo_4men, idle_glass, idle_hankachi});
                // No section follows this memory, so it bypasses playMemory and its fade; half a
                // second after the last frame the epilogue begins.
                playClear(clearAnim_4men, lastFrame(), after(seconds(0.5), [this] { closeWithToday(); }));
                return true;
        }
        return false;
    }

    /// The memory plays in the step between sections; on its last frame, once, the fade carries the view on.
    void playMemory(const ClipRef& memory, Script onCovered) {
        playAnimationAll(memory);
        enterStep(STEP_CLEAR_SECTION);
        // The step has just left STEP_GAME, so the watch must be told to run in any step. The
        // script is captured by value because it is called long after this method has returned.
        watch(memory, lastFrame(), [this, onCovered] {
            fadeThrough({.onCovered = onCovered, .onUncovered = [this] { playEntrances(); }});
        }, {.inAnyStep = true});
    }

    void leaveBlue() {
        resetSymbol(clearAnim_1men);
        hideAll({idle_ojo_1men, idle_blue_1men, idle_danboru1, idle_danboru2, idle_danboru3, idle_haikei_1});
        showAll({op_pink_2men, idle_switch_light, idle_haikei_2});
        gotoFrame(idle_haikei_2, ROOM_DARK);
        moveToArea(AREA_PINK);
        // The watch is set while the entrance still stands waiting; playEntrances starts it after
        // the fade.
        awaitEntrance(op_pink_2men, [this] {
            liven({idle_pink_2men, idle_ojo_2men});
            hitArea_switch_light->show();
        });
    }

    void leavePink() {
        resetSymbol(clearAnim_2men);
        hideAll({idle_pink_2men, idle_ojo_2men, idle_takarabako, idle_switch_light, idle_key, idle_haikei_2});
        showAll({op_yellow_3men, idle_yellow_3men, idle_haikei_3});
        // This figure already moves during the entrance, while the lady waits for its end. In pink
        // and green the idle figures all wait.
        liven({idle_yellow_3men});
        moveToArea(AREA_YELLOW);
        awaitEntrance(op_yellow_3men, [this] {
            liven({idle_ojo_3men});
            // Comes after liven, which sets the clip playing: tapBag compares the current frame
            // with BAG_SHUT to tell a first tap from a second.
            gotoFrame(idle_ojo_3men, BAG_SHUT);
            hitArea_bag->show();
        });
    }

    void leaveYellow() {
        resetSymbol(clearAnim_3men);
        hideAll({idle_yellow_3men, idle_ojo_3men, idle_haikei_3});
        playAnimationAll(op_green_4men);  // under the fade
        showAll({idle_eda, idle_haikei_4});
        moveToArea(AREA_GREEN);
        awaitEntrance(op_green_4men, [this] {
            liven({idle_ojo_4men, idle_green_4men, idle_hankachi});
            idle_glass->show();
            // The tap on the glass is accepted only on frame 1, so it has to start there.
            gotoFrame(idle_glass, 1);
            showAll({hitArea_eda, hitArea_glass});
        });
    }

    /// The section comes into play when its entrance ends.
    void awaitEntrance(const ClipRef& entrance, Script intoPlay) {
        watch(entrance, lastFrame(), [this, entrance, intoPlay] {
            entrance->stop();
            // Hiding matters beyond the picture: playEntrances picks visible clips, and would play
            // a finished entrance again after the next fade.
            entrance->hide();
            intoPlay();
            enterStep(STEP_GAME);
        }, {.inAnyStep = true});
    }

    /// Once the fade has lifted, the entrances that wait are played; the green one is already on its way.
    void playEntrances() {
        // At most one fits at a time. After blue, pink is visible and yellow still hidden; after
        // pink, the reverse; after yellow, neither, so nothing is started here.
        for (const ClipRef& entrance : {op_pink_2men, op_yellow_3men}) {
            if (entrance->visible() && !entrance->isPlaying()) playAnimationAll(entrance);
        }
    }

    void closeWithToday() {
        playEpilogue({.onCovered = [this] {
                          idle_back_after->show();
                          // Both conditions must hold. If the clip ends one second after the fade
                          // begins to lift, the report still waits for the two-second hold; if it
                          // takes three, the report waits for the clip.
                          playAndAwait(clear_after, when([this] { return isWaitOver && isFinishedAnimation(clear_after); }),
                                       [this] { report(); });
                      },
                      .onUncovering = [this] { holdFor(seconds(2), [this] { isWaitOver = true; }); }});
    }

    /// Figures that stood still while hidden breathe again.
    static void liven(Clips figures) {
        for (const ClipRef& figure : figures) {
            figure->show();
            playAnimationAll(figure);
        }
    }

    CHILD_CLIPS(openingAnim, fade)
    // Blue
    CHILD_CLIPS(idle_haikei_1, idle_blue_1men, idle_ojo_1men, idle_danboru1, idle_danboru2, idle_danboru3,
                clearAnim_1men, swipeHitArea_ojo_1men)
    // Pink
    CHILD_CLIPS(op_pink_2men, idle_pink_2men, idle_ojo_2men, idle_haikei_2, idle_switch_light, idle_key,
                idle_takarabako, clearAnim_2men, hitArea_switch_light, hitArea_key, hitArea_takarabako,
                swipeHitArea_takarabako, swipeHitArea_ojo_2men)
    // Yellow
    CHILD_CLIPS(op_yellow_3men, idle_yellow_3men, idle_haikei_3, idle_ojo_3men, clearAnim_3men, hitArea_bag,
                swipeHitArea_ojo_3men)
    // Green
    CHILD_CLIPS(op_green_4men, idle_green_4men, idle_ojo_4men, idle_hankachi, idle_eda, idle_haikei_4, idle_glass,
                clearAnim_4men, hitArea_eda, hitArea_glass, swipeHitArea_hankachi)
    // Today
    CHILD_CLIPS(clear_after, idle_back_after)

    bool isLightOn = false;
    bool isGetBansoko = false;
    bool isWaitOver = false;
};

}  // namespace

}  // namespace game

// The class sits in an unnamed namespace, so no other source file can name it; it becomes known to
// the program through this line.
REGISTER_STAGE(STAGE_SECRET)
