#pragma once

#include "platform/base/bit_stream.h"

namespace romp {

/// What a datagram of ENet's says of itself, unchecked.
struct DatagramSummary {
    size_t PeerIndex = 0;
    size_t LongestMessage = 0;  ///< In bytes, of the messages that it carries a piece of; 0 for none.
};

/// Reads as far as the bytes make sense.
DatagramSummary SummariseDatagram(ByteView datagram);

}  // namespace romp
