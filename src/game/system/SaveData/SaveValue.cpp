/*
 * Converts a saved value to whatever type the caller asks for. The whole-number readers build on
 * one another: asInt() narrows asInt64(), which narrows asNumber(), where anything that is not
 * finite has become 0. The array readers fall back on shared empty objects when there is no array
 * or no such element. Typed vectors convert their elements once, when they are built.
 */
#include "game/system/SaveData/SaveValue.h"

#include "corvale/utility/Str.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace game {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
/// Up to here a double holds every whole number.
constexpr double LARGEST_WHOLE = 9007199254740992.0;

/// A blank text is 0; one that is not a number as a whole is NaN.
double parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return 0;
    }
    // Only the blanks at both ends are dropped, and the rest must be used up: " 12 " gives 12, but
    // "12a" stops at the "a" and gives NaN. So do "+5", as from_chars takes no leading plus, and
    // "1e999", which is out of range.
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    return error == std::errc() && stop == end ? number : NOT_A_NUMBER;
}

SaveValue convertedElement(const SaveValue& item, SaveValue::Element element) {
    switch (element) {
        case SaveValue::Element::Int: return item.asInt();
        // Wraps around where Int clamps: -1 becomes 4294967295, while 3000000000 as Int becomes
        // 2147483647.
        case SaveValue::Element::Uint: return static_cast<std::uint32_t>(item.asInt64());
        case SaveValue::Element::Number: return item.asNumber();
        // Null stays null instead of turning into an empty text.
        case SaveValue::Element::Text: return item.isNull() ? SaveValue(nullptr) : SaveValue(item.asString());
        // A text is true unless it is empty, so "0" gives true here although asBool() reads it as
        // false.
        case SaveValue::Element::Bool: return item.isText() ? !item.asString().empty() : item.asBool();
        case SaveValue::Element::Any: break;
    }
    return item;
}

}  // namespace

SaveValue SaveValue::typedVector(VectorType type, Array items) {
    for (SaveValue& item : items) {
        // An item that is no array becomes an empty inner vector: as nested Int, {{"1", "2"}, 3}
        // turns into {{1, 2}, {}}.
        item = type.nested ? typedVector({type.element, false}, item.asArray())
                           : convertedElement(item, type.element);
    }
    SaveValue vector;
    vector.content = std::move(items);
    vector.type = type;
    return vector;
}

int SaveValue::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t SaveValue::asInt64() const {
    // Clamped before the cast, because converting a double outside the target's range is
    // undefined. The cast drops the fraction, so -2.7 gives -2.
    return static_cast<std::int64_t>(std::clamp(asNumber(), -LARGEST_WHOLE, LARGEST_WHOLE));
}

double SaveValue::asNumber() const {
    double number = 0;
    if (isBool()) {
        number = std::get<bool>(content) ? 1 : 0;
    } else if (isNumber()) {
        number = std::get<double>(content);
    } else if (isText()) {
        number = parseNumber(std::get<std::string>(content));
    }
    return std::isfinite(number) ? number : 0;
}

std::string SaveValue::asString() const {
    if (isBool()) {
        return std::get<bool>(content) ? "true" : "false";
    }
    if (isNumber()) {
        // A NaN is written as an empty text, which reads back as 0.
        return std::isnan(std::get<double>(content)) ? ""
                                                     : corvale::Str::fromNumber(std::get<double>(content));
    }
    if (isText()) {
        return std::get<std::string>(content);
    }
    // Null and missing values get here too and give an empty text, having size 0. Nesting is lost:
    // {{1, 2}, {3}} gives "1,2,3".
    std::string joined;
    for (std::size_t index = 0; index < size(); ++index) {
        joined += (index > 0 ? "," : "") + at(index).asString();
    }
    return joined;
}

const SaveValue::Array& SaveValue::asArray() const {
    static const Array none;
    return isArray() ? std::get<Array>(content) : none;
}

std::vector<int> SaveValue::asInts() const {
    std::vector<int> numbers(size());
    std::ranges::transform(asArray(), numbers.begin(), &SaveValue::asInt);
    return numbers;
}

std::vector<std::string> SaveValue::asStrings() const {
    std::vector<std::string> texts(size());
    std::ranges::transform(asArray(), texts.begin(), &SaveValue::asString);
    return texts;
}

const SaveValue& SaveValue::at(std::size_t index) const {
    static const SaveValue missing;
    return index < size() ? asArray()[index] : missing;
}

SaveValue& SaveValue::operator[](std::size_t index) {
    // A scalar is discarded here. New elements start as missing, and neither they nor what the
    // caller assigns are converted to a typed vector's element type. Lengthening can move the
    // elements, so references from earlier calls may no longer hold.
    Array& items = isArray() ? std::get<Array>(content) : content.emplace<Array>();
    items.resize(std::max(items.size(), index + 1));
    return items[index];
}

bool SaveValue::operator==(const SaveValue& other) const {
    // A typed vector and a plain array with the same elements differ.
    return type == other.type && content == other.content;
}

bool SaveValue::looselyEquals(const SaveValue& other) const {
    if (isNull() || other.isNull()) {
        // Null equals only null or missing, not 0 or an empty text.
        return isNull() == other.isNull();
    }
    if (isArray() || other.isArray() || (isText() && other.isText())) {
        return *this == other;
    }
    // Unlike asNumber(), a text that is no number must not pass for 0 here.
    const auto numeric = [](const SaveValue& value) {
        // A boolean skips the text form, since "true" would parse as NaN. Thus true equals "1" and
        // 5 equals " 5 ", while "abc" equals no number, as NaN compares unequal to everything.
        return value.isBool() ? value.asNumber() : parseNumber(value.asString());
    };
    return numeric(*this) == numeric(other);
}

}  // namespace game
