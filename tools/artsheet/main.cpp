/*
 * Command line entry that either checks symbols for faults or draws them to an image file. Both
 * modes read their options through the same parsed line, and bad input is thrown as an exception
 * that main turns into a message. The exit status is 0 for success, 1 for faults found or an
 * error, and 2 when the arguments fit neither mode.
 */
#include <iostream>

#include "artsheet/ArtCheck.h"
#include "artsheet/Sheet.h"
#include "platform/app/CommandLine.h"
#include "platform/headless/HeadlessHost.h"
#include "runtime/art/Template.h"

namespace {

using platform::CommandLine;

constexpr const char* kUsage = R"(usage: artsheet OUT.png SYMBOL[.child][?param=a,b&other=c]... [options]
       artsheet --check [PATTERN...]

A SYMBOL or PATTERN may hold *.
  --frames 1,20,40   these frames       --count N   that many, spread evenly (12)
  --over SYMBOL      draw this behind   --areas     outline tap areas and drop zones
  --view X,Y,W,H     what a cell shows  --scale S   --columns N   --background '#rrggbb'
)";

// Stops at the first item that does not parse, so a list is taken whole or not at all.
std::vector<double> numbers(const CommandLine& line, const char* option) {
    std::vector<double> values;
    const std::string text = line.value(option);
    for (const std::string_view item : rt::art::split(text, ',')) {
        const auto value = rt::art::parseNumber(item);
        if (!value) throw std::runtime_error(std::string("--") + option + " takes numbers");
        values.push_back(*value);
    }
    return values;
}

// Only the first item counts: `--scale 0.5,2` gives 0.5. The fallback serves when the list comes
// out empty.
double number(const CommandLine& line, const char* option, double fallback) {
    const auto values = numbers(line, option);
    return values.empty() ? fallback : values[0];
}

int check(std::vector<std::string> patterns) {
    if (patterns.empty()) patterns = {"*"};
    std::vector<std::string> names;
    for (const std::string& pattern : patterns)
        std::ranges::move(artsheet::matchNames(pattern), std::back_inserter(names));
    const auto faults = artsheet::findFaults(names);
    for (const std::string& fault : faults) std::cout << fault << '\n';
    // A symbol matched by two patterns is in the list twice and counts twice here.
    std::cout << names.size() << " symbols, " << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}

/// The stage for what fills it, else all the art with a margin.
rt::Rect viewOf(const std::vector<artsheet::Cell>& cells) {
    constexpr rt::Rect kStage{0, 0, rt::kStageWidth, rt::kStageHeight};
    rt::Rect all;
    for (const auto& cell : cells) all = all.united(rt::boundsOf(cell.art));
    // Art that runs past the stage on every side still counts as filling it, so a large backdrop
    // does not widen the view.
    const bool fillsStage = all.intersected(kStage) == kStage;
    // With no art at all the stage is used, which keeps the view from being empty when drawSheet
    // divides by its size.
    return all.empty() || fillsStage ? kStage : all.grown(10);
}

// Needs at least two plain arguments, as main ensures: the output path, then the symbols.
int draw(const CommandLine& line) {
    const auto arguments = line.plainArguments();
    artsheet::CellOptions options{.count = static_cast<int>(number(line, "count", 12)),
                                  .over = line.value("over"),
                                  .areas = line.has("areas")};
    // Fractions are dropped, so 2.9 means frame 2.
    for (const double frame : numbers(line, "frames")) options.frames.push_back(static_cast<int>(frame));
    if (const auto view = numbers(line, "view"); !view.empty()) {
        if (view.size() != 4) throw std::runtime_error("--view takes X,Y,W,H");
        options.view = {view[0], view[1], view[2], view[3]};
    }

    // Holds the options by reference, so a second call sees the view set after the first.
    const auto makeAll = [&] {
        std::vector<artsheet::Cell> cells;
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            std::ranges::move(artsheet::makeCells(arguments[i], options), std::back_inserter(cells));
        }
        return cells;
    };
    // Bubbles keep inside the view, so the cells are made again once it is known.
    if (!options.view) options.view = viewOf(makeAll());
    const QColor background(line.has("background") ? line.value("background").c_str() : "#dfe8e4");
    const QImage sheet = artsheet::drawSheet(
        makeAll(),
        {*options.view, number(line, "scale", 0), static_cast<int>(number(line, "columns", 0)), background});
    if (!sheet.save(QString::fromStdString(arguments[0])))
        throw std::runtime_error("cannot write " + arguments[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    platform::HeadlessHost host;
    // The first list holds the options read for a value, the second those only tested for
    // presence.
    const CommandLine line({argv, argv + argc},
                           {"frames", "count", "over", "view", "scale", "columns", "background"},
                           {"check", "areas", "help"});
    // Checking wins over drawing when both could apply.
    if (line.has("check")) return check(line.plainArguments());
    if (line.plainArguments().size() >= 2) return draw(line);
    std::cout << kUsage;
    return line.has("help") ? 0 : 2;
} catch (const std::exception& error) {
    std::cerr << "artsheet: " << error.what() << '\n';
    return 1;
}
