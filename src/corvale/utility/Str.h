#pragma once

#include "corvale/core/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace corvale {

/// Text operations. Texts are UTF-8, and widths count characters.
class Str {
public:
    static constexpr std::string_view VERSION = "1.1.1";
    /// The unit letters of numToAlphabetFormat: ones, thousands, millions and so on.
    static constexpr std::string_view UNITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view DEFAULT_DATE_PATTERN = "yyyy-MM-dd HH:mm:ss";

    static bool isNullOrEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }
    static std::optional<std::string> emptyToNull(std::optional<std::string_view> text);
    static std::string nullToEmpty(std::optional<std::string_view> text);

    /// An empty `search` replaces nothing.
    static std::string replaceAll(std::string_view text, std::string_view search,
                                  std::string_view replacement);
    static std::string repeat(std::string_view text, unsigned count);
    /// Cuts at every delimiter; the empty text is one empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static std::string join(const std::vector<std::string>& pieces, std::string_view delimiter);

    /// Strips white space from both ends of every line, or with `all` from everywhere. Only LF ends a line,
    /// and an empty line takes both of its line feeds with it.
    static std::string trim(std::string_view text, bool all = false);
    static std::vector<std::string> splitAndTrim(std::string_view text, std::string_view delimiter = ",",
                                                 bool all = false);
    static std::string normalizeCRLF(std::string_view text, std::string_view replacement = "\n");
    /// Strips blanks and line breaks, but no tabs, from the two ends of the text.
    static std::string trimLineBreaks(std::string_view text);
    static std::string halfToFull(std::string_view text);
    /// Percent-encodes every byte but letters, digits and "-._~", for a value in a query or a form.
    static std::string urlEncode(std::string_view text);

    /// Pads on the left; never cuts.
    static std::string padding(std::string_view text, unsigned width, std::string_view pad = " ");
    static std::string zeroPadding(double number, unsigned width);
    /// The shortest decimal text that reads back as the number; whole numbers have no point.
    static std::string fromNumber(double number);
    /// With thousands separators in the whole part.
    static std::string numberFormat(double number);
    /// In local time, with the pattern letters yyyy, MM, dd, HH, mm and ss.
    static std::string dateFormat(Date date, std::string_view pattern = DEFAULT_DATE_PATTERN);
    static std::string secToTimeString(std::uint32_t seconds, std::string_view delimiter = ":",
                                       bool useHour = true, bool useSec = true);
    /// 1500 is "1.50B".
    static std::string numToAlphabetFormat(double number);

    /// "#rrggbb" as a number; 0 for a text that is no number.
    static std::uint32_t colorToUint(std::string_view color);
    static std::string uintToColor(std::uint32_t color);

    /// Replaces "{0}", "{1}", … by the parameters, one after the other.
    template <class... Parameters>
    static std::string format(std::optional<std::string_view> text, const Parameters&... parameters) {
        return fill(nullToEmpty(text), {toText(parameters)...});
    }

private:
    template <class Value>
    static std::string toText(const Value& value) {
        if constexpr (std::is_same_v<Value, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<Value>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<Value>) {
            return fromNumber(value);
        } else {
            return std::string(value);
        }
    }

    static std::string fill(std::string text, const std::vector<std::string>& parameters);
};

}  // namespace corvale
