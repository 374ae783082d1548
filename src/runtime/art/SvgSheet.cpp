/*
 * Parses an SVG file once and cuts single drawings out of it as self-contained markup. The
 * constructor indexes elements by id and picks out the drawings; cut() then lets collect() walk
 * one of them to find its parameters and the elements it refers to, and copies these into a small
 * new document. The parsed sheet is not changed by cutting, so drawings can be cut in any order.
 * Offsets into the text are turned into line numbers for error messages.
 */
#include "runtime/art/SvgSheet.h"

#include <algorithm>
#include <sstream>

#include "runtime/Error.h"

namespace rt::art {

namespace {

// Looked for only in what a drawing reaches; elsewhere in the sheet these elements do no harm.
const NameSet kUnsupported = {"clipPath", "filter", "mask", "pattern", "style", "text", "image"};
/// These describe the sheet, not the drawings in it.
const NameSet kSheetAttributes = {"xmlns",  "xmlns:xlink", "viewBox",     "width",
                                  "height", "version",     "baseProfile", "id"};

/// The id in `href="#id"` or `fill="url(#id)"`.
std::string_view referenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    // For "url(#sky)" the bracket is at 8, so 3 characters from position 5 give "sky". The view
    // points into the document's memory.
    if (value.starts_with("url(#")) return value.substr(5, value.find(')') - 5);
    return {};
}

bool isWithin(pugi::xml_node node, pugi::xml_node ancestor) {
    return node && (node == ancestor || isWithin(node.parent(), ancestor));
}

}  // namespace

SvgSheet::SvgSheet(std::string file, std::string text) : file_(std::move(file)) {
    // Must come before parsing, because placeAt() needs the line ends to report a parse error.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) {
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
    if (const auto result = document_.load_buffer(text.data(), text.size()); !result) {
        throw ArtError(placeAt(result.offset) + ": " + result.description());
    }

    document_.find_node([this](pugi::xml_node node) {
        // SVG Tiny knows links only by their long name.
        node.attribute("href").set_name("xlink:href");
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !byId_.emplace(id, node).second) {
            throw ArtError(placeAt(node.offset_debug()) + ": the id '" + id + "' is used twice");
        }
        // Gradients can be referred to by id but are not drawings themselves. Elements below the
        // top level are likewise only indexed.
        const bool isPaint = std::string_view(node.name()).ends_with("Gradient");
        if (!id.empty() && !isPaint && node.parent() == document_.document_element()) drawings_.push_back(id);
        // Returning false keeps the search going, so it visits the whole tree.
        return false;
    });
}

std::string SvgSheet::placeAt(std::ptrdiff_t offset) const {
    return file_ + ":" + std::to_string(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
}

std::string SvgSheet::placeOf(const std::string& id) const {
    return placeAt(byId_.at(id).offset_debug());
}

void SvgSheet::collect(pugi::xml_node node, Nodes& open, Nodes& needed, Symbol& symbol) const {
    if (kUnsupported.contains(node.name())) {
        throw ArtError(placeAt(node.offset_debug()) + ": a drawing cannot hold <" + node.name() + ">");
    }
    open.push_back(node);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        // A "data-" attribute declares a parameter with its default value. The first one met wins,
        // so an outer element goes before its children and before what they refer to.
        if (name.starts_with("data-") && !symbol.declares(name.substr(5))) {
            symbol.params.push_back({std::string(name.substr(5)), Template(attribute.value(), symbol.place)});
        }
        const std::string_view id = referenceIn(attribute);
        if (id.empty()) continue;
        const auto target = byId_.find(id);
        if (target == byId_.end()) {
            throw ArtError(placeAt(node.offset_debug()) + ": the sheet has no '#" + std::string(id) + "'");
        }
        // `open` is the path from the drawing to this element, across references too. Meeting a
        // target on it again would recurse forever.
        if (std::ranges::count(open, target->second) > 0)
            throw ArtError(placeAt(node.offset_debug()) + ": the drawing contains itself");
        if (std::ranges::count(needed, target->second) > 0) continue;
        // The target's own references are added first: if a shape uses gradient B and B refers to
        // A, `needed` becomes A, B.
        collect(target->second, open, needed, symbol);
        // A part of an element that is being walked is copied with that element.
        const auto holdsTarget = [&](pugi::xml_node walked) { return isWithin(target->second, walked); };
        if (std::ranges::none_of(open, holdsTarget)) needed.push_back(target->second);
    }
    for (const pugi::xml_node child : node.children()) collect(child, open, needed, symbol);
    open.pop_back();
}

Symbol SvgSheet::cut(Pack& pack, const std::string& id) const {
    Symbol symbol{.name = id, .place = placeOf(id), .pack = &pack};
    const pugi::xml_node drawing = byId_.at(id);
    Nodes open, needed;
    collect(drawing, open, needed, symbol);

    pugi::xml_document cutting;
    pugi::xml_node defs = cutting.append_child("defs");
    for (const pugi::xml_node node : needed) defs.append_copy(node);
    // The group stands in for the sheet's root, so attributes set there, such as a common fill,
    // are still inherited by the drawing.
    pugi::xml_node group = cutting.append_child("g");
    for (const pugi::xml_attribute attribute : document_.document_element().attributes()) {
        if (!kSheetAttributes.contains(attribute.name())) group.append_copy(attribute);
    }
    group.append_copy(drawing);

    std::ostringstream markup;
    cutting.print(markup, "", pugi::format_raw);
    symbol.drawing.emplace(Template(markup.str(), symbol.place));
    return symbol;
}

}  // namespace rt::art
