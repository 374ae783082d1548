/*
 * Turns a value into the text and type code of its table row, and back. Encoding picks the code
 * from the value's vector type and joins the elements, one level deep for inner arrays. Decoding
 * looks the code up in the same table, splits at the same terminators and reads each piece by its
 * element type.
 */
#include "game/system/SaveData/SaveCodec.h"

#include "corvale/utility/Str.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game::SaveCodec {
namespace {

using Element = SaveValue::Element;
using VectorType = SaveValue::VectorType;

struct ArrayCode {
    std::string_view code;
    VectorType type;
};

// The codes stand in saved rows, so renaming one makes older rows read as scalars. The lookup in
// encode is not checked for failure: each element type needs a flat and a nested entry.
constexpr std::array<ArrayCode, 12> ARRAY_CODES{{
    {"A", {Element::Any, false}},
    {"AA", {Element::Any, true}},
    {"VI", {Element::Int, false}},
    {"VVI", {Element::Int, true}},
    {"VUI", {Element::Uint, false}},
    {"VVUI", {Element::Uint, true}},
    {"VN", {Element::Number, false}},
    {"VVN", {Element::Number, true}},
    {"VS", {Element::Text, false}},
    {"VVS", {Element::Text, true}},
    {"VB", {Element::Bool, false}},
    {"VVB", {Element::Bool, true}},
}};

std::string elementText(SaveValue& item, Element element) {
    if (item.isNull() && !item.isMissing()) {
        return "null";
    }
    const std::string text = item.asString();
    if (item.isArray() || !(text.empty() || text == "undefined")) {
        return text;
    }
    // The caller's element becomes what a typed vector makes of an empty text, so the copy that a
    // flush remembers agrees with the row.
    item = SaveValue::typedVector({element}, {""}).at(0);
    return "";
}

/// The elements' texts, each followed by `terminator`.
std::string joined(SaveValue& items, Element element, char terminator) {
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        SaveValue& item = items[index];
        // Only the outer level descends: [[1, 2], [3]] gives "1\t2\t\n3\t\n", while an empty array
        // gives "".
        const bool isLine = terminator == '\n' && item.isArray();
        text += (isLine ? joined(item, element, '\t') : elementText(item, element)) + terminator;
    }
    return text;
}

/// The pieces that end in `terminator`; what follows the last one is dropped.
std::vector<std::string> pieces(std::string_view text, char terminator) {
    std::vector<std::string> found = corvale::Str::split(text, {&terminator, 1});
    // Needs at least one piece from the split, even for an empty text.
    found.pop_back();
    return found;
}

SaveValue readPiece(const std::string& piece, Element element) {
    const bool isNothing = piece == "null" || piece == "undefined";
    if (element == Element::Bool) {
        // Any other text counts as true, even "0".
        return !isNothing && !piece.empty() && piece != "false";
    }
    if (element == Element::Text && isNothing) {
        return nullptr;
    }
    if (element == Element::Any && (piece == "true" || piece == "false")) {
        return piece == "true";
    }
    // Numbers are still text here; decode passes them on to typedVector.
    return piece;
}

SaveValue::Array readItems(const std::string& text, VectorType type, char terminator) {
    SaveValue::Array items;
    for (const std::string& piece : pieces(text, terminator)) {
        items.push_back(type.nested ? SaveValue(readItems(piece, {type.element}, '\t'))
                                    : readPiece(piece, type.element));
    }
    return items;
}

}  // namespace

Encoded encode(SaveValue& value) {
    if (!value.isArray()) {
        return {value.isBool() ? SaveValue(value.asString()) : value, "P"};
    }
    VectorType type = value.vectorType();
    // A plain array may hold arrays without its type saying so; one is enough to choose the nested
    // code.
    type.nested = type.nested || std::ranges::any_of(value.asArray(), &SaveValue::isArray);
    const std::string_view code = std::ranges::find(ARRAY_CODES, type, &ArrayCode::type)->code;
    return {joined(value, type.element, '\n'), std::string(code)};
}

SaveValue decode(const SaveValue& stored, const std::string& type) {
    std::string text = stored.asString();
    const auto* found = std::ranges::find(ARRAY_CODES, type, &ArrayCode::code);
    if (found == ARRAY_CODES.end()) {
        // A scalar number comes back as text, and the text "true" as a bool.
        return stored.isNull() ? stored : readPiece(text, Element::Any);
    }
    if (const auto lineEnd = text.find("\r\n"); lineEnd != std::string::npos) {
        text.erase(lineEnd, 1);
    }
    SaveValue::Array items = readItems(text, found->type, '\n');
    return found->type.element == Element::Any ? SaveValue(items)
                                               : SaveValue::typedVector(found->type, std::move(items));
}

}  // namespace game::SaveCodec
