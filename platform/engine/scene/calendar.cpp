/*
 * Reads the system clock, shifts it to local time, and converts local times to and from
 * fixed-width text. Text has whole seconds, so milliseconds are lost on the way through it.
 */
#include "platform/engine/scene/calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace romp {

using namespace std::chrono;

UniversalTime SystemCalendar::UniversalNow() const { return floor<milliseconds>(system_clock::now()); }

LocalTime SystemCalendar::ToLocal(UniversalTime time) {
    tzset();  // localtime_r alone would keep the zone that the app started in.
    const std::time_t unixTime = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&unixTime, &local);
    // The offset is in seconds east of UTC, so adding it gives wall clock time; the milliseconds
    // come from `time`, as time_t need not hold them.
    return LocalTime{time.time_since_epoch() + seconds{local.tm_gmtoff}};
}

std::string FormatLocalTime(LocalTime time) {
    // Rounds down rather than towards zero, so times before 1970 also get a clock reading from 0
    // up.
    const local_days midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{time - midnight};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    constexpr std::string_view Pattern = "0000-00-00T00:00:00";
    // A text of ten characters is taken for a bare date and gets midnight added.
    const std::string full = std::string{text} + (text.size() == Pattern.find('T') ? "T00:00:00" : "");
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted || (wanted == 'T' && given == ' ');
    };
    // Also fails on a different length, so the fixed offsets below are within the text and start
    // at digits.
    if (!std::ranges::equal(full, Pattern, fits)) return std::nullopt;

    const auto number = [&](std::size_t start) {
        unsigned value = 0;
        // Stops at the first character that is not a digit: from 5, "07-04" gives 7.
        std::from_chars(full.data() + start, full.data() + full.size(), value);
        return value;
    };
    const year_month_day date{year{static_cast<int>(number(0))}, month{number(5)}, day{number(8)}};
    // The pattern admits any digits, so 30 February or hour 24 is refused here.
    if (!date.ok() || number(11) > 23 || number(14) > 59 || number(17) > 59) return std::nullopt;
    return local_days{date} + hours{number(11)} + minutes{number(14)} + seconds{number(17)};
}

}  // namespace romp
