/*
 * Walks the commands of an ENet datagram, without touching any ENet state, to learn the peer index
 * and the largest total length that a fragment claims. The walk stops at the first command that is
 * unknown or cut short, and what was found until then is returned.
 */
#include "platform/net/transport/datagram_summary.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace romp {

DatagramSummary SummariseDatagram(ByteView datagram) {
    if (datagram.size() < sizeof(ENetProtocolHeader)) return {};
    // The first two bytes are big-endian and share flags with the index: 0x80 0x05 means peer 5
    // with a sent time.
    const size_t peerAndFlags = datagram[0] << 8 | datagram[1];
    DatagramSummary summary{.PeerIndex = peerAndFlags & ENET_PROTOCOL_MAXIMUM_PEER_ID};

    const bool hasSentTime = peerAndFlags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    // Without a sent time the header is two bytes long and the commands start there.
    size_t offset = hasSentTime ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
    while (offset < datagram.size()) {
        const auto kind = static_cast<enet_uint8>(datagram[offset] & ENET_PROTOCOL_COMMAND_MASK);
        const size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(kind) : 0;
        if (size == 0 || offset + size > datagram.size()) break;
        ENetProtocol command{};
        std::memcpy(&command, &datagram[offset], size);
        offset += size;

        // Payloads are skipped by their claimed length; one that reaches past the end just ends
        // the loop.
        switch (kind) {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: offset += ntohs(command.sendReliable.dataLength); break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: offset += ntohs(command.sendUnreliable.dataLength); break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: offset += ntohs(command.sendUnsequenced.dataLength); break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
                offset += ntohs(command.sendFragment.dataLength);
                summary.LongestMessage =
                    std::max<size_t>(summary.LongestMessage, ntohl(command.sendFragment.totalLength));
                break;
            default: break;
        }
    }
    return summary;
}

}  // namespace romp
