#pragma once

#include <optional>
#include <string>

#include "platform/base/bit_stream.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/command_factories.h"

namespace romp {

struct EntityTemplate;

/// What a client tells the match about its player, once.
struct RuntimePlayer {
    AssetRef<EntityTemplate> CharacterPrototype;
    std::optional<std::string> PlayerName;
    std::optional<std::string> BodyId;  ///< The skin, as the saved character's JSON text.

    ROMP_FIELDS(CharacterPrototype, PlayerName, BodyId)

    void Serialize(BitStream& stream) { SerializeUserData(stream); }
    void SerializeUserData(BitStream& stream) { stream.SerializeFields(*this); }

    /// None when the record is too large.
    static std::optional<Bytes> ToByteArray(const RuntimePlayer& player) { return Encode(player, MaxRecordBytes); }
    /// The record cut, with a warning, until it can be sent: first the name to what a character shows of it, then the
    /// skin, which the others then show as that of a player who sent none. A record that is never sent would hold up
    /// its player's commands, the ready command among them.
    static RuntimePlayer FitToSend(RuntimePlayer player);
    /// None when the bytes are not exactly one record.
    static std::optional<RuntimePlayer> FromByteArray(ByteView bytes) {
        return bytes.size() <= MaxRecordBytes ? Decode<RuntimePlayer>(bytes) : std::nullopt;
    }
};

}  // namespace romp
