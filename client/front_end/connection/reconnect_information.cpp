#include "client/front_end/connection/reconnect_information.h"

#include "platform/engine/storage/json_record.h"

namespace romp {
namespace {

constexpr std::string_view RecordKey = "ReconnectInformation";

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr LocalTime YearOne = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

}  // namespace

ReconnectInformation ReconnectInformation::Instance() {
    return LoadRecord<ReconnectInformation>(RecordKey).value_or(ReconnectInformation{});
}

void ReconnectInformation::Refresh(const MatchmakingClient& client, std::chrono::seconds span) {
    if (!client.InRoom()) return;
    ReconnectInformation record{client.CurrentRoom()->Name, client.Region(), client.AppVersion(), client.UserId()};
    record.SetTimeout(DeviceCalendar().LocalNow() + span);
    StoreRecord(RecordKey, record);
    Preferences().Save();
}

void ReconnectInformation::Reset() { Preferences().SetString(RecordKey, ""); }

LocalTime ReconnectInformation::Timeout() const {
    return YearOne + std::chrono::duration_cast<LocalTime::duration>(Ticks{TimeoutInTicks});
}

void ReconnectInformation::SetTimeout(LocalTime time) { TimeoutInTicks = Ticks{time - YearOne}.count(); }

std::string ReconnectInformation::ToString() const {
    return fmt::format("Room '{}' Region '{}' Timeout {}' AppVersion '{}' UserId '{}'", Room, Region,
                       FormatLocalTime(Timeout()), AppVersion, UserId);
}

}  // namespace romp
