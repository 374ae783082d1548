#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "runtime/art/Template.h"
#include "runtime/draw/TextBlock.h"

namespace rt::art {

/// SVG with holes for parameters.
class DrawingSource {
public:
    explicit DrawingSource(Template markup) : markup_(std::move(markup)) {}

    const Template& markup() const { return markup_; }
    const DrawingPtr& resolve(Graphics& graphics, const Scope& scope) const;

private:
    Template markup_;
    mutable std::unordered_map<std::string, DrawingPtr> variants_;
};

/// A text and its style, as written.
struct TextSource {
    static bool isProperty(std::string_view name);

    TextBlock resolve(const Scope& scope) const;

    std::map<std::string, Template> properties;
};

/// "#rgb" or "#rrggbb".
std::uint32_t parseColor(std::string_view text, const std::string& place);

}  // namespace rt::art
