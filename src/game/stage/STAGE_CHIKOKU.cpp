#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Late for school: a cat sits in the way of the car. Foxtail grass lures it off.
class STAGE_CHIKOKU : public PuzzleStage {
public:
    STAGE_CHIKOKU() : PuzzleStage("STAGE_CHIKOKU") {}

private:
    enum Key { EVENT_DOOR = 1, EVENT_CAT_TAP, EVENT_NEKOJARASHI_TAP };
    enum Item { ITEM_NEKOJARASHI = 1 };

    void setUp() override {
        initAllClips(*this);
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
        restartAll({normal_blue, normal_ojo});
        idle_car->show();
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_NEKOJARASHI_TAP:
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
        hideAll({normal_blue, normal_ojo, normal_cat});
        playSE("SE_CHAR_TAP");
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1.5)));
    }

    ClipRef openingAnim_1 = child("openingAnim_1");
    ClipRef openingAnim_2 = child("openingAnim_2");
    ClipRef idle_op_back = child("idle_op_back");
    ClipRef normal_ojo = child("normal_ojo");
    ClipRef normal_blue = child("normal_blue");
    ClipRef normal_cat = child("normal_cat");
    ClipRef idle_car = child("idle_car");
    ClipRef idle_nekojarashi = child("idle_nekojarashi");
    ClipRef bad1Anim = child("bad1Anim");
    ClipRef bad2Anim = child("bad2Anim");
    ClipRef clearAnim = child("clearAnim");
    ClipRef hitArea_door = child("hitArea_door");
    ClipRef hitArea_cat = child("hitArea_cat");
    ClipRef hitArea_ojo = child("hitArea_ojo");
    ClipRef hitArea_nekojarashi = child("hitArea_nekojarashi");
    ClipRef swipeHitArea_blue = child("swipeHitArea_blue");
    ClipRef swipeHitArea_ojo = child("swipeHitArea_ojo");
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_CHIKOKU)
