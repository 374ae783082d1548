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

/// The four operations and parentheses, over numbers and parameters.
class Formula {
public:
    Formula(std::string_view text, const Scope& scope, const std::string& place)
        : whole_(text), rest_(text), scope_(scope), place_(place) {}

    double evaluate() {
        const double result = sum();
        if (!rest_.empty() || !std::isfinite(result)) fail();
        return result;
    }

private:
    bool take(char wanted) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        for (double result = product();;) {
            if (take('+')) {
                result += product();
            } else if (take('-')) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take('*')) {
                result *= factor();
            } else if (take('/')) {
                result /= factor();
            } else {
                return result;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return closedBy(')');
        if (nameLength(rest_) > 0) return parameter();

        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return number;
    }

    double closedBy(char bracket) {
        const double result = sum();
        if (!take(bracket)) fail();
        return result;
    }

    double parameter() {
        const std::string_view name = rest_.substr(0, nameLength(rest_));
        rest_.remove_prefix(name.size());
        std::string_view text = require(scope_, name, place_).text;
        if (take('[')) {
            const auto items = split(text, ' ');
            const double index = closedBy(']');
            if (!(index >= 0 && index < static_cast<double>(items.size()))) fail();
            text = items[static_cast<std::size_t>(index)];
        }
        const auto number = parseNumber(text);
        if (!number) fail();
        return *number;
    }

    [[noreturn]] void fail() const {
        throw ArtError(place_ + ": '{" + std::string(whole_) + "}' gives no number");
    }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
    const std::string& place_;
};

}  // namespace

const Binding* Scope::find(std::string_view name) const {
    const auto found = std::ranges::find(own, name, &Binding::name);
    if (found != own.end()) return &*found;
    return outer ? outer->find(name) : nullptr;
}

const Value* Scope::value(std::string_view name) const {
    const Binding* binding = find(name);
    if (!binding) return nullptr;
    const bool isRewound = binding->before && binding->now.age && *binding->now.age < rewind;
    return isRewound ? &*binding->before : &binding->now;
}

void Scope::set(Binding binding) {
    const auto found = std::ranges::find(own, binding.name, &Binding::name);
    (found == own.end() ? own.emplace_back() : *found) = std::move(binding);
}

Template::Template(std::string_view source, std::string place) : place_(std::move(place)) {
    for (std::size_t open; (open = source.find('{')) != std::string_view::npos;) {
        const std::size_t close = source.find('}', open);
        if (close == std::string_view::npos || close == open + 1)
            throw ArtError(place_ + ": a '{' is left open");
        const std::string_view formula = source.substr(open + 1, close - open - 1);
        holes_.push_back({std::string(source.substr(0, open)), std::string(formula),
                          nameLength(formula) == formula.size()});
        source.remove_prefix(close + 1);
    }
    textAfter_ = source;
}

const std::string* Template::passedName() const {
    const bool isOneName =
        holes_.size() == 1 && holes_[0].isName && holes_[0].textBefore.empty() && textAfter_.empty();
    return isOneName ? &holes_[0].formula : nullptr;
}

std::string Template::fill(const Hole& hole, const Scope& scope) const {
    if (hole.isName) return require(scope, hole.formula, place_).text;
    return formatNumber(Formula(hole.formula, scope, place_).evaluate());
}

std::string Template::expand(const Scope& scope) const {
    std::string text;
    for (const Hole& hole : holes_) text += hole.textBefore + fill(hole, scope);
    return text += textAfter_;
}

double Template::number(const Scope& scope) const {
    const std::string text = expand(scope);
    if (const auto number = parseNumber(text)) return *number;
    throw ArtError(place_ + ": '" + text + "' is not a number");
}

std::string Template::key(const Scope& scope) const {
    std::string key;
    for (const Hole& hole : holes_) key += fill(hole, scope) + '\n';
    return key;
}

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
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    char digits[32];
    const double rounded = std::round(number * 1000) / 1000 + 0.0;  // Adding zero turns -0 into 0.
    return {digits,
            std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::general, 12).ptr};
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        if (!part.empty()) parts.push_back(part);
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return parts;
}

}  // namespace rt::art
