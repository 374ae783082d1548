/*
 * Writes a moment as local date text and turns such a text back into a moment. The zone offset is
 * part of the text, so reading does not depend on the zone of the device. The weekday is written
 * for people and skipped when read.
 */
#include "game/system/Utils/DateText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "corvale/utility/Str.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace game {

using corvale::Str;
using namespace std::chrono;

namespace {

constexpr std::string_view WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string toDateText(corvale::Date date) {
    const int offset = rt::host().clock.utcOffsetSeconds(date.time_since_epoch().count());
    // The offset is added before the cut to whole days, so that weekday and date are the local
    // ones: at +0900, 20:00 UTC on 31 March belongs to 1 April.
    const auto localDay = floor<days>(date + seconds(offset));
    const year_month_day calendar(localDay);
    // The sign is written apart, hence the absolute value. 19800 seconds give 330 minutes, then 5
    // * 100 + 30 = 530, padded to "0530".
    const int zoneMinutes = std::abs(offset) / 60;
    return Str::format("{0} {1} {2} {3} GMT{4}{5} {6}", WEEKDAYS[weekday(localDay).c_encoding()],
                       MONTHS[unsigned(calendar.month()) - 1], unsigned(calendar.day()),
                       Str::dateFormat(date, "HH:mm:ss"), offset < 0 ? "-" : "+",
                       Str::zeroPadding(zoneMinutes / 60 * 100 + zoneMinutes % 60, 4), int(calendar.year()));
}

std::optional<corvale::Date> parseDateText(const std::string& text) {
    constexpr int FIELD_COUNT = 7;
    char monthName[4] = {};
    int dayNo = 0, hour = 0, minute = 0, second = 0, zone = 0, yearNo = 0;
    const int count = std::sscanf(text.c_str(), "%*3s %3s %2d %2d:%2d:%2d GMT%5d %4d", monthName, &dayNo,
                                  &hour, &minute, &second, &zone, &yearNo);
    // An unknown name finds the end of the table and gives 12 + 1 = 13, a month that `ok()`
    // rejects.
    const auto monthNo = std::ranges::find(MONTHS, std::string_view(monthName)) - MONTHS + 1;
    const year_month_day calendar = year(yearNo) / static_cast<int>(monthNo) / dayNo;
    if (count != FIELD_COUNT || !calendar.ok()) return std::nullopt;
    // Division and remainder keep the sign, so one subtraction serves both directions: -0330
    // splits into -3 and -30, and 12:00 becomes 15:30 UTC.
    return sys_days(calendar) + hours(hour - zone / 100) + minutes(minute - zone % 100) + seconds(second);
}

}  // namespace game
