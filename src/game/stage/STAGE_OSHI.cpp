#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// Blue's room is full of the idol he follows, and the young lady is at the door. The box jammed in the
/// cupboard holds the projector's remote; with the projector off, the light switch leaves nothing to see.
class STAGE_OSHI : public PuzzleStage {
public:
    STAGE_OSHI() : PuzzleStage("STAGE_OSHI") {}

private:
    enum Key {
        EVENT_PANEL_TAP = 1,
        EVENT_FIGURE_TAP,
        EVENT_SWITCH_TAP,
        EVENT_HASAMI_TAP,
        EVENT_TODANA_TAP,
        EVENT_RIMOCON_TAP
    };
    enum Item { ITEM_HASAMI = 1, ITEM_RIMOCON };
    enum BoxFrame { BOX_WITH_RIMOCON = 2, BOX_EMPTY };
    static constexpr int TODANA_OPEN = 2, PROJECTOR_OFF = 2, LIGHT_OFF = 2;
    /// The opening stands still on its first frame for so many ticks.
    static constexpr int OPENING_WAIT = 12;

    void setUp() override {
        initAnimations({openingAnim, bad1Anim, bad1Anim_temae, bad1Anim_temae_box, bad2Anim, bad3Anim,
                        bad3Anim_temae, bad4Anim, clearAnim, anim_todana, anim_box_cut, anim_projector});
        // The scenery and the drop zones keep their own state; the drop zones lie under the tap areas.
        disableTaps({normal_blue, normal_todana, normal_box, normal_projector, switch_light, panel, figure, door,
                     desk, hasami});
        hideAll({normal_blue, hitArea_rimocon, normal_box, swipeHitArea_box});
        bindTaps({{hitArea_panel, EVENT_PANEL_TAP},
                  {hitArea_figure, EVENT_FIGURE_TAP},
                  {hitArea_switch, EVENT_SWITCH_TAP},
                  {hitArea_hasami, EVENT_HASAMI_TAP},
                  {hitArea_todana, EVENT_TODANA_TAP},
                  {hitArea_rimocon, EVENT_RIMOCON_TAP}});
        // Blue's half of the first bad ending plays in front of the door, and sounds with it.
        soundAlongside({bad1Anim_temae, bad1Anim_temae_box});
        onLabel(bad3Anim_temae, "STOP_BGM", [this] { playSE("SE_LIGHT"); });
    }

    void setOp() override { playOpening(openingAnim, OPENING_WAIT); }

    void setDefault() override {
        openingAnim->hide();
        normal_blue->show();
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_PANEL_TAP: hitArea_panel->hide(); return gotoBad1();
            case EVENT_FIGURE_TAP: hitArea_figure->hide(); return gotoBad2();
            case EVENT_SWITCH_TAP:
                hitArea_switch->hide();
                return isProjectorOff ? gotoClear() : gotoBad3();
            case EVENT_HASAMI_TAP:
                hideAll({hitArea_hasami, hasami});
                return getItem(ITEM_HASAMI);
            case EVENT_TODANA_TAP:
                hitArea_todana->hide();
                playSE("SE_PAKA");
                return runAction(anim_todana, {normal_todana}, [this] {
                    gotoFrame(normal_todana, TODANA_OPEN);
                    showAll({normal_box, swipeHitArea_box});
                    isBoxFalled = true;
                });
            case EVENT_RIMOCON_TAP:
                // The tap area stays where the remote was, and does nothing more.
                if (normal_box->currentFrame() != BOX_WITH_RIMOCON) return;
                gotoFrame(normal_box, BOX_EMPTY);
                return getItem(ITEM_RIMOCON);
        }
    }

    bool onDrop(const Drop& drop) override {
        if (drop.item == ITEM_HASAMI) {
            // The cord is tried first; once it is cut, the box under it is not tried at all.
            if (drop.on(swipeHitArea_projector_code)) {
                if (!swipeHitArea_projector_code->visible()) return false;
                swipeHitArea_projector_code->hide();
                gotoBad4();
                return true;
            }
            if (!drop.on(swipeHitArea_box) || !swipeHitArea_box->visible()) return false;
            swipeHitArea_box->hide();
            playSE("SE_SASA");
            runAction(anim_box_cut, {normal_box}, [this] {
                hitArea_rimocon->show();
                gotoFrame(normal_box, BOX_WITH_RIMOCON);
            });
            return true;
        }
        if (drop.item != ITEM_RIMOCON || !drop.on(swipeHitArea_rimocon) || !swipeHitArea_rimocon->visible())
            return false;
        swipeHitArea_rimocon->hide();
        playSE("SE_SASA");
        runAction(anim_projector, {normal_projector}, [this] {
            gotoFrame(normal_projector, PROJECTOR_OFF);
            isProjectorOff = true;
        });
        return true;
    }

    /// The panel: he carries it out, and meets her at the door.
    void gotoBad1() {
        hideAll({normal_blue, panel, door});
        playAnimationAll(isBoxFalled ? bad1Anim_temae_box : bad1Anim_temae);
        playSE("SE_SASA");
        playBad(1, bad1Anim, label("GOTO_RESULT"), [this] { report(); });
    }

    /// The figure: he keeps it out of her reach.
    void gotoBad2() {
        hideAll({normal_blue, panel, figure, desk, door});
        playSE("SE_WALK");
        playBad(2, bad2Anim, frameBeforeLast(), reportAfter(seconds(1)));
    }

    /// The light goes off around the running projector.
    void gotoBad3() {
        turnOutTheLight();
        hideAll({normal_projector});
        playAnimationAll(bad3Anim);
        playBad(3, bad3Anim_temae, frameBeforeLast(), reportAfter(seconds(1.5)));
    }

    /// The scissors on the cord.
    void gotoBad4() {
        hideAll({normal_blue, figure, normal_projector, desk, door});
        playSE("SE_WALK");
        playBad(4, bad4Anim, frameBeforeLast(), reportAfter(seconds(1)));
    }

    void gotoClear() {
        turnOutTheLight();
        playClear(clearAnim, frameBeforeLast(), reportAfter(seconds(1.5)));
    }

    void turnOutTheLight() {
        gotoFrame(figure, LIGHT_OFF);
        gotoFrame(panel, LIGHT_OFF);
        hideAll({normal_blue, switch_light, door});
        playSE("SE_SWITCH");
    }

    bool isBoxFalled = false;
    bool isProjectorOff = false;

    CHILD_CLIPS(openingAnim, bad1Anim, bad1Anim_temae, bad1Anim_temae_box, bad2Anim, bad3Anim, bad3Anim_temae,
                bad4Anim, clearAnim, anim_todana, anim_box_cut, anim_projector, normal_blue, normal_todana,
                normal_box, normal_projector, switch_light, panel, figure, door, desk, hasami, hitArea_panel,
                hitArea_figure, hitArea_switch, hitArea_hasami, hitArea_todana, hitArea_rimocon,
                swipeHitArea_projector_code, swipeHitArea_box, swipeHitArea_rimocon)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_OSHI)
