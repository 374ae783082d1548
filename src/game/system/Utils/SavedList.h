#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "corvale/utility/Str.h"

namespace game {

/// A list of names that the save store keeps as one comma-joined text.
struct SavedList {
    static SavedList fromText(const std::string& text) {
        return text.empty() ? SavedList() : SavedList{corvale::Str::split(text, ",")};
    }

    std::string toText() const { return corvale::Str::join(names, ","); }
    bool contains(const std::string& name) const { return std::ranges::find(names, name) != names.end(); }

    std::vector<std::string> names;
};

}  // namespace game
