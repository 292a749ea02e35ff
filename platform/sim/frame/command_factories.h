#pragma once

#include <any>
#include <optional>
#include <vector>

#include "platform/base/bit_stream.h"
#include "platform/sim/frame/type_key.h"

namespace romp {

/// The most bytes that a command, a player's data or a match's configuration may take.
inline constexpr size_t MaxRecordBytes = 8192;

/// The kinds of player command. On the wire a command is one byte for its kind, then its fields; kinds are numbered
/// in the order they were added, so every peer must add the same ones.
class CommandFactories {
public:
    template <class Command>
    void Add() {
        factories.push_back({KeyOfType<Command>, [](BitStream& stream) { return std::any{stream.Read<Command>()}; }});
    }

    /// None when the kind was never added or the command is too large.
    template <class Command>
    std::optional<Bytes> Encode(const Command& command) const {
        BitStream stream = BitStream::Writer(MaxRecordBytes);
        WriteKind(stream, KeyOfType<Command>);
        stream.Write(command);
        if (!stream.Ok()) return std::nullopt;
        return stream.TakeBytes();
    }

    /// Empty unless the bytes hold exactly one sound command.
    std::any Decode(ByteView bytes) const;

private:
    struct Factory {
        TypeKey Type;
        std::any (*Read)(BitStream&);
    };

    void WriteKind(BitStream& stream, TypeKey type) const;

    std::vector<Factory> factories;
};

}  // namespace romp
