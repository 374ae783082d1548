/*
 * Converts between bytes and Base64 text through a small bit buffer. Encoding puts in 8 bits and
 * takes out 6 at a time; decoding does the reverse. Old bits may run off the top of the buffer, as
 * just the lowest few are still needed.
 */
#include "corvale/utility/Base64.h"

namespace corvale {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;
constexpr unsigned DIGIT_MASK = 0x3F;
constexpr std::size_t GROUP = 4;

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const char byte : bytes) {
        buffer = buffer << BYTE_BITS | static_cast<unsigned char>(byte);
        for (bits += BYTE_BITS; bits >= DIGIT_BITS; bits -= DIGIT_BITS) {
            text += ALPHABET[buffer >> (bits - DIGIT_BITS) & DIGIT_MASK];
        }
    }
    if (bits > 0) {
        // Left-over bits are filled up with zeros on the right. "M" is 01001101: 010011 gives "T",
        // and the remaining 01 becomes 010000, "Q".
        text += ALPHABET[buffer << (DIGIT_BITS - bits) & DIGIT_MASK];
    }
    // The outer remainder keeps a full group unpadded: 2 characters get 2 signs, 4 get none.
    return text.append((GROUP - text.size() % GROUP) % GROUP, '=');
}

std::optional<std::string> Base64::decode(std::string_view text) {
    std::string digits(text);
    // Line breaks go first, since the length check counts what remains.
    std::erase_if(digits, [](char c) { return c == '\r' || c == '\n'; });
    if (digits.size() % GROUP != 0) {
        return std::nullopt;
    }
    // At most two signs are taken off. One left over, as in "A===", is not in the alphabet and
    // makes the decoding fail.
    digits.resize(digits.size() - (digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0));
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char digit : digits) {
        const std::size_t value = ALPHABET.find(digit);
        if (value == ALPHABET.npos) {
            return std::nullopt;
        }
        buffer = buffer << DIGIT_BITS | static_cast<unsigned>(value);
        if (bits += DIGIT_BITS; bits >= BYTE_BITS) {
            bits -= BYTE_BITS;
            // The cast keeps the low 8 bits. For "TQ==" 12 bits arrive, one byte comes out and the
            // last 4 bits are dropped.
            bytes += static_cast<char>(buffer >> bits);
        }
    }
    return bytes;
}

}  // namespace corvale
