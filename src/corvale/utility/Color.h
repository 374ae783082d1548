/*
 * Names colours as plain 0xRRGGBB numbers and converts them to and from separate channels and text
 * codes. The channel conversions are bit shifts done here, while the text forms are left to Str.
 */
#pragma once

#include "corvale/utility/Str.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvale {

/// The sixteen basic colours as 0xRRGGBB, and conversions between the forms of a colour.
class Color {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t OLIVE = 0x808000;
    static constexpr std::uint32_t YELLOW = 0xFFFF00;
    static constexpr std::uint32_t FUCHSIA = 0xFF00FF;
    static constexpr std::uint32_t SILVER = 0xC0C0C0;
    static constexpr std::uint32_t AQUA = 0x00FFFF;
    static constexpr std::uint32_t LIME = 0x00FF00;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t GRAY = 0x808080;
    static constexpr std::uint32_t BLUE = 0x0000FF;
    static constexpr std::uint32_t GREEN = 0x008000;
    static constexpr std::uint32_t PURPLE = 0x800080;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t NAVY = 0x000080;
    static constexpr std::uint32_t TEAL = 0x008080;
    static constexpr std::uint32_t MAROON = 0x800000;

    /// Channels from 0 to 255.
    struct RGB {
        std::uint32_t r, g, b;
    };

    // The channels are not masked, so each must be at most 255: a green of 256 would spill into
    // red and give 0x010000. In range, (255, 128, 0) gives 0xFF8000.
    static constexpr std::uint32_t RGBToHex(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        return red << 16 | green << 8 | blue;
    }
    // The masks drop anything above the low 24 bits, so a colour with alpha is accepted too:
    // 0xFF336699 gives 51, 102, 153.
    static constexpr RGB HexToRGB(std::uint32_t hex) {
        return {hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF};
    }
    static std::uint32_t CodeToHex(std::string_view code) { return Str::colorToUint(code); }
    static std::string HexToCode(std::uint32_t hex) { return Str::uintToColor(hex); }
};

}  // namespace corvale
