/*
 * Turns a plug-in status text into a `MaxEvent` by splitting it at commas and matching each item
 * against a table of keys. Values are stored as text, and only the revenue is read as a number, on
 * request.
 */
#include "game/max/MaxEvent.h"

#include <charconv>
#include <limits>

#include "corvale/utility/Str.h"

namespace game {

namespace {

constexpr const char* BLANKS = " \t";

// A new field needs one more row here; an item whose key has no row is ignored.
constexpr std::pair<std::string_view, std::string MaxEvent::*> FIELDS[] = {
    {"AdUnitID:", &MaxEvent::adUnitID},         {"AdNetworkName:", &MaxEvent::adNetworkName},
    {"Placement:", &MaxEvent::placement},       {"CreativeId:", &MaxEvent::creativeId},
    {"DspName:", &MaxEvent::dspName},           {"AdFormat:", &MaxEvent::adFormat},
    {"Revenue:", &MaxEvent::revenueText},       {"ErrorCode:", &MaxEvent::errorCode},
    {"ErrorMessage:", &MaxEvent::errorMessage},
};

/// Only the blanks next to a comma go.
std::vector<std::string> itemsOf(const std::string& detail) {
    std::vector<std::string> items = corvale::Str::split(detail, ",");
    for (std::size_t next = 1; next < items.size(); ++next) {
        // For an item of blanks only, `npos + 1` wraps to 0 and the whole item is erased.
        items[next - 1].erase(items[next - 1].find_last_not_of(BLANKS) + 1);
        items[next].erase(0, items[next].find_first_not_of(BLANKS));
    }
    return items;
}

}  // namespace

MaxEvent MaxEvent::fromStatus(const std::string& code, const std::string& detail) {
    MaxEvent event{code};
    for (const std::string& item : itemsOf(detail)) {
        for (const auto& [key, field] : FIELDS) {
            // "ErrorCode:204" leaves "204" in `errorCode`. A later item with the same key replaces
            // the earlier value.
            if (const std::size_t at = item.find(key); at != item.npos)
                event.*field = std::string(item).erase(at, key.size());
        }
    }
    return event;
}

double MaxEvent::revenue() const {
    const std::string text = corvale::Str::trimLineBreaks(revenueText);
    if (text.empty()) return 0;
    double amount = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, amount);
    // The number must fill the whole text: "0.012" gives 0.012, but "0.012 USD" stops at the blank
    // and gives NaN.
    return error == std::errc{} && stop == end ? amount : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace game
