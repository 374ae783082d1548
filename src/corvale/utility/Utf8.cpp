/*
 * Converts between UTF-8 bytes and whole code points. decode() takes one character at a time off
 * the front of the text, and encode() appends a lead byte and its continuation bytes for each code
 * point.
 */
#include "corvale/utility/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace corvale {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr unsigned CONTINUATION = 0x80;
constexpr unsigned PAYLOAD_MASK = 0x3F;
constexpr unsigned PAYLOAD_BITS = 6;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & ~PAYLOAD_MASK) == CONTINUATION;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence; none means ASCII.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (size == 0) {
        return lead;
    }
    const std::string_view tail = text.substr(0, size - 1);
    // A lone continuation byte has size 1, and a sequence cut off by the end has a short tail.
    // Only the first byte is gone by now, so the bytes after it are read afresh.
    if (size == 1 || size > 4 || tail.size() != size - 1 || !std::ranges::all_of(tail, isContinuation)) {
        return REPLACEMENT;
    }
    // Keeps the payload bits of the lead. E3 81 82 has size 3, so the mask is 0x0F and the value
    // grows from 0x3 to 0xC1 to 0x3042.
    char32_t character = lead & (0x7Fu >> size);
    for (const char byte : tail) {
        character = character << PAYLOAD_BITS | (static_cast<unsigned char>(byte) & PAYLOAD_MASK);
    }
    text.remove_prefix(tail.size());
    return character;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string Utf8::encode(std::u32string_view characters) {
    static constexpr std::array<unsigned, 4> LEAD_MARKS{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // The number of continuation bytes, which also picks the lead mark. U+3042 needs 2, so the
        // lead is E0 | 3 = E3, and 81 and 82 follow.
        unsigned tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(LEAD_MARKS[tail] | character >> (tail * PAYLOAD_BITS));
        while (tail-- > 0) {
            text += static_cast<char>(CONTINUATION | (character >> (tail * PAYLOAD_BITS) & PAYLOAD_MASK));
        }
    }
    return text;
}

}  // namespace corvale
