// Every kind of message: whatever decodes must encode again, to something that decodes to the same. A datagram only
// has to be read within its bounds. Run with a malloc limit, which a decoder that does more work than its input pays
// for soon reaches.

#include "platform/net/master/master_messages.h"
#include "platform/net/relay/relay_messages.h"
#include "platform/net/transport/datagram_summary.h"
#include "platform/net/transport/handshake.h"
#include "platform/net/transport/transport.h"
#include "tests/fuzz/fuzzer.h"

namespace romp {
namespace {

constexpr size_t Room = MaxMessageBytes(Delivery::Reliable);

void DecodeEveryKind(ByteView input) {
    using Messages = TypeList<Greeting, Credentials, Admission, RelayRequest, RelayNotice, MasterRequest,
                              MasterResponse, StringDictionary>;
    Messages::ForEach([&]<class Message> {
        size_t elements = 0;
        const auto decoded = DecodeFromPeer<Message>(input, elements);
        Require(elements <= MaxMessageElements);
        if (!decoded) return;
        const Bytes encoded = Encode(*decoded, Room).value();
        Require(Encode(Decode<Message>(encoded).value(), Room) == encoded);
    });
}

}  // namespace

void Fuzz(ByteView input) {
    SummariseDatagram(input);
    DecodeEveryKind(input);

    // Set bits up to the longest message make a short input as costly as a long one: after a count, they read as
    // that many absent texts.
    if (input.empty() || input.back() != 0xFF) return;
    Bytes stretched{input.begin(), input.end()};
    stretched.resize(Room, 0xFF);
    DecodeEveryKind(stretched);
}

}  // namespace romp
