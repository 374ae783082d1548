#include "corvale/utility/McUtil.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"

namespace game {

namespace {

/// The lady wants a friend, a small and lovely one. The bread draws the birds that chase off the sleeping old
/// man; his net goes to the butler; the street lamp's glass is a magnifier, and through it she finds a
/// ladybird, which the butler catches for her.
class STAGE_FRIEND : public PuzzleStage {
public:
    STAGE_FRIEND() : PuzzleStage("STAGE_FRIEND") {}

private:
    enum Key { EVENT_OJO_TAP = 1, EVENT_PAN_TAP, EVENT_AMI_TAP, EVENT_GAITO_TAP };
    enum Item { ITEM_PAN = 1, ITEM_AMI, ITEM_SCOPE };
    enum Bad { BAD_CALLED_OUT = 1, BAD_FLOWN_OFF, BAD_PEEKED_AT, BAD_NETTED };
    enum Pose { WITH = 1, WITHOUT };  ///< Of the passer-by (the bread) and the lamp (the magnifier).
    enum BluePose { EMPTY_HANDED = 1, HOLDING_NET };
    /// The old man is gone by then, and the net is free while the birds still eat.
    static constexpr int NET_FREE_AFTER = 100;

    void setUp() override {
        initAllClips(*this);
        // The passer-by breathes while she stands there.
        restartAll({idle_mob});
        gotoFrame(idle_mob, WITH);
        gotoFrame(normal_blue, EMPTY_HANDED);
        bindTaps({{hitArea_ojo, EVENT_OJO_TAP},
                  {hitArea_osana, EVENT_OJO_TAP},
                  {hitArea_pan, EVENT_PAN_TAP},
                  {hitArea_ami, EVENT_AMI_TAP},
                  {hitArea_gaito, EVENT_GAITO_TAP}});
    }

    /// The opening brings the lady, the butler and the bird along, and has the friend speak.
    void setOp() override {
        hideAll({normal_blue, normal_ojo, normal_bird, normal_osana});
        playOpening(openingAnim);
    }

    void setDefault() override {
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue, normal_bird, normal_osana});
        beginPlay();
    }

    void onTap(int key) override {
        switch (key) {
            case EVENT_OJO_TAP: hideAll({hitArea_ojo, hitArea_osana}); return gotoBad(BAD_CALLED_OUT);
            case EVENT_PAN_TAP:
                hitArea_pan->hide();
                gotoFrame(idle_mob, WITHOUT);
                return getItem(ITEM_PAN);
            case EVENT_GAITO_TAP:
                hitArea_gaito->hide();
                gotoFrame(idle_gaito, WITHOUT);
                return getItem(ITEM_SCOPE);
            case EVENT_AMI_TAP:
                // Refused, the area stays live, while the old man sleeps by it or runs off.
                if (normal_oji->visible() || !isNetLeft()) return;
                hideAll({hitArea_ami, idle_ami});
                return getItem(ITEM_AMI);
        }
    }

    bool isNetLeft() const {
        return !isPanSwipedAnimPlaying || anim_oji_pan->currentFrame() > NET_FREE_AFTER;
    }

    bool onDrop(const Drop& drop) override {
        switch (drop.item) {
            case ITEM_PAN:
                if (!drop.on(swipeHitArea_oji) || !normal_oji->visible()) return false;
                scatterBread();
                return true;
            case ITEM_AMI:
                if (drop.on(swipeHitArea_ojo)) {
                    gotoBad(BAD_NETTED);
                    return true;
                }
                if (!drop.on(swipeHitArea_blue) || !normal_blue->visible()) return false;
                gotoFrame(normal_blue, HOLDING_NET);
                isSetAmi = true;
                playSE("SE_CHA");
                return true;
            case ITEM_SCOPE:
                if (drop.on(swipeHitArea_ojo)) {
                    if (isSetAmi) gotoClear();
                    else gotoBad(BAD_FLOWN_OFF);
                    return true;
                }
                if (!drop.on(swipeHitArea_osana)) return false;
                gotoBad(BAD_PEEKED_AT);
                return true;
        }
        return false;
    }

    /// It runs beside the puzzle, under no lock, and hides itself at its end.
    void scatterBread() {
        hideAll({normal_oji, normal_bird});
        playAnimationAllFromFirstFrame(anim_oji_pan);
        isPanSwipedAnimPlaying = true;
        playSE("SE_SASA");
        watch(anim_oji_pan, when([this] { return anim_oji_pan->isOnLastFrame(); }), [this] {
            corvale::McUtil::stopAllClipsWithChildren(anim_oji_pan);
            anim_oji_pan->hide();
            isPanSwipedAnimPlaying = false;
        });
    }

    void gotoBad(Bad number) {
        hideAll({normal_blue, normal_ojo, normal_osana});
        const ClipRef clip = number == BAD_CALLED_OUT  ? (isSetAmi ? bad1Anim_ami : bad1Anim)
                             : number == BAD_FLOWN_OFF ? bad2Anim
                             : number == BAD_PEEKED_AT ? (isSetAmi ? bad3Anim_ami : bad3Anim)
                                                       : bad4Anim;
        playSE(number == BAD_CALLED_OUT ? "SE_SASA" : number == BAD_FLOWN_OFF ? "SE_CHAR_TAP" : "SE_CHA");
        playBad(number, clip, labelOrLastFrame(), reportAfter(seconds(0.5)));
    }

    /// The epilogue starts under the cover, sounds its cues only until the cover lifts, and is cut off by the
    /// report, which leaves no sound behind it.
    void gotoClear() {
        hideAll({normal_blue, normal_ojo, normal_osana});
        playSE("SE_CHA");
        playClear(clearAnim, lastFrame(), [this] {
            playClearEpilogue({.onCovered =
                                   [this] {
                                       stopAllSE();
                                       back_after->show();
                                       playAndAwait(clear_after, never(), {});
                                   },
                               .onUncovering = after(seconds(4.5), [this] { reportInSilence(); })});
        });
    }

    bool isPanSwipedAnimPlaying = false;  ///< The birds are at the bread.
    bool isSetAmi = false;                ///< The butler holds the net.

    CHILD_CLIPS(openingAnim, bad1Anim, bad1Anim_ami, bad2Anim, bad3Anim, bad3Anim_ami, bad4Anim, clearAnim,
                clear_after, back_after, anim_oji_pan, normal_ojo, normal_bird, normal_blue, normal_oji, normal_osana,
                idle_mob, idle_gaito, idle_ami, hitArea_ojo, hitArea_osana, hitArea_pan, hitArea_ami, hitArea_gaito,
                swipeHitArea_ojo, swipeHitArea_blue, swipeHitArea_osana, swipeHitArea_oji)
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_FRIEND)
