#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/relay/relay_messages.h"
#include "platform/net/transport/transport.h"

namespace romp {

/// Encodes as a request to make a room whose options name `Plugins.Count` plug-ins, each an absent text of one bit: a
/// well-formed message that costs much to decode and little to make, as an attacker would send it.
struct CostlyEntry {
    struct AbsentTexts {
        int32_t Count = 0;

        void Serialize(BitStream& stream) {
            stream.Write(Count);
            for (int32_t index = 0; index < Count; ++index) stream.WriteBits(1, 1);
        }
    };

    /// As many as one reliable message holds.
    static constexpr int32_t MostPlugins = static_cast<int32_t>(MaxMessageBytes(Delivery::Reliable) * 8 - 1024);

    uint8_t Request = static_cast<uint8_t>(RelayRequest{EnterRoom{}}.index());
    EntryMode Mode = EntryMode::Create;
    std::string RoomName;
    Properties Filter;
    bool IsVisible = true;
    int32_t MaxPlayers = MaxRoomPlayers;
    AbsentTexts Plugins;
    Properties CustomProperties;
    std::vector<std::string> ListedProperties;
    int32_t PlayerTtlMs = 0;
    int32_t EmptyRoomTtlMs = 0;
    std::string AppId;
    std::string AppVersion;
    RoomPlayer Player;

    ROMP_FIELDS(Request, Mode, RoomName, Filter, IsVisible, MaxPlayers, Plugins, CustomProperties, ListedProperties,
                PlayerTtlMs, EmptyRoomTtlMs, AppId, AppVersion, Player)
};

}  // namespace romp
