/*
 * Turns the text of walkthroughs into cases, and takes single commands apart. Comments and blank
 * lines are dropped, but each command keeps its line number for later messages. Words moves one
 * position forward through a command without outer blanks; it stands at the start of a word or at
 * the end of the text, and peek() and atEnd() rely on that.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

namespace playtest {
namespace {

constexpr const char* kBlanks = " \t\r";

std::string withoutComment(std::string line) {
    // Without a `#` the minimum is the line's length and nothing is erased. On a blank line the
    // next search gives npos, and npos + 1 wraps to 0, which empties it.
    line.erase(std::min(line.find('#'), line.size()));
    line.erase(line.find_last_not_of(kBlanks) + 1);
    return line.erase(0, line.find_first_not_of(kBlanks));
}

template <class Number>
std::optional<Number> parseNumber(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so `12px` is refused, as is a number out of range. The last
    // test keeps out `inf` and `nan`, which from_chars accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<Case> parseScript(std::istream& text, const std::string& file) {
    std::vector<Case> cases;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const auto error = [&](const std::string& reason) {
            return std::runtime_error(file + ":" + std::to_string(number) + ": " + reason);
        };
        line = withoutComment(line);
        if (line.empty()) continue;

        if (Words words(line); words.accept("case")) {
            // Tested here so that the message carries file and line; word() would throw a bare
            // Failure.
            if (words.atEnd()) throw error("a case needs a name");
            const std::string name = words.word("a name");
            // The list holds this file's cases only, so another file may use the same name.
            if (std::ranges::count(cases, name, &Case::name) > 0) throw error("a second case " + name);
            cases.push_back({file, name, {}});
        }
        if (cases.empty()) throw error("a command before the first case");
        // The `case` line is stored as well, so a word after the name, as in `case first-run
        // fresh`, is still there when the case is played. It also means that no case is without a
        // command.
        cases.back().commands.push_back({number, line});
    }
    if (cases.empty()) throw std::runtime_error(file + ": holds no case");
    return cases;
}

std::vector<Case> readScript(const std::string& file) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error(file + ": cannot be read");
    return parseScript(text, file);
}

std::vector<Case> readCases(const std::vector<std::string>& files, const std::string& only) {
    if (files.empty()) throw std::runtime_error("No walkthrough is given. Try --help.");
    std::vector<Case> cases;
    for (const std::string& file : files) {
        std::ranges::copy_if(readScript(file), std::back_inserter(cases), [&](const Case& walkthrough) {
            return only.empty() || walkthrough.name == only;
        });
    }
    if (cases.empty()) throw std::runtime_error("There is no case " + only + ".");
    return cases;
}

Words::Words(std::string text) : text(std::move(text)) {}

std::string Words::peek() const {
    // In `tap a b` at position 4 the next blank is at 5, which gives one character. For the last
    // word the search gives npos, and substr stops at the end of the text.
    return text.substr(position, text.find_first_of(kBlanks, position) - position);
}

bool Words::nextIsNumber() const {
    return parseNumber<double>(peek()).has_value();
}

std::string Words::word(const char* what) {
    if (atEnd()) throw Failure(std::string("expected ") + what);
    std::string next = peek();
    // Skips the blanks up to the next word. After the last one the search gives npos, which is
    // brought down to the size that atEnd() compares with.
    position = std::min(text.find_first_not_of(kBlanks, position + next.size()), text.size());
    return next;
}

double Words::number(const char* what) {
    const std::string next = word(what);
    if (const auto value = parseNumber<double>(next)) return *value;
    throw Failure(std::string("expected ") + what + ", not '" + next + "'");
}

int Words::count(const char* what) {
    const std::string next = word(what);
    // Both `-1` and `1.5` are refused: the second is read only as far as the dot.
    if (const auto value = parseNumber<int>(next); value && *value >= 0) return *value;
    throw Failure(std::string("expected ") + what + ", not '" + next + "'");
}

bool Words::accept(const char* expected) {
    // A mismatch leaves the position alone, so the caller can try another word.
    if (peek() != expected) return false;
    word(expected);
    return true;
}

std::string Words::rest() {
    // The position moves to the end while its old value is used, so expectEnd() passes afterwards.
    return text.substr(std::exchange(position, text.size()));
}

void Words::expectEnd() const {
    if (!atEnd()) throw Failure("unexpected '" + text.substr(position) + "'");
}

}  // namespace playtest
