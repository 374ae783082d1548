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
    std::string placeAt(std::ptrdiff_t offset) const;
    void collect(pugi::xml_node top, pugi::xml_node node, std::vector<pugi::xml_node>& needed,
                 Symbol& symbol) const;

    std::string file_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node, std::less<>> byId_;
    std::vector<std::string> drawings_;
};

}  // namespace rt::art
