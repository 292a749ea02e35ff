#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace romp {

/// A date and time of day as the player's wall clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UniversalTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's date and time. The player can set it, so it may jump either way.
class Calendar {
public:
    virtual ~Calendar() = default;

    virtual UniversalTime UniversalNow() const = 0;
    virtual LocalTime LocalNow() const = 0;
};

/// The operating system's clock and time zone.
class SystemCalendar final : public Calendar {
public:
    UniversalTime UniversalNow() const override;
    LocalTime LocalNow() const override { return ToLocal(UniversalNow()); }

    /// By the time zone as it is set now, with the daylight saving of that moment.
    static LocalTime ToLocal(UniversalTime time);
};

/// The current engine's calendar.
const Calendar& DeviceCalendar();

/// ISO 8601: "2031-07-04T18:30:00".
std::string FormatLocalTime(LocalTime time);

/// Reads that, also with a space for the "T", or "2031-07-04"; none for anything else, or a date that does not exist.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

}  // namespace romp
