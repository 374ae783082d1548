#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "corvale/utility/TypeWriter.h"
#include "corvale/utility/Utf8.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/StageRegistry.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

/// Fills each line of the box with whole phrases: a line breaks only at a space, which the break takes the place
/// of, so the text keeps its length. Laid out from the whole text before it types, each letter comes up where it
/// stays, and no word is split at the window's edge.
std::string brokenAtSpaces(std::string_view line, const rt::TextField& field) {
    using corvale::Utf8;
    const auto fits = [&](const std::u32string& part) {
        return field.widthOf(Utf8::encode(part)) <= field.block().box->width;
    };
    std::u32string text = Utf8::decode(line);
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::u32string::npos;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const bool ends = at == text.size() || text[at] == U' ' || text[at] == U'\u3000';
        if (!ends) continue;
        if (!fits(text.substr(lineStart, at - lineStart)) && lastSpace != std::u32string::npos) {
            text[lastSpace] = U'\n';
            lineStart = lastSpace + 1;
        }
        lastSpace = at < text.size() ? at : lastSpace;
    }
    return Utf8::encode(text);
}

/// The young lady plays the demon lord, and the butlers are her hero party, steered through command windows
/// while the battle's messages type themselves out. The potion from the item command changes nothing in the
/// party, but it turns the goblins on the meadow back into fluffy monsters; the staff that the rascals then
/// hand over lets the hero summon something she cannot resist.
class STAGE_RPG : public PuzzleStage {
public:
    STAGE_RPG() : PuzzleStage("STAGE_RPG") {
        for (auto& [name, field] : std::array<std::pair<const char*, ClipRef*>, 10>{{
                 {"hitArea_action_atack", &hitArea_action_atack},
                 {"hitArea_action_escape", &hitArea_action_escape},
                 {"hitArea_action_item", &hitArea_action_item},
                 {"idle_cmd_action_icon", &idle_cmd_action_icon},
                 {"idle_action_window", &idle_action_window},
                 {"hitArea_item_use", &hitArea_item_use},
                 {"hitArea_item_back", &hitArea_item_back},
                 {"idle_cmd_item_icon", &idle_cmd_item_icon},
                 {"hitArea_maho_use", &hitArea_maho_use},
                 {"idle_cmd_maho_icon", &idle_cmd_maho_icon},
             }})
            declareField(name, *field);
        declareField("typeText", typeText);
    }

private:
    enum Key {
        EVENT_TSUE_TAP = 1,
        EVENT_KUSURI_TAP = 2,
        EVENT_SORD_TAP = 3,
        EVENT_CMD_ACTION_ATACK_TAP = 10,
        EVENT_CMD_ACTION_ESCAPE_TAP = 11,
        EVENT_CMD_ACTION_ITEM_TAP = 12,
        EVENT_CMD_ITEM_USE_TAP = 13,
        EVENT_CMD_ITEM_BACK_TAP = 14,
        EVENT_CMD_MAHO_USE_TAP = 15,
    };
    enum Item { ITEM_KUSURI = 1, ITEM_TSUE = 2 };
    /// The hall with the party, and the meadow with the goblins.
    enum Tile { TILE_BATTLE = 1, TILE_MEADOW = 2 };
    /// What the blue butler holds; also his pose, one more.
    enum Soubi { SOUBI_NONE = 0, SOUBI_KUSURI = 1, SOUBI_TSUE = 2 };
    enum Bad { BAD_ATTACK = 1, BAD_ESCAPE, BAD_TSUE_TO_OJO, BAD_KUSURI_TO_OJO };
    static constexpr int END_CLEAR = 100;
    enum ActionWindowFrame { WITH_ITEM = 1, WITHOUT_ITEM = 2 };
    enum KidFrame { KID_WITH_TSUE = 1, KID_WITHOUT_TSUE = 2 };

    /// The cursors' offsets in x, one a frame: they nod towards their command and back.
    static constexpr std::array<double, 11> ICON_MOVE_ARR{0, -2, -4, -5, -5, -5, -5, -5, -4, -2, 0};
    static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
    static constexpr std::string_view ATTACK_TEXT = "ブルーの　こうげき！";
    static constexpr std::array<std::string_view, 2> TEXT_STACK_ITEM{"ブルーは　変身解除の くすりを　つかった！",
                                                                     "しかし なにも おこらなかった"};

    void setUp() override {
        initAllClips(*this);
        for (const ClipRef& window : windows()) {
            autoLinkChildren(*window);
            initAllClips(*window);
        }
        typeText->setPointerEnabled(false);
        cmd_action_icon_std_X = idle_cmd_action_icon->x();
        cmd_item_icon_std_X = idle_cmd_item_icon->x();
        cmd_maho_icon_std_X = idle_cmd_maho_icon->x();
        defaultCmdCommentY = idle_cmd_comment->y();
        gotoFrame(normal_blue, 1 + SOUBI_NONE);
        gotoFrame(removed_warugaki_2, KID_WITH_TSUE);
        hideWindows();
        bindTaps({{hitArea_tsue, EVENT_TSUE_TAP},
                  {hitArea_kusuri, EVENT_KUSURI_TAP},
                  {hitArea_sord, EVENT_SORD_TAP},
                  {hitArea_action_atack, EVENT_CMD_ACTION_ATACK_TAP},
                  {hitArea_action_escape, EVENT_CMD_ACTION_ESCAPE_TAP},
                  {hitArea_action_item, EVENT_CMD_ACTION_ITEM_TAP},
                  {hitArea_item_use, EVENT_CMD_ITEM_USE_TAP},
                  {hitArea_item_back, EVENT_CMD_ITEM_BACK_TAP},
                  {hitArea_maho_use, EVENT_CMD_MAHO_USE_TAP}});
        hideArrows();
        typeWriter.setTarget(typeText, [this] { textAllTypedCallback(); });
        typeText->setText("");
        // The endings' clips wait for each of their messages to be typed.
        pauseAtMessages({.show = [this](const std::string& text) { mySetText(text); },
                         .close = [this] { idle_cmd_comment->hide(); }});
        // "BGM_RPG", after the cut-in or at once on a retry.
        setBGMFlag = true;
    }

    void setOp() override {
        hideParty();
        playOpening(openingAnim);
    }

    void setDefault() override {
        idle_cmd_action->show();
        openingAnim->hide();
        restartAll({normal_ojo, normal_blue, normal_yellow, normal_green, normal_pink});
        // The potion has been taken from him once: it is in the bar, and the item command is spent.
        if (checkpoint() > 0) {
            giveSilently(ITEM_KUSURI);
            hold(SOUBI_NONE);
            hitArea_action_item->hide();
            idle_action_window->gotoAndStop(WITHOUT_ITEM);
        }
        showArrow(Arrow::Right);
        beginPlay();
    }

    /// The message types on, and the cursors nod, before the frame's tap is looked at.
    void beforeTick() override {
        if (_step == STEP_GAME || _step == STEP_BAD || _step == STEP_CLEAR) typeWriter.playLoop();
        if (_step == STEP_GAME) bobCursors();
    }

    void _remove() override {
        typeWriter.dispose();
        typeText->setText("");
        textStack.clear();
        PuzzleStage::_remove();
    }

    /// A slide that ends in the hall brings back the window for what the hero holds.
    void onArrival() override {
        if (tile() == TILE_BATTLE && _step == STEP_GAME)
            (blueSoubiFlg == SOUBI_TSUE ? idle_cmd_maho : idle_cmd_action)->show();
    }

    void pushRightBtn() override {
        if (tile() == TILE_MEADOW) hideWindows();
    }

    void bobCursors() {
        for (const auto& [window, icon, x] : {std::tuple{idle_cmd_action, idle_cmd_action_icon, cmd_action_icon_std_X},
                                              std::tuple{idle_cmd_item, idle_cmd_item_icon, cmd_item_icon_std_X},
                                              std::tuple{idle_cmd_maho, idle_cmd_maho_icon, cmd_maho_icon_std_X}}) {
            if (!window->visible()) continue;
            icon->setX(x + ICON_MOVE_ARR.at(cmd_icon_move_index));
            cmd_icon_move_index = (cmd_icon_move_index + 1) % static_cast<int>(ICON_MOVE_ARR.size());
        }
    }

    void onTap(int key) override {
        if (tile() == TILE_MEADOW) return tapMeadow(key);
        switch (key) {
            case EVENT_KUSURI_TAP:
                if (blueSoubiFlg == SOUBI_KUSURI) takePotion();
                return;
            case EVENT_CMD_ACTION_ATACK_TAP:
                if (!idle_cmd_action->visible()) return;
                hitArea_action_atack->hide();
                return gotoBad(BAD_ATTACK);
            case EVENT_CMD_ACTION_ESCAPE_TAP:
                if (!idle_cmd_action->visible()) return;
                hitArea_action_escape->hide();
                return gotoBad(BAD_ESCAPE);
            case EVENT_CMD_ACTION_ITEM_TAP:
                if (!idle_cmd_action->visible()) return;
                swapWindows(idle_cmd_action, idle_cmd_item);
                return playSE("SE_CMD_SELECT");
            case EVENT_CMD_ITEM_USE_TAP:
                if (idle_cmd_item->visible()) usePotion();
                return;
            case EVENT_CMD_ITEM_BACK_TAP:
                if (!idle_cmd_item->visible()) return;
                swapWindows(idle_cmd_item, idle_cmd_action);
                return playSE("SE_CMD_BACK");
            case EVENT_CMD_MAHO_USE_TAP:
                if (!idle_cmd_maho->visible()) return;
                playSE("SE_CMD_SELECT");
                return gotoClear();
            default: return;
        }
    }

    void tapMeadow(int key) {
        if (!isRemovedGobrin) return;
        if (key == EVENT_TSUE_TAP && removed_warugaki_2->visible() && !isGetTsue) {
            hitArea_tsue->hide();
            gotoFrame(removed_warugaki_2, KID_WITHOUT_TSUE);
            getItem(ITEM_TSUE);
            isGetTsue = true;
        }
        // He brandishes his sword, and is ready to do so again once back on frame 1.
        if (key == EVENT_SORD_TAP && removed_warugaki_1->visible() && removed_warugaki_1->currentFrame() == 1) {
            playAnimationAll(removed_warugaki_1);
            playSE("SE_KYORO_LOOP_2");
        }
    }

    bool onDrop(const Drop& drop) override {
        const bool inHall = tile() == TILE_BATTLE;
        if (drop.item == ITEM_KUSURI) {
            if (inHall && drop.on(swipeHitArea_ojo)) {
                gotoBad(BAD_KUSURI_TO_OJO);
                return true;
            }
            if (!inHall && drop.on(swipeHitArea_gobrins)) {
                undoGoblins();
                return true;
            }
            if (inHall && drop.on(swipeHitArea_party) && blueSoubiFlg == SOUBI_NONE) {
                hold(SOUBI_KUSURI);
                playSE("SE_CHA");
                return true;
            }
        }
        if (drop.item == ITEM_TSUE) {
            if (inHall && drop.on(swipeHitArea_ojo)) {
                gotoBad(BAD_TSUE_TO_OJO);
                return true;
            }
            if (inHall && drop.on(swipeHitArea_party) && blueSoubiFlg == SOUBI_NONE) {
                hold(SOUBI_TSUE);
                hideAll({idle_cmd_action, idle_cmd_item});
                idle_cmd_maho->show();
                playSE("SE_CHA");
                return true;
            }
        }
        return false;
    }

    void hold(Soubi soubi) {
        blueSoubiFlg = soubi;
        gotoFrame(normal_blue, 1 + soubi);
    }

    void takePotion() {
        hold(SOUBI_NONE);
        getItem(ITEM_KUSURI);
        if (checkpoint() == 0) setCheckpoint(1);
    }

    void swapWindows(const ClipRef& from, const ClipRef& to) {
        cmd_icon_move_index = 0;
        from->hide();
        to->show();
    }

    /// Two messages, and between them the sparkle of the potion; he is left holding it. The clip waits on
    /// frame 1 for the first message, and after "NEXT_MSG" for the second.
    void usePotion() {
        hitArea_action_item->hide();
        idle_action_window->gotoAndStop(WITHOUT_ITEM);
        idle_cmd_comment->setY(idle_cmd_item->y());
        idle_cmd_item->hide();
        textStack.assign(TEXT_STACK_ITEM.begin(), TEXT_STACK_ITEM.end());
        textStackIdx = 0;
        setNextText();
        normal_blue->hide();
        anim_blue_item_use->gotoAndStop(1);
        anim_blue_item_use->show();
        isBlueItemUseAnimPlaying = true;
        hideArrow(Arrow::Right);
        actUntil(anim_blue_item_use, label("NEXT_MSG"), [this] {
            setNextText();
            anim_blue_item_use->gotoAndStop(anim_blue_item_use->currentFrame() + 1);
            actUntil(anim_blue_item_use, lastFrame(), [this] { endPotionUse(); });
        });
    }

    void endPotionUse() {
        resetSymbol(anim_blue_item_use);
        hold(SOUBI_KUSURI);
        normal_blue->show();
        isBlueItemUseAnimPlaying = false;
        idle_cmd_comment->hide();
        idle_cmd_action->show();
        showArrow(Arrow::Right);
    }

    /// The rascals are free, and the way back open, from "GOBRIN_REMOVE"; the fluffy monsters hop off after.
    void undoGoblins() {
        hideAll({normal_gobrin_1, normal_gobrin_2, normal_warugaki_1, normal_warugaki_2, normal_poyapoya});
        playAnimationAllFromFirstFrame(anim_gobrin);
        playSE("SE_SASA");
        hideArrow(Arrow::Left);
        actUntil(anim_gobrin, label("GOBRIN_REMOVE"), [this] {
            isRemovedGobrin = true;
            showAll({removed_warugaki_1, removed_warugaki_2});
            showArrow(Arrow::Left);
            watch(anim_gobrin, frameBeforeLast(), [this] { resetSymbol(anim_gobrin); });
        });
    }

    // Messages

    void mySetText(std::string_view text) {
        idle_cmd_comment->show();
        typeText->setText("");
        typeWriter.setText(brokenAtSpaces(text, *typeText), TEXT_COLOR, 1);
        playSE("SE_TYPING");
        ++textStackIdx;
    }

    void setNextText() {
        if (textStackIdx >= static_cast<int>(textStack.size())) textStackIdx = 0;
        mySetText(textStack.at(static_cast<std::size_t>(textStackIdx)));
    }

    /// What waited for the message goes on.
    void textAllTypedCallback() {
        stopSE("SE_TYPING");
        if (endNo != 0) {
            resumeAwaited();
        } else if (isBlueItemUseAnimPlaying) {
            playAnimationAll(anim_blue_item_use);
        }
    }

    // Endings

    void beginEnding(int number) {
        endNo = number;
        textStackIdx = 0;
        hideWindows();
        idle_cmd_comment->setY(defaultCmdCommentY);
        typeWriter.typeAll();
        hideParty();
    }

    void gotoBad(Bad number) {
        beginEnding(number);
        const auto next = [this](double wait) { return after(seconds(wait), [this] { reportInSilence(); }); };
        switch (number) {
            case BAD_ATTACK:
                // It waits on frame 1 for its first message.
                playBad(number, bad1Anim, lastFrame(), next(0.5));
                pauseAwaited();
                return mySetText(ATTACK_TEXT);
            case BAD_ESCAPE:
                playSE("SE_CMD_SELECT");
                return playBad(number, isGetTsue ? bad2Anim_no_tsue : bad2Anim, lastFrame(), next(0.5));
            case BAD_TSUE_TO_OJO:
                playSE("SE_CHAR_TAP");
                return playBad(number, bad3Anim, lastFrame(), next(1));
            case BAD_KUSURI_TO_OJO:
                playSE("SE_SASA");
                return playBad(number, bad4Anim, lastFrame(), next(0.5));
        }
    }

    void gotoClear() {
        beginEnding(END_CLEAR);
        playClear(clearAnim, lastFrame(), reportAfter(seconds(1)));
    }

    std::vector<ClipRef> windows() const { return {idle_cmd_action, idle_cmd_item, idle_cmd_maho, idle_cmd_comment}; }
    void hideWindows() {
        for (const ClipRef& window : windows()) window->hide();
    }
    /// The five of the first screen, whom the opening and the endings play themselves.
    void hideParty() { hideAll({normal_ojo, normal_blue, normal_yellow, normal_green, normal_pink}); }

    int blueSoubiFlg = SOUBI_NONE;
    bool isGetTsue = false;
    bool isRemovedGobrin = false;
    bool isBlueItemUseAnimPlaying = false;
    corvale::TypeWriter typeWriter{true};
    std::vector<std::string> textStack;
    int textStackIdx = 0;
    int endNo = 0;  ///< 1 to 4 for a bad ending, END_CLEAR for the clear.
    double defaultCmdCommentY = 0;
    double cmd_action_icon_std_X = 0, cmd_item_icon_std_X = 0, cmd_maho_icon_std_X = 0;
    int cmd_icon_move_index = 0;

    CHILD_CLIPS(openingAnim, bad1Anim, bad2Anim, bad2Anim_no_tsue, bad3Anim, bad4Anim, clearAnim, normal_ojo,
                normal_blue, normal_yellow, normal_pink, normal_green, anim_blue_item_use, normal_gobrin_1,
                normal_gobrin_2, normal_poyapoya, normal_warugaki_1, normal_warugaki_2, anim_gobrin,
                removed_warugaki_1, removed_warugaki_2, hitArea_kusuri, hitArea_tsue, hitArea_sord, swipeHitArea_ojo,
                swipeHitArea_party, swipeHitArea_gobrins, idle_cmd_action, idle_cmd_item, idle_cmd_maho,
                idle_cmd_comment)

    // Linked from the windows' children.
    ClipRef hitArea_action_atack, hitArea_action_escape, hitArea_action_item, idle_cmd_action_icon;
    ClipRef idle_action_window, hitArea_item_use, hitArea_item_back, idle_cmd_item_icon;
    ClipRef hitArea_maho_use, idle_cmd_maho_icon;
    rt::Ref<rt::TextField> typeText;
};

}  // namespace

}  // namespace game

REGISTER_STAGE(STAGE_RPG)
