/*
 * Searches the current player's display tree for objects, and for points where a press reaches
 * them. Names are looked up level by level, hidden objects included, while the visiting functions
 * pass over what is hidden. Whether a press reaches an object is asked of the pointer router and
 * not worked out from boxes, so covering objects count. The pointers given back are not owned, and
 * an answer describes the tree only as it stands at the call.
 */
#include "playtest/Screen.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "runtime/Player.h"
#include "runtime/PointerRouter.h"
#include "runtime/display/TextField.h"

namespace playtest::screen {
namespace {

// An odd number puts the middle probe on the centre of the box: (10 + 0.5) / 21 is one half. A
// full grid is 441 probes.
constexpr int kProbesPerSide = 21;

void visitShown(rt::DisplayObject& object, const std::function<void(rt::DisplayObject&)>& visit) {
    // A hidden object cuts off all that is below it, whatever the children say of themselves.
    if (!object.isShown()) return;
    // Parents come before their children and children in list order; topmost() relies on this.
    visit(object);
    if (const auto* container = dynamic_cast<rt::Container*>(&object)) {
        for (const auto& child : container->children()) visitShown(*child, visit);
    }
}

/// The nearest of that name; of several equally near, a shown one.
rt::DisplayObject* descendant(rt::DisplayObject& from, std::string_view name) {
    if (const auto* clip = dynamic_cast<rt::Clip*>(&from)) {
        // What the clip itself finds under the name wins over the search below, shown or not.
        if (const auto placed = clip->findChild<rt::DisplayObject>(name)) return placed.get();
    }
    for (std::vector<rt::DisplayObject*> level{&from}; !level.empty();) {
        std::vector<rt::DisplayObject*> below;
        rt::DisplayObject* found = nullptr;
        for (rt::DisplayObject* object : level) {
            const auto* container = dynamic_cast<rt::Container*>(object);
            if (!container) continue;
            for (const auto& child : container->children()) {
                below.push_back(child.get());
                // A hidden match is kept only until a shown one turns up, and a later shown one
                // replaces an earlier. The whole level has to be scanned before anything is
                // returned.
                if (child->name() == name && (!found || child->isShown())) found = child.get();
            }
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

std::string label(const rt::DisplayObject& object) {
    const auto* clip = dynamic_cast<const rt::Clip*>(&object);
    if (!object.name().empty()) return object.name();
    return clip && !clip->symbolName().empty() ? "@" + clip->symbolName() : "-";
}

std::string pathOf(const rt::DisplayObject& object) {
    const std::string own = label(object);
    // The path climbs only to the first object that has no name but a symbol, such as
    // `@TitleScene.menu.startBtn`; an object with neither is written as `-`.
    return object.parent() && !own.starts_with('@') ? pathOf(*object.parent()) + "." + own : own;
}

rt::Rect boxOnScreen(const rt::DisplayObject& object) {
    return object.globalBounds().intersected(rt::player().visibleArea());
}

/// The one nearest to the middle of them all, where a button that shrinks under the press is still hit.
rt::Point mostCentral(const std::vector<rt::Point>& points) {
    // The mean itself may fall where a press misses, so one of the given points is chosen: with x
    // at 0, 10 and 80 on one row the mean is 30, and 10 is taken. The list must not be empty.
    rt::Point middle;
    for (const rt::Point& point : points) {
        middle.x += point.x / static_cast<double>(points.size());
        middle.y += point.y / static_cast<double>(points.size());
    }
    return std::ranges::min(points, {},
                            [&](rt::Point p) { return std::hypot(p.x - middle.x, p.y - middle.y); });
}

void print(std::ostream& out, const rt::DisplayObject& object, int depth) {
    const rt::Rect box = object.globalBounds();
    out << std::string(2 * static_cast<std::size_t>(depth), ' ') << label(object);
    if (const auto* clip = dynamic_cast<const rt::Clip*>(&object); clip && clip->totalFrames() > 1) {
        out << " frame " << clip->currentFrame() << '/' << clip->totalFrames();
        if (!clip->currentLabel().empty()) out << ' ' << clip->currentLabel();
        if (clip->isPlaying()) out << " playing";
    }
    if (const auto* field = dynamic_cast<const rt::TextField*>(&object)) out << " \"" << field->text() << '"';
    // Position and size are not cut to the screen, so what lies outside it can be seen to do so.
    out << " [" << std::lround(box.x) << ' ' << std::lround(box.y) << ' ' << std::lround(box.width) << ' '
        << std::lround(box.height) << ']' << (object.isShown() ? "" : " hidden") << '\n';

    if (const auto* container = dynamic_cast<const rt::Container*>(&object)) {
        for (const auto& child : container->children()) print(out, *child, depth + 1);
    }
}

}  // namespace

bool isShown(const rt::DisplayObject& object) {
    return object.isOnStage() && object.isShown();
}

void forEachShown(const std::function<void(rt::DisplayObject&)>& visit) {
    visitShown(rt::player().root(), visit);
}

rt::Clip* topmost(const std::function<bool(const rt::Clip&)>& test) {
    rt::Clip* found = nullptr;
    forEachShown([&](rt::DisplayObject& object) {
        auto* clip = dynamic_cast<rt::Clip*>(&object);
        // Each later match overwrites the last, and what is visited last lies in front.
        if (clip && test(*clip)) found = clip;
    });
    return found;
}

rt::Clip* topmost(std::string_view symbol) {
    return topmost([symbol](const rt::Clip& clip) { return clip.isInstanceOf(symbol); });
}

rt::DisplayObject* follow(rt::DisplayObject& from, std::string_view names) {
    const std::size_t dot = names.find('.');
    const std::string_view first = names.substr(0, dot);
    // An empty name, as in `a..b`, ends the search instead of matching some nameless object.
    rt::DisplayObject* next = first.empty() ? nullptr : descendant(from, first);
    // Each name is settled before the next is looked for. If the `menu` found first holds no `ok`,
    // then `menu.ok` gives null, and no other `menu` is tried.
    return next && dot != std::string_view::npos ? follow(*next, names.substr(dot + 1)) : next;
}

std::optional<rt::Point> pointOn(const rt::DisplayObject& object) {
    const rt::Rect box = boxOnScreen(object);
    // Only the part on the screen is used, so an object half outside is pressed in the middle of
    // what can be seen.
    if (!isShown(object) || box.empty()) return std::nullopt;
    const rt::PointerRouter& pointer = rt::player().pointer();
    const rt::DisplayObject& inMiddle = pointer.targetAt(box.center());
    // A button listens on a nameless rectangle inside it, and not on what its art has beyond that.
    const bool isButton = inMiddle.parent() == &object && inMiddle.name().empty();
    if (&inMiddle == &object || isButton) return box.center();

    // A tap key is read from the very target, so the object itself is better than something inside it.
    std::vector<rt::Point> own;
    std::vector<rt::Point> inside;
    for (int row = 0; row < kProbesPerSide; ++row) {
        for (int column = 0; column < kProbesPerSide; ++column) {
            // Probes sit in the middle of their cells and never on the edge: a box 210 wide is
            // probed at 5, 15 and so on up to 205.
            const rt::Point point{box.x + box.width * (column + 0.5) / kProbesPerSide,
                                  box.y + box.height * (row + 0.5) / kProbesPerSide};
            const rt::DisplayObject& target = pointer.targetAt(point);
            // Points that go to some covering object land in neither list.
            if (target.isWithin(object)) (&target == &object ? own : inside).push_back(point);
        }
    }
    if (own.empty() && inside.empty()) return std::nullopt;
    return mostCentral(own.empty() ? inside : own);
}

// Meant for an object that pointOn() has refused. The tests build on each other: the last line
// asks for the target at the middle of the visible box, which must not be empty by then.
std::string whyUntappable(const rt::DisplayObject& object) {
    if (!isShown(object)) return "is hidden";
    if (object.globalBounds().empty()) return "has no area";
    if (boxOnScreen(object).empty()) return "is off screen";
    const std::string taker = pathOf(rt::player().pointer().targetAt(boxOnScreen(object).center()));
    return (object.pointerEnabled() ? "is covered by " : "has its taps turned off; they go to ") + taker;
}

void printTree(std::ostream& out) {
    // The root itself is left out, so its children stand at depth 0.
    for (const auto& child : rt::player().root().children()) print(out, *child, 0);
}

}  // namespace playtest::screen
