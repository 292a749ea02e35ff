#pragma once

#include <string>
#include <vector>

#include "platform/net/relay/room.h"

namespace romp {

/// The server process of one region.
struct RegionServer {
    std::string Token;
    std::string Address;  ///< host:port

    ROMP_FIELDS(Token, Address)
};

/// Where a client connects, and whom it can meet there.
struct RelaySettings {
    std::string AppId;
    std::string AppVersion;
    std::string Server;       ///< host:port. When set, it is used whatever the region.
    std::string FixedRegion;  ///< A token of Regions; empty for the one that answers first.
    std::vector<RegionServer> Regions;
    std::string MatchPlugin{MatchPluginName};
    int PlayerTtlInSeconds = 0;
    int EmptyRoomTtlInSeconds = 0;

    bool CanRejoin() const { return PlayerTtlInSeconds > 0; }
    /// The servers to dial; empty when the settings name none.
    std::vector<std::string> Addresses() const;
    std::string ToString() const;

    ROMP_FIELDS(AppId, AppVersion, Server, FixedRegion, Regions, MatchPlugin, PlayerTtlInSeconds, EmptyRoomTtlInSeconds)
};

}  // namespace romp
