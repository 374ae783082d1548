#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runtime/art/Symbol.h"

namespace rt::art {

/// An SVG file whose top-level elements are drawings.
class SvgSheet {
public:
    SvgSheet(std::string file, std::string text);

    const std::vector<std::string>& drawings() const { return drawings_; }
    std::string placeOf(const std::string& id) const;
    /// The drawing with what it refers to, and no more of the sheet.
    Symbol cut(Pack& pack, const std::string& id) const;

private:
    using Nodes = std::vector<pugi::xml_node>;

    std::string placeAt(std::ptrdiff_t offset) const;
    /// Adds what `node` refers to to `needed`, each after what it refers to itself. `open` holds the elements
    /// that are being walked.
    void collect(pugi::xml_node node, Nodes& open, Nodes& needed, Symbol& symbol) const;

    std::string file_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node, std::less<>> byId_;
    std::vector<std::string> drawings_;
};

}  // namespace rt::art
