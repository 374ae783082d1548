#pragma once

#include <map>
#include <string>
#include <tuple>

#include "runtime/host/Graphics.h"

namespace platform {

/// Sets text in the game's font as outlines, so that it looks and measures the same at any scale.
class TextShaper {
public:
    rt::TextLayout layout(const std::string& text, const rt::TextStyle& style, double wrapWidth);

private:
    using Cache = std::map<std::tuple<std::string, rt::TextStyle, double>, rt::TextLayout>;

    /// When `recent_` is full it becomes `older_`, so what is still in use keeps its drawing.
    Cache recent_;
    Cache older_;
};

}  // namespace platform
