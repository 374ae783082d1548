/*
 * Draws a block of text and lets keyboard input edit it. Typing and erasing work on UTF-8
 * characters and notify changed, while setText does not. The layout is requested anew for each
 * query and recording, so a change to the block needs no refresh.
 */
#include "runtime/display/TextField.h"

#include <algorithm>

#include "runtime/Player.h"
#include "runtime/PointerRouter.h"
#include "runtime/draw/Recorder.h"

namespace rt {

namespace {

bool startsCharacter(char byte) {
    // UTF-8 continuation bytes have the top bits 10; other bytes begin a character.
    return (byte & 0xc0) != 0x80;
}

}  // namespace

void TextField::setEditable(bool editable, int maxChars) {
    editable_ = editable;
    maxChars_ = maxChars;
    setPointerEnabled(editable);
}

void TextField::type(std::string_view characters) {
    const std::size_t sizeBefore = block_.text.size();
    auto count = std::ranges::count_if(block_.text, startsCharacter);
    for (const char byte : characters) {
        // The cast matters where char is signed: bytes of non-ASCII characters would be negative
        // and dropped as control codes.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // With a limit of 3 and "ab" present, typing "cd" counts c as 3 and stops at d. Stopping
        // at a first byte leaves no partial character behind.
        if (startsCharacter(byte) && ++count > maxChars_ && maxChars_ > 0) break;
        block_.text += byte;
    }
    if (block_.text.size() != sizeBefore) changed.notify();
}

void TextField::eraseLast() {
    std::string& text = block_.text;
    if (text.empty()) return;
    while (text.size() > 1 && !startsCharacter(text.back())) text.pop_back();
    // The continuation bytes are gone by now, so this takes the first byte of the last character.
    text.pop_back();
    changed.notify();
}

double TextField::widthOf(const std::string& text) const {
    return host().graphics.layoutText(text, block_.style, 0).width;
}

PlacedText TextField::placed() const {
    return placeText(host().graphics, block_);
}

void TextField::recordContent(Recorder& recorder, const Matrix& matrix) const {
    // With a box, all of it is hit, also between the letters.
    if (recorder.measuring() && block_.box) return recorder.addArea(*block_.box, matrix);

    // The caret goes into a copy, so the field's own text stays as it is.
    TextBlock shown = block_;
    if (editable_ && player().pointer().focus().get() == this) shown.text += '|';
    const PlacedText text = placeText(host().graphics, shown);
    const bool isCut = block_.box && text.overflows;
    recorder.group({.crop = isCut ? std::optional(Crop{*block_.box}) : std::nullopt, .cropMatrix = matrix},
                   [&] { recorder.addDrawing(text.layout.drawing, matrix * text.matrix); });
}

}  // namespace rt
