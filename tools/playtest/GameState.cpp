/*
 * Reads the scene, the stage and the popups of the running game, to tell whether it waits for the
 * player and to find objects by path. activity() asks the curtain, the popups, the scene and the
 * stage in that order and names the first that still has to finish. find() starts from the running
 * stage or, after an @, from the topmost shown instance of a class, and follows the remaining
 * names from there.
 */
#include "playtest/GameState.h"

#include <map>

#include "corvale/pop/BaseVideoLoading.h"
#include "game/Main.h"
#include "game/mc/ItemMC.h"
#include "game/mc/Trophy.h"
#include "game/mc/result/StageResultBase.h"
#include "game/mc/select/PageBaseMC.h"
#include "game/play/GamePopups.h"
#include "game/play/ItemBar.h"
#include "game/pop/BasePop.h"
#include "game/scene/GameScene.h"
#include "game/stage/STAGE_BASE.h"
#include "game/system/Ad/BaseInterAdMC.h"
#include "game/system/Scene/BaseLoading.h"
#include "game/system/Scene/SceneController.h"
#include "game/system/Screens/DataIkouPop.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"

namespace playtest {
namespace {

using game::STAGE_BASE;

constexpr int kFirstMiniGameStep = 10000;

// A name that leads nowhere counts as not shown, so a part that only some stages have can be asked
// for.
bool shows(rt::DisplayObject& owner, std::string_view names) {
    const rt::DisplayObject* object = screen::follow(owner, names);
    return object && screen::isShown(*object);
}

bool hasPoppedIn(rt::DisplayObject& owner, std::string_view names) {
    // shows() has to come first, since it proves that follow() finds an object to dereference. The
    // object must be a clip, or the cast throws.
    return shows(owner, names) && !dynamic_cast<rt::Clip&>(*screen::follow(owner, names)).isPlaying();
}

/// The game's popups open and close on their timelines; the legal ones fade.
bool isMovingPopup(rt::Clip& clip) {
    if (dynamic_cast<game::BasePop*>(&clip)) return clip.isPlaying();
    const bool legal = clip.isInstanceOf("TermsConsentPop") || clip.isInstanceOf("LegalPop");
    // At rest once its `pop` child is fully opaque.
    return legal && clip.child("pop")->alpha() < 1;
}

std::optional<std::string> popupActivity() {
    std::optional<std::string> activity;
    screen::forEachShown([&](rt::DisplayObject& object) {
        auto* clip = dynamic_cast<rt::Clip*>(&object);
        // Each moving popup overwrites the one before, so the last one visited is named.
        if (clip && isMovingPopup(*clip)) activity = clip->symbolName() + " to come to rest";
    });
    return activity;
}

/// The epilogues of the first tutorial and of the final stage end in a button. The tutorial's takes no tap
/// before its last frame.
bool offersWayOut(STAGE_BASE& stage) {
    if (shows(stage, "startHitArea")) return stage.child("title.mc.startBtnNormal")->isOnLastFrame();
    return shows(stage, "button_goto_stage");
}

// An empty result means that the stage waits for the player; otherwise the text completes a
// sentence about what is being waited for.
std::optional<std::string> stepActivity(STAGE_BASE& stage) {
    switch (stage._step) {
        case STAGE_BASE::STEP_GAME:
            if (stage.isBusy()) return "the stage's action to end";
            return std::nullopt;
        case STAGE_BASE::STEP_STOP: return std::nullopt;  // Under a popup.
        case STAGE_BASE::STEP_OP: return "the opening to end";
        case STAGE_BASE::STEP_END: {
            rt::Clip* result = screen::topmost("ResultPop");
            // Without a result screen there is nothing to wait for. With one, its retry button has
            // to be shown and to have stopped moving.
            if (!result || hasPoppedIn(*result, "_dialogMC._retryBtn")) return std::nullopt;
            return "the result screen's buttons";
        }
        case STAGE_BASE::STEP_CLEAR_RESULT:
            // An epilogue without a button to leave by is waited for like the endings below.
            if (offersWayOut(stage)) return std::nullopt;
            [[fallthrough]];
        case STAGE_BASE::STEP_CLEAR:
        case STAGE_BASE::STEP_BAD:
        case STAGE_BASE::STEP_BAD_RESULT: return "the ending to end";
        default:
            // From 10000 on a step waits for the player unless the stage is busy. A busy stage on
            // step 10003 gives "the stage to leave step 10003".
            if (stage._step >= kFirstMiniGameStep && !stage.isBusy()) return std::nullopt;
            return "the stage to leave step " + std::to_string(stage._step);
    }
}

template <class T>
bool isA(const rt::Clip& clip) {
    return dynamic_cast<const T*>(&clip) != nullptr;
}

/// Most classes go by the name of their symbol; these have none of their own.
rt::Clip* topmostOfClass(const std::string& className) {
    static const std::map<std::string, bool (*)(const rt::Clip&)> kWithoutSymbol{
        {"BaseInterAdMC", isA<game::BaseInterAdMC>},
        {"BaseLoading", isA<game::BaseLoading>},
        {"BasePop", isA<game::BasePop>},
        {"BaseVideoLoading", isA<corvale::BaseVideoLoading>},
        {"DataIkouPop", isA<game::DataIkouPop>},
        {"ItemMC", isA<game::ItemMC>},
        {"Main", isA<game::Main>},
        {"PageBaseMC", isA<game::PageBaseMC>},
        {"STAGE_BASE", isA<STAGE_BASE>},
        {"SelectWakuBaseMC", isA<game::SelectWakuBaseMC>},
        {"StageResultBase", isA<game::StageResultBase>},
        {"Trophy", isA<game::Trophy>},
    };
    // Found by C++ type and ahead of the library test, which looks for a symbol's name.
    if (kWithoutSymbol.contains(className)) return screen::topmost(kWithoutSymbol.at(className));
    // An unknown class must not pass for one that merely has no instance shown, or `hidden` would
    // hold for a misspelt name. It is a plain Failure, so until() does not wait for it either.
    if (!rt::player().library().has(className)) throw Failure("there is no class " + className);
    return screen::topmost(className);
}

}  // namespace

std::string_view GameState::scene() const {
    const auto sceneClass = main_.sceneController->getStartClass();
    return sceneClass ? game::nameOf(*sceneClass) : "";
}

const game::GameScene* GameState::gameScreen() const {
    return dynamic_cast<game::GameScene*>(main_.sceneController->getStartScene());
}

STAGE_BASE* GameState::stage() const {
    return gameScreen() ? gameScreen()->stage() : nullptr;
}

std::vector<GameState::Item> GameState::items() const {
    std::vector<Item> items;
    // The stage is tested first because gameScreen() may be null without one. Slots count from 1,
    // and those without an item are skipped.
    for (int slotNo = 1; stage() && slotNo <= game::ItemBar::itemMax; ++slotNo) {
        game::ItemMC& icon = gameScreen()->itemBar().slot(slotNo);
        if (icon.itemNo() > 0) items.push_back({icon.itemNo(), &icon});
    }
    return items;
}

bool GameState::isEnding() const {
    const STAGE_BASE* running = stage();
    // Relies on the numeric order of the steps: whatever lies between these two counts as an
    // ending.
    return running && running->_step >= STAGE_BASE::STEP_CLEAR && running->_step <= STAGE_BASE::STEP_END;
}

bool GameState::isUnderPopup() const {
    return stage() && gameScreen()->popups().holdsStage();
}

std::optional<std::string> GameState::activity() const {
    if (main_.sceneController->isChanging()) return "the curtain to open";
    // Asked before the stage, so a moving popup is the reason given even if the stage beneath it
    // is busy as well.
    if (auto popup = popupActivity()) return popup;
    if (main_.sceneController->getStartScene()->isBusy()) return std::string(scene()) + " to come to rest";
    return stage() ? stepActivity(*stage()) : std::nullopt;
}

rt::DisplayObject* GameState::find(const std::string& path) const {
    rt::DisplayObject* from = stage();
    std::string names = path;
    if (path.starts_with('@')) {
        const std::size_t dot = path.find('.');
        // "@GameScene.leftBtn" gives the class "GameScene" and the names "leftBtn". Without a dot,
        // the count is so large that substr() takes all that follows the @.
        from = topmostOfClass(path.substr(1, dot - 1));
        // A class without a shown instance gives null and not NotThere, which lets a condition
        // treat it as hidden.
        if (!from || dot == std::string::npos) return from;
        names = path.substr(dot + 1);
    }
    if (!from) throw NotThere("no stage is running, so there is no " + path);
    if (rt::DisplayObject* object = screen::follow(*from, names)) return object;
    throw NotThere("there is no " + path);
}

}  // namespace playtest
