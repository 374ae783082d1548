/*
 * Plays by drawing weighted random gestures until enough ticks have passed, while the lookout
 * checks the game after each tick. Gestures find their aim among the objects on screen, mostly
 * those that listen for clicks or are named like buttons, and check that the pointer would really
 * reach them. All choices come from one random source, so adding, dropping or reordering a draw
 * changes all play that follows. One gesture searches for a way out of the present place and fails
 * the run if there is none.
 */
#include "playtest/Monkey.h"

#include <QRegularExpression>

#include "game/Main.h"
#include "game/play/ItemBar.h"
#include "game/stage/STAGE_BASE.h"
#include "game/system/Input/MyClickManager.h"
#include "platform/web/WindowlessWebViews.h"
#include "playtest/GameState.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "runtime/PointerRouter.h"

namespace playtest {
namespace {

constexpr int kLongestWait = 40;  ///< Ticks.
/// Ticks. In a full sticker book the one way out is among some thirty buttons that open slow popups.
constexpr int kLongestSearch = 100'000;
constexpr int kLongestAnswerMs = 3000;

// Matches any part of the name, with case: "Btn" is found in "_closeBtn" but not in "btn".
bool mentions(const rt::DisplayObject& object, const char* word) {
    return object.name().find(word) != std::string::npos;
}

// Climbs through the parents, so whatever lies inside the header counts as well.
bool interruptsStage(const rt::DisplayObject& object) {
    if (object.name() == "headerPop" || object.name() == "cameraBtn") return true;
    return object.parent() && interruptsStage(*object.parent());
}

}  // namespace

void Monkey::play(int ticks) {
    struct Gesture {
        int weight;  ///< Of 1000.
        void (Monkey::*perform)();
    };
    // The weights must add up to 1000, or a high roll would run past the end of the table.
    static constexpr Gesture kGestures[] = {
        {340, &Monkey::tapTarget},  {150, &Monkey::dragItem},  {40, &Monkey::tapAnywhere},
        {40, &Monkey::dragTarget},  {60, &Monkey::mash},       {6, &Monkey::suspendInMidPress},
        {12, &Monkey::suspend},     {2, &Monkey::restart},     {250, &Monkey::wait},
        {40, &Monkey::watchFrames}, {30, &Monkey::followLink}, {20, &Monkey::waitForRest},
        {10, &Monkey::moveOn},
    };

    // Kept in a variable because watching lasts as long as the handle, here until play returns or
    // throws.
    const auto watching = lookout_.watch();
    answerPromptsAtRandom();
    for (const long end = playthrough_.tickCount() + ticks; playthrough_.tickCount() < end;) {
        // Each weight is taken off the roll until nothing is left: 500 becomes 160, then 10, then
        // -30, which picks the third gesture, tapAnywhere.
        int roll = random_.between(1, 1000);
        const Gesture* gesture = kGestures;
        while ((roll -= gesture->weight) > 0) ++gesture;
        (this->*gesture->perform)();
        // A game that has asked to exit is started again, so that play can go on to the full
        // number of ticks.
        if (playthrough_.host().system.exitRequested) restart();
    }
    // The chooser holds a pointer to this monkey and the delay was random, so neither is left
    // behind for later commands.
    playthrough_.host().prompter.choose = nullptr;
    playthrough_.host().prompter.delayMs = 1;
}

void Monkey::answerPromptsAtRandom() {
    platform::ScriptedPrompter& prompter = playthrough_.host().prompter;
    // Answers and delays are drawn from the monkey's own source, so the seed decides them too.
    prompter.choose = [this, &prompter](const platform::Prompt& prompt) {
        lookout_.note("prompt " + prompt.title);
        prompter.delayMs = random_.between(1, kLongestAnswerMs);
        return static_cast<int>(anyIndex(prompt.buttons.size()));
    };
}

/// Now and then twice, which is what enters a stage.
void Monkey::tapTarget() {
    // Picked once, so that a second tap lands on the same spot.
    const rt::Point point = onTarget();
    playthrough_.tap(point);
    if (random_.between(1, 3) == 1) playthrough_.tap(point);
}

void Monkey::tapAnywhere() {
    playthrough_.tap(anywhere());
}

void Monkey::dragItem() {
    const auto items = GameState(playthrough_.main()).items();
    // With an empty bar there is nothing to drag, and the turn goes to a tap instead.
    if (items.empty()) return tapTarget();
    const auto& item = items[anyIndex(items.size())];

    playthrough_.drag(item.icon->globalBounds().center(), [this] {
        // The zones are gathered when the drag asks for its end point, so they are those on screen
        // at that time.
        Objects zones;
        screen::forEachShown([&](rt::DisplayObject& object) {
            if (mentions(object, "swipeHitArea")) zones.push_back(&object);
        });
        while (const rt::DisplayObject* zone = takeAny(zones)) {
            const rt::Rect box = zone->globalBounds().intersected(playthrough_.player().visibleArea());
            // The box is moved down by DRAG_LIFT because a dragged item is held that far above the
            // pointer.
            if (!box.empty()) return inside({box.x, box.y + game::ItemBar::DRAG_LIFT, box.width, box.height});
        }
        return anywhere();
    });
}

void Monkey::dragTarget() {
    playthrough_.drag(onTarget(), [this] { return anywhere(); });
}

/// Several taps between two ticks, and one whose finger slips off the window.
void Monkey::mash() {
    rt::PointerRouter& pointer = playthrough_.player().pointer();
    // These clicks go to the host without a tick between them, so the game has to cope with
    // several at once.
    for (int taps = random_.between(1, 3); taps > 0; --taps) playthrough_.host().click(onTarget());
    pointer.press(onTarget());
    // The finger leaves while pressed, and its release comes a tick later at an unrelated place.
    pointer.leave();
    playthrough_.tick();
    pointer.release(anywhere());
}

void Monkey::suspendInMidPress() {
    playthrough_.drag(onTarget(), [this] {
        // Runs while the drag works out its end point, so the absence falls between press and
        // release.
        suspend();
        return onTarget();
    });
}

void Monkey::suspend() {
    const bool pastReboot = random_.between(1, 8) == 1;
    lookout_.note(pastReboot ? "long absences" : "suspensions");
    // The long absence is one minute more than rebootMinutes, in seconds: a value of 30 would give
    // 1860.
    playthrough_.suspend(pastReboot ? 60.0 * (playthrough_.main().rebootMinutes + 1) : 5 * random_.next());
}

void Monkey::restart() {
    lookout_.note("restarts");
    playthrough_.restart();
}

void Monkey::wait() {
    playthrough_.tick(random_.between(1, kLongestWait));
}

/// Two in a row, so that the second is a partial redraw.
void Monkey::watchFrames() {
    lookout_.draw();
    playthrough_.tick();
    lookout_.draw();
}

void Monkey::followLink() {
    platform::PageView* view = playthrough_.host().webViews().shown();
    if (!view) return tapTarget();
    // Captures what stands between the quotes, so href="a.html" yields a.html.
    static const QRegularExpression kLink(R"(href=["']([^"']*))");
    std::vector<std::string> links;
    for (const auto& link : kLink.globalMatch(QString::fromStdString(view->html())))
        links.push_back(link.captured(1).toStdString());
    // A page without links just gets the tick below.
    if (!links.empty()) view->follow(links[anyIndex(links.size())]);
    playthrough_.tick();
}

void Monkey::waitForRest() {
    playthrough_.tickWhile([this] { return GameState(playthrough_.main()).activity(); });
}

/// Proves that there is a way on from here that needs no restart: by the stage's own means if possible.
void Monkey::moveOn() {
    // The first search leaves the header and camera alone. The flag must be cleared before the
    // longer one, which may need the menu to get out.
    sticksToStage_ = true;
    const bool hasMovedOn = playsOnWithin(Playthrough::kWaitLimit);
    sticksToStage_ = false;
    if (hasMovedOn) return lookout_.note("ways on");

    const GameState state(playthrough_.main());
    // Copied as text now, because the message may be needed long after this, at the end of the
    // search.
    const std::string place = state.stage() ? state.stage()->symbolName() : std::string(state.scene());
    lookout_.note("gave up on " + place);
    if (!playsOnWithin(kLongestSearch)) throw Failure("there is no way out of " + place);
}

/// Taps and drops until the scene changes or the stage reports an ending.
bool Monkey::playsOnWithin(int ticks) {
    const GameState state(playthrough_.main());
    // Compared as a pair, so either a new scene or a change in whether an ending is reported
    // counts as progress. If an ending already stands, reporting it again is not enough.
    const auto progress = [&] {
        return std::pair(state.scene(), state.stage() && !state.stage()->endTag.empty());
    };
    const auto start = progress();
    for (const long end = playthrough_.tickCount() + ticks; progress() == start;) {
        // An exit counts as a way on, and play then restarts the game. It is tested before the
        // limit, so an exit on the last tick is no failure.
        if (playthrough_.host().system.exitRequested) break;
        if (playthrough_.tickCount() >= end) return false;
        random_.between(0, 1) == 0 ? tapTarget() : dragItem();
        // Gives whatever the gesture set off some time before the next one.
        if (state.activity()) wait();
    }
    return true;
}

rt::Point Monkey::anywhere() {
    return inside(playthrough_.player().visibleArea());
}

// The box must not be empty for the point to lie on it.
rt::Point Monkey::inside(const rt::Rect& box) {
    return {box.x + box.width * random_.next(), box.y + box.height * random_.next()};
}

rt::Point Monkey::onTarget() {
    // Dialogs outside the registry are known by the names of their buttons.
    Objects targets;
    const game::Main& main = playthrough_.main();
    screen::forEachShown([&](rt::DisplayObject& object) {
        // Main and the scenes listen everywhere, and are slow to measure.
        if (&object == &main || object.parent() == &main) return;
        const bool listens = main.myClickManager->hitCheck(object);
        if (listens || mentions(object, "Btn") || mentions(object, "utton")) targets.push_back(&object);
    });
    // One time in four the header and camera are allowed, so that play does not spend most of its
    // time in menus.
    const bool mayInterrupt = !sticksToStage_ && random_.between(1, 4) == 1;
    for (const rt::DisplayObject* lastCover = nullptr; !targets.empty();) {
        const auto target = targets.begin() + static_cast<long>(anyIndex(targets.size()));
        const rt::Rect box = (*target)->globalBounds().intersected(playthrough_.player().visibleArea());
        const rt::Point point = inside(box);
        const rt::DisplayObject* hit =
            box.empty() ? nullptr : &playthrough_.player().pointer().targetAt(point);
        // What lies under the point must belong to the target; otherwise something covers it and
        // the tap would go elsewhere.
        if (hit && hit->isWithin(**target) && (mayInterrupt || !interruptsStage(*hit))) return point;

        // Hit tests are most of the monkey's time. What covers two targets is taken for a popup's shield.
        const bool isShielded = hit && std::exchange(lastCover, hit) == hit;
        // At least one target goes each time, so the loop ends. If one cover hides target 6 and
        // then target 4, all from the front of the list up to 4 are dropped, which relies on lower
        // objects being listed first.
        targets.erase(isShielded ? targets.begin() : target, target + 1);
    }
    return anywhere();
}

// Swaps the pick to the end and pops it, which is cheap but loses the order. Null for an empty
// list ends the caller's loop.
rt::DisplayObject* Monkey::takeAny(Objects& objects) {
    if (objects.empty()) return nullptr;
    std::swap(objects[anyIndex(objects.size())], objects.back());
    rt::DisplayObject* taken = objects.back();
    objects.pop_back();
    return taken;
}

// Both bounds of between are included, so a size of 5 gives 0 to 4. The size must be at least 1.
std::size_t Monkey::anyIndex(std::size_t size) {
    return static_cast<std::size_t>(random_.between(0, static_cast<int>(size) - 1));
}

}  // namespace playtest
