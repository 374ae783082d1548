#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

/// Finding things on the display tree of the running player.
namespace playtest::screen {

/// On the tree, and visible with all its parents.
bool isShown(const rt::DisplayObject& object);
/// Visits all that is shown, back to front.
void forEachShown(const std::function<void(rt::DisplayObject&)>& visit);
/// The topmost shown clip that passes the test; null when there is none.
rt::Clip* topmost(const std::function<bool(const rt::Clip&)>& test);
/// The same for the instances of a symbol.
rt::Clip* topmost(std::string_view symbol);

/// Follows instance names joined by dots. Each is a child's or else the nearest descendant's, so a path need
/// not name every holder on the way. Null when there is no such object.
rt::DisplayObject* follow(rt::DisplayObject& from, std::string_view names);

/// A point on the screen at which a press goes to the object or to something inside it.
std::optional<rt::Point> pointOn(const rt::DisplayObject& object);
/// Why `pointOn` finds none: "is hidden", "is covered by …".
std::string whyUntappable(const rt::DisplayObject& object);

void printTree(std::ostream& out);

}  // namespace playtest::screen
