#pragma once

#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/TextBlock.h"

namespace rt {

/// A text that code can change, or that the player can type into. What overflows its box is cut off.
class TextField : public DisplayObject {
public:
    explicit TextField(TextBlock block = {}) : block_(std::move(block)) {}

    const std::string& text() const { return block_.text; }
    void setText(std::string text) { block_.text = std::move(text); }
    /// Style, box and wrapping.
    TextBlock& block() { return block_; }
    const TextBlock& block() const { return block_; }

    double textWidth() const { return placed().layout.width; }
    double textHeight() const { return placed().layout.height; }
    int lineCount() const { return placed().layout.lineCount; }
    bool overflows() const { return placed().overflows; }
    /// How wide the text would be in the field's style, on one line.
    double widthOf(const std::string& text) const;

    /// An editable field takes the keyboard when it is pressed. `maxChars` of 0 means no limit.
    void setEditable(bool editable, int maxChars = 0);
    bool editable() const { return editable_; }
    /// What the keyboard does.
    void type(std::string_view characters);
    void eraseLast();
    /// The player changed the text.
    Signal<> changed;

    void recordContent(Recorder& recorder, const Matrix& matrix) const override;

private:
    PlacedText placed() const;

    TextBlock block_;
    bool editable_ = false;
    int maxChars_ = 0;
};

}  // namespace rt
