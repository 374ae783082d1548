/*
 * Turns art as written, with holes for parameters, into drawings and text blocks for a given
 * scope. A drawing is expanded to SVG, loaded and cached by the key its template makes from the
 * scope. A text is built afresh each time, one property after another, through a table of setters
 * that also serves as the list of valid names. Bad values end in an `ArtError` that begins with
 * the place they came from.
 */
#include "runtime/art/Content.h"

#include <algorithm>
#include <charconv>

#include "runtime/Error.h"

namespace rt::art {

namespace {

/// One property of a text with its holes filled.
struct Property {
    std::string text;
    // Only a reference, so a `Property` is meant to last no longer than the setter call it is
    // built for.
    const std::string& place;

    [[noreturn]] void fail(const std::string& wanted) const {
        throw ArtError(place + ": expected " + wanted + ", not '" + text + "'");
    }
    std::string_view item(std::size_t index) const {
        const auto items = split(text, ' ');
        // This check is what makes lists such as `box` demand all their numbers: three items fail
        // at index 3.
        if (index >= items.size()) fail("a longer list");
        return items[index];
    }
    double number(std::size_t index = 0) const {
        const auto parsed = parseNumber(item(index));
        if (!parsed) fail("a number");
        return *parsed;
    }
    std::uint32_t color() const { return parseColor(item(0), place); }
    /// `names` are in the order of the enumerators.
    template <class Enum>
    Enum choice(std::string_view names) const {
        const auto known = split(names, ' ');
        const auto found = std::ranges::find(known, text);
        if (found == known.end()) fail("one of: " + std::string(names));
        // The position in `names` becomes the enumerator's value, so "right" in "left center
        // right" gives 2. Reordering either the string or the enum would quietly change the
        // result.
        return static_cast<Enum>(found - known.begin());
    }
};

using Setter = void (*)(TextBlock&, const Property&);

// No two setters write the same field, so the order in which properties are applied does not
// matter. Keep it so: they are applied in the order of their names, not as written.
const std::map<std::string_view, Setter> kTextProperties = {
    {"text", [](TextBlock& b, const Property& p) { b.text = p.text; }},
    {"size", [](TextBlock& b, const Property& p) { b.style.size = p.number(); }},
    {"color", [](TextBlock& b, const Property& p) { b.style.color = p.color(); }},
    {"weight",
     [](TextBlock& b, const Property& p) { b.style.weight = p.choice<FontWeight>("regular bold black"); }},
    {"align",
     [](TextBlock& b, const Property& p) { b.style.align = p.choice<TextAlign>("left center right"); }},
    {"valign",
     [](TextBlock& b, const Property& p) { b.verticalAlign = p.choice<VerticalAlign>("top middle bottom"); }},
    {"leading", [](TextBlock& b, const Property& p) { b.style.leading = p.number(); }},
    {"spacing", [](TextBlock& b, const Property& p) { b.style.spacing = p.number(); }},
    {"shrink", [](TextBlock& b, const Property& p) { b.shrinks = p.number() != 0; }},
    {"box",
     [](TextBlock& b, const Property& p) {
         b.box = Rect{p.number(0), p.number(1), p.number(2), p.number(3)};
     }},
    {"outline",
     [](TextBlock& b, const Property& p) {
         // The list is a colour and then a width, as in "#4a3238 2"; leaving out the width fails.
         b.style.outlineColor = p.color();
         b.style.outlineWidth = p.number(1);
     }},
    {"wrap",
     [](TextBlock& b, const Property& p) {
         b.wrapWidth = p.number();
         // A width of 0 turns wrapping off.
         b.wraps = b.wrapWidth != 0;
     }},
};

}  // namespace

// Returns a reference into the cache. It holds while other variants are added, but a later call
// that finds the cache full empties it, so copy the pointer to keep the drawing longer.
const DrawingPtr& DrawingSource::resolve(Graphics& graphics, const Scope& scope) const {
    constexpr std::size_t kMaxVariants = 256;
    std::string key = markup_.key(scope);
    if (const auto found = variants_.find(key); found != variants_.end()) return found->second;

    DrawingPtr drawing = graphics.loadSvg(markup_.expand(scope));
    // Thrown before anything is stored, so a failed drawing is tried again on the next call.
    if (!drawing) throw ArtError(markup_.place() + ": the drawing is not valid SVG");
    // Parameters that change all the time would otherwise grow the cache without end. It is
    // emptied whole, and the variants still in use are loaded again when asked for.
    if (variants_.size() >= kMaxVariants) variants_.clear();
    return variants_[std::move(key)] = std::move(drawing);
}

bool TextSource::isProperty(std::string_view name) {
    return kTextProperties.contains(name);
}

TextBlock TextSource::resolve(const Scope& scope) const {
    TextBlock block;
    // `at` throws `std::out_of_range` for an unknown name, so names have to pass `isProperty`
    // before they are put in `properties`.
    for (const auto& [name, value] : properties)
        kTextProperties.at(name)(block, {value.expand(scope), value.place()});
    return block;
}

std::uint32_t parseColor(std::string_view text, const std::string& place) {
    std::string digits;
    if (text.starts_with('#')) {
        // The short form doubles each digit: "#abc" becomes "aabbcc". Without the leading '#',
        // `digits` stays empty and fails the length check below.
        for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    }
    std::uint32_t color = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so "#12g456" leaves the
    // pointer short of the end.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
        throw ArtError(place + ": '" + std::string(text) + "' is not a colour such as \"#4a3238\"");
    }
    return color;
}

}  // namespace rt::art
