#include "runtime/draw/TextBlock.h"

namespace rt {

namespace {

/// The share of the spare room that goes before the text: both enums run from start over middle to end.
template <class Align>
double leadingShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

}  // namespace

PlacedText placeText(Graphics& graphics, const TextBlock& block) {
    constexpr double kShrinkStep = 0.05;
    constexpr double kSmallestScale = 0.5;
    constexpr double kSlack = 0.5;

    const Rect box = block.box.value_or(Rect{});
    PlacedText placed;
    double scale = 1;
    for (;; scale -= kShrinkStep) {
        const double wrapWidth = !block.box ? block.wrapWidth : block.wraps ? box.width / scale : 0;
        placed.layout = graphics.layoutText(block.text, block.style, wrapWidth);
        // The air above the first line and below the last may stick out.
        const double inkHeight = placed.layout.height - (block.style.leading - 1) * block.style.size;
        placed.overflows = block.box && (placed.layout.width * scale > box.width + kSlack ||
                                         inkHeight * scale > box.height + kSlack);
        if (!placed.overflows || !block.shrinks || scale <= kSmallestScale) break;
    }
    const double x = box.x + (box.width - placed.layout.width * scale) * leadingShare(block.style.align);
    const double y = box.y + (box.height - placed.layout.height * scale) * leadingShare(block.verticalAlign);
    placed.matrix = {scale, 0, 0, scale, x, y};
    return placed;
}

}  // namespace rt
