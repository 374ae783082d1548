#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt::art {

class Pack;

using NameSet = std::set<std::string, std::less<>>;

struct Value {
    std::string text;
    std::optional<int> age = {};  ///< Frames since a key set it; empty when it has always been so.

    bool operator==(const Value&) const = default;
};

/// A parameter as it stands at one moment.
struct Binding {
    std::string name;
    Value now;
    std::optional<Value> before = {};  ///< What it was until the key, for blending.

    bool operator==(const Binding&) const = default;
};

/// The parameters of one symbol, inside those of the symbols around it.
class Scope {
public:
    const Binding* find(std::string_view name) const;
    /// Null when no symbol binds it.
    const Value* value(std::string_view name) const;
    void set(Binding binding);

    const Scope* outer = nullptr;
    Pack* stage = nullptr;  ///< The folder of the innermost stage symbol.
    int depth = 0;
    int rewind = 0;  ///< Changes younger than this many frames are seen as not having happened.
    std::vector<Binding> own;
    std::size_t given = 0;  ///< How many of the first bindings came from whoever placed the symbol.
};

/// A text with holes: "{name}", "{list[2]}", "{-w/2 + 4}". Its faults throw `ArtError` with its place.
class Template {
public:
    Template() = default;
    Template(std::string_view source, std::string place);

    bool isLiteral() const { return holes_.empty(); }
    /// Every hole is a parameter's name, so that filling it fails only where `age` does.
    bool fillsNamesOnly() const { return std::ranges::all_of(holes_, &Hole::isName); }
    /// The parameter's name when the whole text is "{name}".
    const std::string* passedName() const;
    const std::string& place() const { return place_; }

    std::string expand(const Scope& scope) const;
    double number(const Scope& scope) const;
    /// The filled holes alone: it tells expansions apart and is cheap for long texts.
    std::string key(const Scope& scope) const;
    /// Frames since the latest key on a parameter that it reads as text.
    std::optional<int> age(const Scope& scope) const;
    /// The expansion with its age, in one pass.
    Value value(const Scope& scope) const;
    void collectNames(NameSet& names) const;

private:
    /// A formula read once, so that evaluating it takes no parsing.
    struct Compiled;

    struct Hole {
        std::string textBefore;
        std::string formula;
        bool isName;
        std::shared_ptr<const Compiled> compiled = {};  ///< Null for a name.
    };

    /// `youngest`, when given, takes the age of a parameter filled in that is younger.
    void fill(std::string& text, const Hole& hole, const Scope& scope,
              std::optional<int>* youngest = nullptr) const;
    double evaluate(const Hole& hole, const Scope& scope) const;

    std::vector<Hole> holes_;
    std::string textAfter_;
    std::string place_;
};

/// A constant, or a formula over parameters.
struct Number {
    double constant = 0;
    std::shared_ptr<const Template> formula = {};

    double operator()(const Scope& scope) const { return formula ? formula->number(scope) : constant; }
};

std::optional<double> parseNumber(std::string_view text);
/// To three decimals, as `formatNumber` writes it.
double roundNumber(double number);
/// To three decimals, without trailing zeros.
std::string formatNumber(double number);
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace rt::art
