#pragma once

#include <cstdint>
#include <string>

#include "platform/base/json.h"

namespace romp {

class Calendar;

/// A file with a JSON object on each line. When it is full it becomes "PATH.old", in place of the one before, so the
/// two never hold much more than twice the limit. What cannot be written is dropped, with one warning.
class Journal {
public:
    static constexpr std::uintmax_t DefaultLimit = 256 * 1024;

    Journal(std::string path, const Calendar& calendar, std::uintmax_t limit = DefaultLimit);
    Journal(const Journal&) = delete;
    ~Journal() { Flush(); }

    /// Adds {"time", "type"} and the members of `details`. The line waits in memory until the next Flush.
    void Append(std::string_view type, const Json& details = Json::Object());
    void Flush();

private:
    std::string path;
    const Calendar& calendar;
    std::uintmax_t limit;
    std::string pending;
    bool warned = false;
};

}  // namespace romp
