#include "platform/sim/frame/command_factories.h"

#include <algorithm>

namespace romp {
namespace {

/// Kinds 0 and 1 are set aside for debug and compound commands, which no peer may send.
constexpr size_t FirstGameKind = 2;

}  // namespace

void CommandFactories::WriteKind(BitStream& stream, TypeKey type) const {
    const auto factory = std::ranges::find(factories, type, &Factory::Type);
    if (factory == factories.end()) stream.Fail();
    stream.Write(static_cast<uint8_t>(FirstGameKind + (factory - factories.begin())));
}

std::any CommandFactories::Decode(ByteView bytes) const {
    BitStream stream = BitStream::Reader(bytes);
    const size_t index = stream.Read<uint8_t>() - FirstGameKind;
    if (bytes.size() > MaxRecordBytes || index >= factories.size()) return {};
    std::any command = factories[index].Read(stream);
    return stream.ReadEverything() ? command : std::any{};
}

}  // namespace romp
