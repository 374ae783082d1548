#pragma once

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// Why a case fails.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a walkthrough.
struct Command {
    int line = 0;
    std::string text;  ///< Without its comment and outer blanks.
};

/// A `case` line and the commands up to the next one.
struct Case {
    std::string file;
    std::string name;
    std::vector<Command> commands;  ///< The first is the `case` line.
};

/// Splits a walkthrough into its cases. Throws std::runtime_error, naming file and line, for a command before
/// the first case, a case without a name, a name used twice, and a walkthrough without a case.
std::vector<Case> parseScript(std::istream& text, const std::string& file);
std::vector<Case> readScript(const std::string& file);
/// The cases of all the files, or those named `only`. Throws when that leaves none.
std::vector<Case> readCases(const std::vector<std::string>& files, const std::string& only);

/// Reads the words of a command from left to right. What is missing or malformed is a Failure.
class Words {
public:
    explicit Words(std::string text);

    bool atEnd() const { return position == text.size(); }
    bool nextIsNumber() const;

    /// `what` names the expected word in the failure.
    std::string word(const char* what);
    double number(const char* what);
    /// A whole number that is not negative.
    int count(const char* what);
    /// Takes the next word if it is this one.
    bool accept(const char* expected);
    /// All that is left, inner blanks included.
    std::string rest();
    void expectEnd() const;

private:
    std::string peek() const;

    std::string text;
    std::size_t position = 0;
};

}  // namespace playtest
