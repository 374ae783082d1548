/*
 * Converts, splits, trims and formats UTF-8 text without keeping state. Work that depends on whole
 * characters decodes to UTF-32 first and encodes again at the end, while searching and joining
 * stay on bytes. Several methods build on others: replaceAll() is split() followed by join(), and
 * the number, date and time formats go through fromNumber() and padding(). Dates also need the
 * host clock for the local offset.
 */
#include "corvale/utility/Str.h"

#include "corvale/utility/Utf8.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace corvale {
namespace {

constexpr std::u32string_view TRIM_CHARACTERS = U" \t\n\f\r\u3000";
constexpr std::u32string_view TRIM_LINE_CHARACTERS = U" \n\r\u3000";

/// Where the stretch that trim() removes at `at` ends; `at` itself when there is none.
std::size_t endOfTrimmedRun(std::u32string_view text, std::size_t at) {
    // A run that reaches the end of the text yields npos, which min() turns into the size.
    const std::size_t runEnd = std::min(text.find_first_not_of(TRIM_CHARACTERS, at), text.size());
    const bool startsLine = at == 0 || text[at - 1] == U'\n';
    if (startsLine || runEnd == text.size()) {
        return runEnd;
    }
    // Blanks before a line feed go, but the last line feed stays: "a  \n  b" becomes "a\nb".
    // Blanks between words contain no line feed and are kept.
    const std::size_t lastLineEnd = text.substr(at, runEnd - at).rfind(U'\n');
    return lastLineEnd == text.npos ? at : at + lastLineEnd;
}

char32_t toFullWidth(char32_t character) {
    // The two strings pair up by index. They are looked up before the general shift, since most of
    // these characters lie in its range. The full stop maps to itself and so stays narrow.
    constexpr std::u32string_view IRREGULAR = U"'\"~\\ .";
    constexpr std::u32string_view IRREGULAR_FORMS = U"\u2019\u201D\uFFE3\uFFE5\u3000.";
    constexpr char32_t FULL_WIDTH_OFFSET = 0xFEE0;
    if (const auto index = IRREGULAR.find(character); index != IRREGULAR.npos) {
        return IRREGULAR_FORMS[index];
    }
    // 'A', U+0041, becomes U+FF21; characters outside the range pass through.
    return character >= U'!' && character <= U'~' ? character + FULL_WIDTH_OFFSET : character;
}

}  // namespace

std::optional<std::string> Str::emptyToNull(std::optional<std::string_view> text) {
    return isNullOrEmpty(text) ? std::nullopt : std::optional<std::string>(*text);
}

std::string Str::nullToEmpty(std::optional<std::string_view> text) {
    return std::string(text.value_or(""));
}

std::string Str::replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    // Inserted text is not searched again, so replacing "a" by "aa" in "aba" ends at "aabaa".
    return join(split(text, search), replacement);
}

std::string Str::repeat(std::string_view text, unsigned count) {
    std::string result;
    for (unsigned i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

std::vector<std::string> Str::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at 0 for ever, hence the check. "a,,b," gives "a", "", "b"
    // and "".
    for (auto at = text.find(delimiter); !delimiter.empty() && at != text.npos; at = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Str::join(const std::vector<std::string>& pieces, std::string_view delimiter) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        result.append(i == 0 ? "" : delimiter).append(pieces[i]);
    }
    return result;
}

std::string Str::trim(std::string_view text, bool all) {
    // Decoded because the wide space U+3000 takes three bytes in UTF-8 and must be matched as one
    // character.
    std::u32string characters = Utf8::decode(text);
    if (all) {
        std::erase_if(characters, [](char32_t c) { return TRIM_CHARACTERS.find(c) != TRIM_CHARACTERS.npos; });
        return Utf8::encode(characters);
    }
    std::u32string kept;
    // Each pass either skips a run or keeps one character, so the loop moves on every time.
    for (std::size_t at = 0; at < characters.size();) {
        if (const std::size_t end = endOfTrimmedRun(characters, at); end > at) {
            at = end;
        } else {
            kept += characters[at++];
        }
    }
    return Utf8::encode(kept);
}

std::vector<std::string> Str::splitAndTrim(std::string_view text, std::string_view delimiter, bool all) {
    auto pieces = split(text, delimiter);
    for (auto& piece : pieces) {
        piece = trim(piece, all);
    }
    return pieces;
}

std::string Str::normalizeCRLF(std::string_view text, std::string_view replacement) {
    std::string result(text);
    // The pairs come before the single characters, so that "\r\n" yields one replacement instead
    // of two.
    for (const char* lineBreak : {"\r\n", "\n\r", "\r", "\n"}) {
        result = replaceAll(result, lineBreak, replacement);
    }
    return result;
}

std::string Str::trimLineBreaks(std::string_view text) {
    std::u32string characters = Utf8::decode(text);
    // If nothing but blanks is found, npos + 1 wraps to 0 and the whole text is erased.
    characters.erase(characters.find_last_not_of(TRIM_LINE_CHARACTERS) + 1);
    characters.erase(0, characters.find_first_not_of(TRIM_LINE_CHARACTERS));
    return Utf8::encode(characters);
}

std::string Str::halfToFull(std::string_view text) {
    std::u32string characters = Utf8::decode(text);
    std::ranges::transform(characters, characters.begin(), toFullWidth);
    return Utf8::encode(characters);
}

std::string Str::urlEncode(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const bool isAlphanumeric =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // char may be signed; without the cast, bytes from 0x80 up could give a negative
            // index. The two bytes of "é" become "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', HEX[byte >> 4], HEX[byte & 0xf]};
        }
    }
    return encoded;
}

std::string Str::padding(std::string_view text, unsigned width, std::string_view pad) {
    std::string result(text);
    // An empty pad would never reach the width. A longer one may overshoot it: "7" padded to 4
    // with "ab" becomes "abab7".
    while (!pad.empty() && Utf8::length(result) < width) {
        result.insert(0, pad);
    }
    return result;
}

std::string Str::zeroPadding(double number, unsigned width) {
    return padding(fromNumber(number), width, "0");
}

std::string Str::fromNumber(double number) {
    std::array<char, 400> digits{};  // Room for any double without an exponent.
    // The comparison turns negative zero into plain 0. to_chars writes no terminator; the
    // zero-filled array supplies it.
    std::to_chars(digits.begin(), digits.end(), number == 0 ? 0.0 : number, std::chars_format::fixed);
    return digits.data();
}

std::string Str::numberFormat(double number) {
    constexpr std::size_t GROUP = 3;
    std::string text = fromNumber(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works leftwards from the point: 1234567.5 becomes "1234,567.5", then "1,234,567.5". Counting
    // from the first digit keeps a comma from following the minus sign, as in "-123,456".
    for (auto at = std::min(text.find('.'), text.size()); at > firstDigit + GROUP; at -= GROUP) {
        text.insert(at - GROUP, 1, ',');
    }
    return text;
}

std::string Str::dateFormat(Date date, std::string_view pattern) {
    // The offset is added first and the sum then read as UTC, so the system's own time zone plays
    // no part.
    date += std::chrono::seconds(rt::host().clock.utcOffsetSeconds(date.time_since_epoch().count()));
    // floor also rounds down before 1970, where a plain cast would round up.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
    std::tm local{};
    gmtime_r(&seconds, &local);
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", local.tm_year + 1900}, {"MM", local.tm_mon + 1}, {"dd", local.tm_mday},
        {"HH", local.tm_hour},          {"mm", local.tm_min},     {"ss", local.tm_sec}};
    std::string result(pattern);
    for (const auto& [letters, value] : fields) {
        // Matching is case-sensitive, which keeps MM and mm apart, and inserted digits cannot
        // match the letters of a later field.
        result = replaceAll(result, letters, zeroPadding(value, static_cast<unsigned>(letters.size())));
    }
    return result;
}

std::string Str::secToTimeString(std::uint32_t seconds, std::string_view delimiter, bool useHour,
                                 bool useSec) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    std::vector<std::string> fields;
    const auto add = [&](auto field) {
        fields.push_back(zeroPadding(static_cast<double>(field.count()), 2));
    };
    // Left-out hours are not added to the minutes: 3725 seconds give "01:02:05", or "02:05"
    // without hours. Hours may pass 99 and then take three digits.
    if (useHour) {
        add(time.hours());
    }
    add(time.minutes());
    if (useSec) {
        add(time.seconds());
    }
    return join(fields, delimiter);
}

std::string Str::numToAlphabetFormat(double number) {
    std::size_t unit = 0;
    // Stops at the last unit letter, however large the number still is.
    for (; number / 1000 >= 1 && unit + 1 < UNITS.size(); ++unit) {
        number /= 1000;
    }
    // Cuts instead of rounding, so 1999 shows as "1.99B".
    number = std::floor(number * 100) / 100;
    auto digits = split(number > 999 ? "999.99" : fromNumber(number), ".");
    // A whole number has no fraction piece; this adds an empty one, which the next line fills to
    // "00", so 2000 gives "2.00B".
    digits.resize(2);
    digits[1].resize(2, '0');
    return join(digits, ".") + UNITS[unit];
}

std::uint32_t Str::colorToUint(std::string_view color) {
    // The prefix also picks the base: "#ff" is read as hexadecimal and "255" as decimal, with the
    // same result.
    const std::size_t prefix = color.starts_with('#') ? 1 : color.starts_with("0x") ? 2 : 0;
    std::uint64_t value = 0;
    const char* const end = color.data() + color.size();
    const auto parsed = std::from_chars(color.data() + prefix, end, value, prefix > 0 ? 16 : 10);
    // The whole text must be digits, so "12px" gives 0. Empty text and numbers too large for 64
    // bits leave value at 0; between 32 and 64 bits the upper part is cut off.
    return parsed.ptr == end ? static_cast<std::uint32_t>(value) : 0;
}

std::string Str::uintToColor(std::uint32_t color) {
    // Room for the eight hex digits of 32 bits and a terminator. 255 becomes "ff", then "#0000ff".
    std::array<char, 9> digits{};
    std::to_chars(digits.begin(), digits.end(), color, 16);
    return padding(digits.data(), 6, "0").insert(0, 1, '#');
}

std::string Str::fill(std::string text, const std::vector<std::string>& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Later parameters also fill placeholders that earlier ones brought in: "{0}" with "{1}"
        // and "x" gives "x". Placeholders without a parameter stay in the text.
        text = replaceAll(text, '{' + std::to_string(i) + '}', parameters[i]);
    }
    return text;
}

}  // namespace corvale
