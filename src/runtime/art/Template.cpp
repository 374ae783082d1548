/*
 * Fills text that has `{...}` holes with the parameters of a Scope. The constructor splits the
 * source once into plain text and holes; a hole that is just a name is looked up as it is, while
 * one with a formula is compiled into a tree that gives a number. The reading methods then walk
 * the holes in order and differ in what they collect: text, a number, an age or a key for
 * comparison. A Scope is searched from the inside out. A missing parameter or a formula without a
 * finite result throws an ArtError that gives the place of the template.
 */
#include "runtime/art/Template.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/Error.h"

namespace rt::art {

namespace {

bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Counts the characters of the name that `text` begins with: 2 for `x2+1`, 0 for `2x` or an empty
// text.
std::size_t nameLength(std::string_view text) {
    if (text.empty() || !startsName(text[0])) return 0;
    const auto end =
        std::ranges::find_if_not(text, [](char c) { return startsName(c) || (c >= '0' && c <= '9'); });
    return static_cast<std::size_t>(end - text.begin());
}

const Value& require(const Scope& scope, std::string_view name, const std::string& place) {
    if (const Value* value = scope.value(name)) return *value;
    throw ArtError(place + ": no parameter '" + std::string(name) + "' here");
}

}  // namespace

/// The four operations and parentheses, over numbers and parameters, read once into a tree. Where the text
/// stops reading as a formula, the tree holds a failure there: evaluating it reads the parameters before that
/// point first, so a broken formula reports the fault that comes first in its text.
struct Template::Compiled {
    enum class Kind { Number, Parameter, Item, Negate, Add, Subtract, Multiply, Divide, Fail, Then };

    struct Node {
        Kind kind;
        double number = 0;
        std::string name;
        int left = -1, right = -1;  ///< Operands; an item's index is its left one.
    };

    static std::shared_ptr<const Compiled> compile(std::string_view text) {
        auto compiled = std::make_shared<Compiled>();
        Reader reader{text, *compiled};
        const int root = reader.sum();
        // Text left over after a complete formula is a failure too. `2 3` reads 2, then gets a
        // Fail node behind it; spaces at the end do no harm, as `take` has removed them.
        compiled->root = reader.failed || reader.rest.empty() ? root : reader.then(root, reader.fail());
        return compiled;
    }

    /// `text` is what was written.
    double evaluate(const Scope& scope, const std::string& place, std::string_view text) const {
        const Evaluation evaluation{*this, scope, place, text};
        const double result = evaluation.valueOf(nodes[static_cast<std::size_t>(root)]);
        // Only the final result is tested. `1/0` fails, but `1/(1/0)` passes through infinity and
        // gives 0.
        if (!std::isfinite(result)) evaluation.fail();
        return result;
    }

    std::vector<Node> nodes;
    int root = -1;

private:
    /// Each part returns its node; once reading has failed, the parts return what they have.
    struct Reader {
        std::string_view rest;
        Compiled& out;
        bool failed = false;

        // Drops leading spaces even when the wanted character does not follow. The other reading
        // steps rely on this, since neither `nameLength` nor `from_chars` skips spaces.
        bool take(char wanted) {
            while (rest.starts_with(' ')) rest.remove_prefix(1);
            if (!rest.starts_with(wanted)) return false;
            rest.remove_prefix(1);
            return true;
        }
        // Nodes refer to each other by index, because the vector may move them as it grows.
        int add(Node node) {
            out.nodes.push_back(std::move(node));
            return static_cast<int>(out.nodes.size() - 1);
        }
        int fail() {
            failed = true;
            return add({Kind::Fail});
        }
        /// Evaluates `first`, then gives `second`.
        int then(int first, int second) { return add({Kind::Then, 0, {}, first, second}); }
        // Products are the operands of sums, which makes `2+3*4` give 14.
        int sum() { return chain(&Reader::product, {'+', Kind::Add}, {'-', Kind::Subtract}); }
        int product() { return chain(&Reader::factor, {'*', Kind::Multiply}, {'/', Kind::Divide}); }
        /// Operands joined from the left by either operator.
        int chain(int (Reader::*operand)(), std::pair<char, Kind> one, std::pair<char, Kind> other) {
            // Each new node takes the result so far as its left operand, so `8-3-2` is (8-3)-2 =
            // 3. After a failure the loop ends, and the nodes made so far still lead to the Fail
            // node.
            int result = (this->*operand)();
            while (!failed) {
                const bool isOne = take(one.first);
                if (!isOne && !take(other.first)) break;
                const int right = (this->*operand)();
                result = add({isOne ? one.second : other.second, 0, {}, result, right});
            }
            return result;
        }
        int factor() {
            // Minus binds to the factor alone and may be repeated: `-a*b` is (-a)*b. This first
            // `take` also clears the spaces in front of a name or a number.
            if (take('-')) {
                const int operand = factor();
                return add({Kind::Negate, 0, {}, operand});
            }
            if (take('(')) return closedBy(')');
            if (const std::size_t length = nameLength(rest); length > 0) {
                std::string name(rest.substr(0, length));
                rest.remove_prefix(length);
                if (!take('[')) return add({Kind::Parameter, 0, std::move(name)});
                const int index = closedBy(']');
                return add({Kind::Item, 0, std::move(name), index});
            }
            double number = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // In `a+*2` the second operand fails here, which gives an Add of `a` and Fail.
            // Evaluating it looks up `a` first, so a missing `a` is reported rather than the stray
            // `*`.
            if (error != std::errc{}) return fail();
            rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
            return add({Kind::Number, number});
        }
        int closedBy(char bracket) {
            const int result = sum();
            // A failure inside the brackets is enough; a second one for the missing bracket is
            // added only if the inside was read well.
            if (failed || take(bracket)) return result;
            const int failure = fail();
            return then(result, failure);
        }
    };

    struct Evaluation {
        const Compiled& formula;
        const Scope& scope;
        const std::string& place;
        std::string_view text;

        [[noreturn]] void fail() const {
            throw ArtError(place + ": '{" + std::string(text) + "}' gives no number");
        }
        double operand(int index) const { return valueOf(formula.nodes[static_cast<std::size_t>(index)]); }

        double valueOf(const Node& node) const {
            switch (node.kind) {
                case Kind::Number: return node.number;
                case Kind::Negate: return -operand(node.left);
                case Kind::Add: {
                    // Kept in a variable because C++ does not fix the order in which the operands
                    // of `+` are evaluated, and the first fault in the text must be the one that
                    // throws. The other operators do the same.
                    const double left = operand(node.left);
                    return left + operand(node.right);
                }
                case Kind::Subtract: {
                    const double left = operand(node.left);
                    return left - operand(node.right);
                }
                case Kind::Multiply: {
                    const double left = operand(node.left);
                    return left * operand(node.right);
                }
                case Kind::Divide: {
                    const double left = operand(node.left);
                    return left / operand(node.right);
                }
                case Kind::Fail: fail();
                case Kind::Then: operand(node.left); return operand(node.right);
                case Kind::Parameter:
                case Kind::Item: break;
            }
            // The parameter is looked up before the index is evaluated, which again keeps to the
            // order of the text. The view stays good because the text belongs to the scope.
            std::string_view value = require(scope, node.name, place).text;
            if (node.kind == Kind::Item) {
                const auto items = split(value, ' ');
                const double index = operand(node.left);
                // Written as a negation so that NaN fails as well. With `3 5 8` as the value,
                // index 1 and index 1.7 both give 5; -0.5 and 3 fail.
                if (!(index >= 0 && index < static_cast<double>(items.size()))) fail();
                value = items[static_cast<std::size_t>(index)];
            }
            const auto number = parseNumber(value);
            if (!number) fail();
            return *number;
        }
    };
};

const Binding* Scope::find(std::string_view name) const {
    // Looked up for every hole in every frame: most names differ in length or in their first letter.
    const char first = name.empty() ? '\0' : name[0];
    // The innermost scope comes first, so its binding hides one of the same name further out.
    for (const Scope* scope = this; scope; scope = scope->outer) {
        for (const Binding& binding : scope->own) {
            const std::string& own = binding.name;
            if (own.size() == name.size() && own.c_str()[0] == first && own == name) return &binding;
        }
    }
    return nullptr;
}

const Value* Scope::value(std::string_view name) const {
    const Binding* binding = find(name);
    if (!binding) return nullptr;
    // A value younger than `rewind` is not seen yet: with a rewind of 3, age 2 gives `before` and
    // age 3 gives `now`. The rewind is that of the scope asked, even if an outer one holds the
    // binding.
    const bool isRewound = binding->before && binding->now.age && *binding->now.age < rewind;
    return isRewound ? &*binding->before : &binding->now;
}

// Changes this scope only; a binding of the same name further out is hidden, not replaced.
// Pointers from `find` or `value` should not be kept across this call, as it may overwrite or move
// what they lead to.
void Scope::set(Binding binding) {
    const auto found = std::ranges::find(own, binding.name, &Binding::name);
    (found == own.end() ? own.emplace_back() : *found) = std::move(binding);
}

// `x{a}y{b+1}z` gives the holes `a` after `x` and `b+1` after `y`, with `z` as the text after. A
// hole ends at the first closing brace, and a closing brace outside a hole is plain text.
Template::Template(std::string_view source, std::string place) : place_(std::move(place)) {
    for (std::size_t open; (open = source.find('{')) != std::string_view::npos;) {
        const std::size_t close = source.find('}', open);
        if (close == std::string_view::npos || close == open + 1)
            throw ArtError(place_ + ": a '{' is left open");
        const std::string_view formula = source.substr(open + 1, close - open - 1);
        // The name must fill the whole hole. `{a}` passes on any text, while `{ a }`, with its
        // spaces, is a formula and needs a number.
        const bool isName = nameLength(formula) == formula.size();
        holes_.push_back({std::string(source.substr(0, open)), std::string(formula), isName,
                          isName ? nullptr : Compiled::compile(formula)});
        source.remove_prefix(close + 1);
    }
    textAfter_ = source;
}

// Gives the name if the template is one bare name and nothing else, or null. The pointer leads
// into this template.
const std::string* Template::passedName() const {
    const bool isOneName =
        holes_.size() == 1 && holes_[0].isName && holes_[0].textBefore.empty() && textAfter_.empty();
    return isOneName ? &holes_[0].formula : nullptr;
}

double Template::evaluate(const Hole& hole, const Scope& scope) const {
    return hole.compiled->evaluate(scope, place_, hole.formula);
}

void Template::fill(std::string& text, const Hole& hole, const Scope& scope,
                    std::optional<int>* youngest) const {
    // A formula's result is formatted and has no age. A name's text goes in unchanged, so `007`
    // keeps its zeros.
    if (!hole.isName) {
        text += formatNumber(evaluate(hole, scope));
        return;
    }
    const Value& value = require(scope, hole.formula, place_);
    text += value.text;
    // Keeps the smallest age, that of the parameter which changed last; a value without an age
    // does not count.
    if (youngest && value.age && (!*youngest || *value.age < **youngest)) *youngest = value.age;
}

std::string Template::expand(const Scope& scope) const {
    std::string text;
    for (const Hole& hole : holes_) {
        text += hole.textBefore;
        fill(text, hole, scope);
    }
    text += textAfter_;
    return text;
}

Value Template::value(const Scope& scope) const {
    Value value;
    for (const Hole& hole : holes_) {
        value.text += hole.textBefore;
        fill(value.text, hole, scope, &value.age);
    }
    value.text += textAfter_;
    return value;
}

double Template::number(const Scope& scope) const {
    // A lone hole needs no text in between, where that gives the same number.
    if (holes_.size() == 1 && holes_[0].textBefore.empty() && textAfter_.empty()) {
        const Hole& hole = holes_[0];
        if (hole.isName) {
            // Parsed directly, without rounding, just as it would be after `expand`.
            const std::string& text = require(scope, hole.formula, place_).text;
            if (const auto number = parseNumber(text)) return *number;
            throw ArtError(place_ + ": '" + text + "' is not a number");
        }
        // Written to three decimals and read back, a number below this comes back as it was rounded.
        constexpr double kExactBelow = 1e9;
        const double value = evaluate(hole, scope);
        // Below this limit a number has at most nine digits before the point and three after,
        // which fit the twelve that `formatNumber` writes.
        if (const double rounded = roundNumber(value); std::abs(rounded) < kExactBelow) return rounded;
        // Larger numbers lose decimals in the text: 1234567890.126 comes back as 1234567890.13.
        // One so large that rounding overflows is written as `inf`, which `parseNumber` refuses.
        const std::string text = formatNumber(value);
        if (const auto number = parseNumber(text)) return *number;
        throw ArtError(place_ + ": '" + text + "' is not a number");
    }
    // The parts are joined as text before they are read: `10{a}` with 5 for `a` is 105.
    const std::string text = expand(scope);
    if (const auto number = parseNumber(text)) return *number;
    throw ArtError(place_ + ": '" + text + "' is not a number");
}

// Leaves out the plain text, which is the same each time, so keys compare only within one
// template. The line break keeps `ab`, `c` apart from `a`, `bc`.
std::string Template::key(const Scope& scope) const {
    std::string key;
    for (const Hole& hole : holes_) {
        fill(key, hole, scope);
        key += '\n';
    }
    return key;
}

// Agrees with the age that `value` gives, without building the text: formulas add nothing here
// either.
std::optional<int> Template::age(const Scope& scope) const {
    std::optional<int> youngest;
    for (const Hole& hole : holes_) {
        const auto age = hole.isName ? require(scope, hole.formula, place_).age : std::nullopt;
        if (age && (!youngest || *age < *youngest)) youngest = age;
    }
    return youngest;
}

void Template::collectNames(NameSet& names) const {
    for (const Hole& hole : holes_) {
        // Scans the formula's text instead of its tree, so names behind a fault are found too.
        // `list[i]+2` gives `list` and `i`; other characters are skipped one by one.
        for (std::string_view rest = hole.formula; !rest.empty();) {
            const std::size_t length = nameLength(rest);
            if (length > 0) names.emplace(rest.substr(0, length));
            rest.remove_prefix(std::max<std::size_t>(length, 1));
        }
    }
}

std::optional<double> parseNumber(std::string_view text) {
    if (text == "true" || text == "yes") return 1;
    if (text == "false" || text == "no") return 0;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so `5px`, a leading space and an empty text give nothing.
    // `from_chars` accepts `inf` and `nan`, hence the last test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Rounds to thousandths, halves away from zero: 2.71828 becomes 2.718, and -0.0004 becomes 0.
double roundNumber(double number) {
    return std::round(number * 1000) / 1000 + 0.0;  // Adding zero turns -0 into 0.
}

// Writes no trailing zeros: 3 gives `3` and 0.5 gives `0.5`. `to_chars` adds no terminator, so the
// string is made from the two ends; twelve digits with sign, point and exponent fit the buffer
// easily.
std::string formatNumber(double number) {
    char digits[32];
    return {digits,
            std::to_chars(digits, digits + sizeof digits, roundNumber(number), std::chars_format::general, 12)
                .ptr};
}

// Empty parts are dropped, so several separators in a row count as one and `a  b` has two parts.
// The parts are views into `text`, whose owner must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        if (!part.empty()) parts.push_back(part);
        // The last part has no separator behind it, and the limit keeps the removal within the
        // text.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return parts;
}

}  // namespace rt::art
