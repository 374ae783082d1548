#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace game {

/// One saved value: missing, null, a boolean, a number, a text or an array of values.
///
/// Numbers come back from the file as texts, so every reader converts, and none throws: what cannot be
/// converted reads as 0, false or empty, and so does an index past the end of an array.
///
///     data["rows"] = std::vector<std::vector<int>>{{1, 2}, {3}};
///     data.get("rows").at(1).at(0).asInt();
class SaveValue {
public:
    using Array = std::vector<SaveValue>;

    /// What a typed vector holds; its elements keep that type across a restart. Plain arrays hold Any.
    enum class Element { Any, Int, Uint, Number, Text, Bool };

    /// The type of an array's elements, and whether they sit in inner vectors (typed vectors only).
    struct VectorType {
        Element element = Element::Any;
        bool nested = false;
        bool operator==(const VectorType&) const = default;
    };

    /// A missing value, as a key that was never stored reads.
    SaveValue() = default;
    SaveValue(std::nullptr_t) : content(nullptr) {}
    SaveValue(std::same_as<bool> auto flag) : content(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) SaveValue(Number number)
        : content(static_cast<double>(number)) {}
    SaveValue(const char* text) : content(std::string(text)) {}
    SaveValue(std::string text) : content(std::move(text)) {}
    /// A plain array, to any depth.
    template <class T>
    SaveValue(const std::vector<T>& items) : content(Array(items.begin(), items.end())) {}

    /// A typed vector, with the items converted to its element type.
    static SaveValue typedVector(VectorType type, Array items = {});

    bool isMissing() const { return std::holds_alternative<std::monostate>(content); }
    /// Null or missing.
    bool isNull() const { return isMissing() || std::holds_alternative<std::nullptr_t>(content); }
    bool isBool() const { return std::holds_alternative<bool>(content); }
    bool isNumber() const { return std::holds_alternative<double>(content); }
    bool isText() const { return std::holds_alternative<std::string>(content); }
    bool isArray() const { return std::holds_alternative<Array>(content); }
    VectorType vectorType() const { return type; }

    /// True for true and for whatever reads as a number other than 0.
    bool asBool() const { return asNumber() != 0; }
    int asInt() const;
    std::int64_t asInt64() const;
    double asNumber() const;
    /// Empty for null; an array gives its elements joined by commas.
    std::string asString() const;
    /// Empty for anything but an array.
    const Array& asArray() const;
    std::vector<int> asInts() const;
    std::vector<std::string> asStrings() const;

    std::size_t size() const { return asArray().size(); }
    /// The element, or a missing value.
    const SaveValue& at(std::size_t index) const;
    /// The element, to change in place. Makes this an array if it is none, and lengthens it as needed.
    SaveValue& operator[](std::size_t index);
    void push(SaveValue item) { (*this)[size()] = std::move(item); }

    /// Deep, types included: the number 5 and the text "5" differ.
    bool operator==(const SaveValue& other) const;
    /// Scalars compare as numbers when either is a number or a boolean; arrays compare as with ==.
    bool looselyEquals(const SaveValue& other) const;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Array> content;
    VectorType type;
};

}  // namespace game
