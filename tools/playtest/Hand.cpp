/*
 * Finds objects by path in the current game state and turns them into pointer input on the
 * playthrough. A target must exist and be tappable at some point before anything is sent;
 * otherwise a Failure names what is wrong. Settling and retrying are built from the same taps.
 */
#include "playtest/Hand.h"

#include <algorithm>

#include "game/play/ItemBar.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

namespace playtest {

// The message names the root of the path: for "@ItemGetPop._dialogMC._closeBtn" the dot is at 11,
// so ten characters from index 1 give "ItemGetPop".
rt::DisplayObject& Hand::require(const std::string& path) const {
    if (rt::DisplayObject* object = state().find(path)) return *object;
    throw Failure("no " + path.substr(1, path.find('.') - 1) + " is shown");
}

rt::Point Hand::pointOn(const rt::DisplayObject& object, const std::string& name) const {
    if (const auto point = screen::pointOn(object)) return *point;
    throw Failure(name + " " + screen::whyUntappable(object));
}

void Hand::tap(const std::string& path) {
    playthrough_.tap(pointOn(require(path), path));
}

void Hand::click(const std::string& path) {
    playthrough_.click(pointOn(require(path), path));
}

rt::Point Hand::dropPoint(const std::string& path) const {
    rt::Rect reach = playthrough_.player().visibleArea();
    // The pointer must end DRAG_LIFT below the target's centre, so the lowest strip is cut off
    // first to keep that point on screen. Were the lift 40 and the screen 480 high, a box from 400
    // to 500 would be clipped to 400 to 440, giving a pointer at 460.
    reach.height -= game::ItemBar::DRAG_LIFT;
    const rt::Rect box = require(path).globalBounds().intersected(reach);
    if (box.empty()) throw Failure(path + " is off screen, or too low for a dragged item to reach");
    return {box.center().x, box.center().y + game::ItemBar::DRAG_LIFT};
}

void Hand::drop(int itemNo, const std::string& path) {
    const std::string name = "item " + std::to_string(itemNo);
    const auto items = state().items();
    const auto item = std::ranges::find(items, itemNo, &GameState::Item::number);
    if (item == items.end()) throw Failure(name + " is not in the bar");
    playthrough_.drag(pointOn(*item->icon, name), [&] { return dropPoint(path); });
}

void Hand::settle() {
    playthrough_.tickWhile([this]() -> std::optional<std::string> {
        // Activity comes first, so a notice is tapped only once nothing else is going on. The text
        // returned after the tap keeps the ticking going until the notice has gone.
        if (auto activity = state().activity()) return activity;
        if (!screen::topmost("ItemGetPop")) return std::nullopt;
        tap("@ItemGetPop._dialogMC._closeBtn");
        return "the item notice to close";
    });
}

void Hand::retry() {
    // A notice on top keeps ResultPop from being topmost, so it has to be cleared before that
    // test.
    if (screen::topmost("ItemGetPop")) settle();
    if (screen::topmost("ResultPop")) {
        settle();
        return tap("@ResultPop._dialogMC._retryBtn");
    }
    if (!screen::topmost("MenuPop")) tap("@GameScene.headerPop.header._menuBtn");
    settle();
    tap("@MenuPop._dialogMC._retryBtn");
}

}  // namespace playtest
