/*
 * Plays a two-part opening and then waits for one of three outcomes. A tap on the door, or on the
 * cat or `hitArea_ojo`, leads to a bad ending, and the grass dropped on either figure clears the
 * stage. The grass has to be tapped first, which hands it out as an item. `onTap` and `onDrop`
 * choose the outcome; `gotoBad` and `gotoClear` hide the everyday clips and start the ending's
 * animation.
 */
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Late for school: a cat sits in the way of the car. Foxtail grass lures it off.
class STAGE_CHIKOKU : public PuzzleStage {
public:
    STAGE_CHIKOKU() : PuzzleStage("STAGE_CHIKOKU") {}

private:
    // Starts at 1 because a `hiteventKey` of 0 means that no tap is waiting.
    enum Key { EVENT_DOOR = 1, EVENT_CAT_TAP, EVENT_NEKOJARASHI_TAP };
    enum Item { ITEM_NEKOJARASHI = 1 };

    void setUp() override {
        initAllClips(*this);
        // `initAllClips` shows clips named "idle", so this must come after it.
        idle_op_back->hide();
        bindTaps({{hitArea_door, EVENT_DOOR},
                  {hitArea_cat, EVENT_CAT_TAP},
                  {hitArea_ojo, EVENT_CAT_TAP},
                  {hitArea_nekojarashi, EVENT_NEKOJARASHI_TAP}});
    }

    void setOp() override {
        hideAll({normal_blue, normal_ojo, idle_car});
        idle_op_back->show();
        playSE("SE_CAR_MOVE");
        playOpening(openingAnim_1, 0, [this] {
            resetSymbol(openingAnim_1);
            idle_op_back->hide();
            playOpening(openingAnim_2);
        });
    }

    void setDefault() override {
        hideAll({openingAnim_1, openingAnim_2});
        // Brings back what `setOp` hid, together with the car below.
        restartAll({normal_blue, normal_ojo});
        idle_car->show();
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_NEKOJARASHI_TAP:
                // With its hit area gone, the grass cannot be picked a second time.
                hitArea_nekojarashi->hide();
                idle_nekojarashi->gotoAndStop(2);
                return getItem(ITEM_NEKOJARASHI);
            case EVENT_DOOR: hitArea_door->hide(); return gotoBad(1);
            case EVENT_CAT_TAP: hideAll({hitArea_cat, hitArea_ojo}); return gotoBad(2);
        }
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item != ITEM_NEKOJARASHI || !(drop.on(swipeHitArea_blue) || drop.on(swipeHitArea_ojo)))
            return false;
        gotoClear();
        return true;
    }

    // Any number but 1 plays the second bad ending. Each ending hides only the prop it replaces:
    // the car for the first, the cat for the second.
    void gotoBad(int number) {
        hideAll({normal_ojo, normal_blue});
        if (number == 1) {
            idle_car->hide();
            playSE("SE_CAR_OPEN");
            playBad(1, bad1Anim, labelOrLastFrame(), reportAfter(seconds(1.5)));
        } else {
            normal_cat->hide();
            playSE("SE_CHAR_TAP");
            playBad(2, bad2Anim, labelOrLastFrame(), reportAfter(seconds(1)));
        }
    }

    void gotoClear() {
        // The car stays visible behind the clear animation.
        hideAll({normal_blue, normal_ojo, normal_cat});
        playSE("SE_CHAR_TAP");
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1.5)));
    }

    CHILD_CLIPS(openingAnim_1, openingAnim_2, idle_op_back, normal_ojo, normal_blue, normal_cat, idle_car,
                idle_nekojarashi, bad1Anim, bad2Anim, clearAnim, hitArea_door, hitArea_cat, hitArea_ojo,
                hitArea_nekojarashi, swipeHitArea_blue, swipeHitArea_ojo)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_CHIKOKU)
