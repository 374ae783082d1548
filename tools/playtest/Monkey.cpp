#include "playtest/Monkey.h"

#include "game/Main.h"
#include "game/play/ItemBar.h"
#include "game/system/MyClickManager.h"
#include "playtest/GameState.h"
#include "playtest/Screen.h"
#include "runtime/PointerRouter.h"

namespace playtest {
namespace {

constexpr int kLongestWait = 40;  ///< Ticks.
constexpr int kTriesPerTarget = 3;

bool mentions(const rt::DisplayObject& object, const char* word) {
    return object.name().find(word) != std::string::npos;
}

}  // namespace

void Monkey::play(int ticks) {
    struct Gesture {
        int weight;  ///< Of 1000.
        void (Monkey::*perform)();
    };
    static constexpr Gesture kGestures[] = {
        {400, &Monkey::tapTarget}, {200, &Monkey::dragItem}, {50, &Monkey::tapAnywhere},
        {50, &Monkey::dragTarget}, {50, &Monkey::mash},      {6, &Monkey::suspendInMidPress},
        {12, &Monkey::suspend},    {2, &Monkey::restart},    {230, &Monkey::wait},
    };

    for (const long end = session_.tickCount() + ticks; session_.tickCount() < end;) {
        int roll = random_.between(1, 1000);
        const Gesture* gesture = kGestures;
        while ((roll -= gesture->weight) > 0) ++gesture;
        (this->*gesture->perform)();
        if (session_.host().system.exitRequested) restart();
    }
}

void Monkey::tapTarget() {
    session_.tap(onTarget());
}

void Monkey::tapAnywhere() {
    session_.tap(anywhere());
}

void Monkey::dragItem() {
    const auto items = GameState(session_.main()).items();
    if (items.empty()) return tapTarget();
    const auto& item =
        items[static_cast<std::size_t>(random_.between(0, static_cast<int>(items.size()) - 1))];

    session_.drag(item.icon->globalBounds().center(), [this] {
        Objects zones;
        screen::forEachShown([&](rt::DisplayObject& object) {
            if (mentions(object, "swipeHitArea")) zones.push_back(&object);
        });
        while (const rt::DisplayObject* zone = takeAny(zones)) {
            const rt::Rect box = zone->globalBounds().intersected(session_.player().visibleArea());
            if (!box.empty()) return inside({box.x, box.y + game::ItemBar::DRAG_LIFT, box.width, box.height});
        }
        return anywhere();
    });
}

void Monkey::dragTarget() {
    session_.drag(onTarget(), [this] { return anywhere(); });
}

/// Several taps between two ticks, and one whose finger slips off the window.
void Monkey::mash() {
    rt::PointerRouter& pointer = session_.player().pointer();
    for (int taps = random_.between(1, 3); taps > 0; --taps) session_.host().click(onTarget());
    pointer.press(onTarget());
    pointer.leave();
    session_.tick();
    pointer.release(anywhere());
}

void Monkey::suspendInMidPress() {
    session_.drag(onTarget(), [this] {
        suspend();
        return onTarget();
    });
}

void Monkey::suspend() {
    const bool pastReboot = random_.between(1, 8) == 1;
    session_.suspend(pastReboot ? 60.0 * (session_.main().rebootMinutes + 1) : 5 * random_.next());
}

void Monkey::restart() {
    session_.restart();
}

void Monkey::wait() {
    session_.tick(random_.between(1, kLongestWait));
}

rt::Point Monkey::anywhere() {
    return inside(session_.player().visibleArea());
}

rt::Point Monkey::inside(const rt::Rect& box) {
    return {box.x + box.width * random_.next(), box.y + box.height * random_.next()};
}

rt::Point Monkey::onTarget() {
    // Dialogs outside the registry are known by the names of their buttons.
    Objects targets;
    screen::forEachShown([&](rt::DisplayObject& object) {
        const bool listens = session_.main().myClickManager->hitCheck(object);
        if (listens || mentions(object, "Btn") || mentions(object, "utton")) targets.push_back(&object);
    });
    while (const rt::DisplayObject* target = takeAny(targets)) {
        const rt::Rect box = target->globalBounds().intersected(session_.player().visibleArea());
        for (int tries = 0; tries < kTriesPerTarget && !box.empty(); ++tries) {
            const rt::Point point = inside(box);
            if (session_.player().pointer().targetAt(point).isWithin(*target)) return point;
        }
    }
    return anywhere();
}

rt::DisplayObject* Monkey::takeAny(Objects& objects) {
    if (objects.empty()) return nullptr;
    std::swap(objects[static_cast<std::size_t>(random_.between(0, static_cast<int>(objects.size()) - 1))],
              objects.back());
    rt::DisplayObject* taken = objects.back();
    objects.pop_back();
    return taken;
}

}  // namespace playtest
