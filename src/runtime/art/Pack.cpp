/*
 * Indexes the YAML and SVG files of an art folder by symbol name and turns an entry into a sealed
 * symbol on demand. The constructor fills entries_ with a place and a parse function per name;
 * find() runs that function and stores the pointer that keep() returns. resolve() picks between
 * names and remembers the answer. Parsing gets the pack itself and may come back into find() or
 * resolve(), so both must bear being re-entered.
 */
#include "runtime/art/Pack.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "runtime/Error.h"
#include "runtime/art/Library.h"
#include "runtime/art/SvgSheet.h"
#include "runtime/art/SymbolParser.h"

namespace rt::art {

namespace fs = std::filesystem;

namespace {

// `except` itself is listed but not entered. Sorting makes the result independent of the order in
// which the file system lists entries, so duplicates are always met in the same order.
std::vector<fs::path> filesUnder(const fs::path& folder, const fs::path& except) {
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path() == except) it.disable_recursion_pending();
        files.push_back(it->path());
    }
    if (error) throw ArtError(folder.string() + ": cannot be read: " + error.message());
    std::ranges::sort(files);
    return files;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ArtError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

Pack::Pack(Library& library, const fs::path& artDir, std::string stage)
    : library_(library), stage_(std::move(stage)) {
    const fs::path stages = artDir / "stages";
    for (const fs::path& path : filesUnder(isStage() ? stages / stage_ : artDir, stages)) {
        const std::string file = path.lexically_relative(artDir).string();
        if (path.extension() == ".yaml") listSymbols(file, readFile(path));
        if (path.extension() == ".svg") listDrawings(file, readFile(path));
    }
}

Pack::~Pack() = default;

Graphics& Pack::graphics() const {
    return library_.graphics();
}

void Pack::add(const std::string& name, const std::string& place, std::function<Symbol()> parse) {
    const auto [entry, isNew] = entries_.try_emplace(name, Entry{place, std::move(parse)});
    if (isNew) return;
    // The first definition stays, but its parse function is swapped for one that throws. A
    // duplicate therefore does not stop the pack from opening; it fails when the name is asked
    // for.
    const std::string message = place + ": '" + name + "' is also defined at " + entry->second.place;
    entry->second.parse = [message]() -> Symbol { throw ArtError(message); };
}

void Pack::listSymbols(const std::string& file, const std::string& text) {
    // A symbol runs from a line that starts with its name to the next such line.
    std::vector<SymbolText> found;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::size_t indent = line.find_first_not_of(" \t\r");
        const bool isBlank = indent == std::string::npos || line[indent] == '#';
        // Closing brackets at the margin still belong to the symbol above. So do blank and comment
        // lines, which keeps line numbers within its text in step with the file.
        if (!isBlank && indent == 0 && line[0] != '}' && line[0] != ']') {
            found.push_back({line.substr(0, line.find(':')), file, number});
        }
        if (!found.empty()) {
            found.back().yaml += line + '\n';
        } else if (!isBlank) {
            throw ArtError(file + ":" + std::to_string(number) +
                           ": expected a symbol's name at the start of the line");
        }
    }
    for (const SymbolText& symbol : found) {
        add(symbol.name, file + ":" + std::to_string(symbol.line),
            [this, symbol] { return parseSymbol(*this, symbol); });
    }
}

void Pack::listDrawings(const std::string& file, std::string text) {
    // The parse functions share the sheet, so it is freed once the last of them has been dropped.
    const auto sheet = std::make_shared<SvgSheet>(file, std::move(text));
    for (const std::string& id : sheet->drawings()) {
        add(id, sheet->placeOf(id), [this, sheet, id] { return sheet->cut(*this, id); });
    }
}

const Symbol* Pack::find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    if (entry.symbol) return entry.symbol;
    if (entry.isParsing) throw ArtError(entry.place + ": symbol '" + found->first + "' contains itself");

    // Marks the entry while its parser runs: if A holds B and B holds A, the second request for A
    // ends in the error above instead of endless recursion. A failure clears the mark and keeps
    // the parser, so a later request tries again.
    entry.isParsing = true;
    try {
        entry.symbol = &keep(entry.parse());
    } catch (...) {
        entry.isParsing = false;
        throw;
    }
    // Releases the text or sheet that the parser captured. This has to wait until the parser has
    // returned.
    entry.parse = nullptr;
    return entry.symbol;
}

const Symbol* Pack::resolve(std::string_view reference, const std::string& place, Pack* preferred) {
    Answers& answers = resolved_[preferred];
    if (const auto known = answers.find(reference); known != answers.end()) return known->second;

    const auto answer = [&]() -> const Symbol* {
        // Names are tried from left to right: "a|none" gives a if it exists and otherwise null,
        // which is remembered like any other answer.
        for (const std::string_view name : split(reference, '|')) {
            if (name == "none") return nullptr;
            if (const Symbol* symbol = preferred ? preferred->find(name) : nullptr) return symbol;
            if (const Symbol* symbol = library_.find(name, this)) return symbol;
        }
        throw ArtError(place + ": there is no symbol '" + std::string(reference) + "'");
    }();
    return answers.emplace(reference, answer).first->second;
}

const Symbol& Pack::keep(Symbol symbol) {
    symbol.seal();
    // Each symbol has its own allocation, so pointers to it survive the growth of the vector.
    return *symbols_.emplace_back(std::make_unique<Symbol>(std::move(symbol)));
}

std::vector<std::string> Pack::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(isStage() ? stage_ + "/" + name : name);
    return names;
}

}  // namespace rt::art
