#pragma once

#include <optional>
#include <string>

#include "runtime/host/Graphics.h"

namespace rt {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text and the room it has.
struct TextBlock {
    std::string text;
    TextStyle style;
    /// Without a box the text is aligned on the origin.
    std::optional<Rect> box;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    double wrapWidth = 0;  ///< For a text without a box.
    bool wraps = true;     ///< At the box's width.
    bool shrinks = false;  ///< Scaled down until it fits the box.
};

struct PlacedText {
    TextLayout layout;
    Matrix matrix;
    bool overflows = false;
};

PlacedText placeText(Graphics& graphics, const TextBlock& block);

}  // namespace rt
