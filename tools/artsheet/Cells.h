#pragma once

#include <string>
#include <vector>

#include "runtime/draw/DisplayList.h"

namespace artsheet {

struct Area {
    std::string name;
    rt::Rect box;
};

/// One picture of a contact sheet.
struct Cell {
    std::string caption;
    rt::DisplayList art;
    std::vector<Area> areas;
};

struct CellOptions {
    std::vector<int> frames;  ///< Empty: `count` of them, spread evenly.
    int count = 12;
    std::string over;  ///< A symbol to draw behind.
    bool areas = false;
    std::optional<rt::Rect> view;
};

/// The library's names that match a pattern with `*`; a plain name is returned as it is.
std::vector<std::string> matchNames(const std::string& pattern);
/// `request` is SYMBOL[.child…][?param=a,b&other=c].
std::vector<Cell> makeCells(const std::string& request, const CellOptions& options);

}  // namespace artsheet
