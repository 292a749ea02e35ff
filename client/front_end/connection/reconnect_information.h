#pragma once

#include "platform/engine/scene/calendar.h"
#include "platform/net/relay/matchmaking_client.h"

namespace romp {

/// The way back into the last match, kept in the preferences so that it survives a restart.
struct ReconnectInformation {
    std::string Room;
    std::string Region;
    std::string AppVersion;
    std::string UserId;
    std::int64_t TimeoutInTicks = 0;  ///< Local time, in 100 ns since the year 1.

    ROMP_FIELDS(Room, Region, AppVersion, UserId, TimeoutInTicks)

    /// The stored record, or else an empty one, which is not valid.
    static ReconnectInformation Instance();
    /// Stores the client's room, valid for `span` from now.
    static void Refresh(const MatchmakingClient& client, std::chrono::seconds span);
    static void Reset();

    LocalTime Timeout() const;
    void SetTimeout(LocalTime time);
    bool IsValid() const { return Timeout() >= DeviceCalendar().LocalNow(); }
    std::string ToString() const;
};

}  // namespace romp
