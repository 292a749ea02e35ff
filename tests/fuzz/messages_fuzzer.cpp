// Every kind of message: whatever decodes must encode again, to something that decodes to the same. A datagram only
// has to be read within its bounds.

#include "platform/net/master/master_messages.h"
#include "platform/net/relay/relay_messages.h"
#include "platform/net/transport/datagram_summary.h"
#include "platform/net/transport/handshake.h"
#include "platform/net/transport/transport.h"
#include "tests/fuzz/fuzzer.h"

namespace romp {

void Fuzz(ByteView input) {
    SummariseDatagram(input);

    using Messages = TypeList<Greeting, Credentials, Admission, RelayRequest, RelayNotice, MasterRequest,
                              MasterResponse, StringDictionary>;
    Messages::ForEach([&]<class Message> {
        const auto decoded = Decode<Message>(input);
        if (!decoded) return;
        constexpr size_t Room = MaxMessageBytes(Delivery::Reliable);
        const Bytes encoded = Encode(*decoded, Room).value();
        Require(Encode(Decode<Message>(encoded).value(), Room) == encoded);
    });
}

}  // namespace romp
