#pragma once

#include <string>

#include "platform/base/enums.h"
#include "platform/net/transport/user_key.h"

namespace romp {

/// Raised with every change to a message. A client refuses a server of another version.
inline constexpr uint32_t ProtocolVersion = 2;

/// What a connection is for. One server offers both at one address.
enum class ServiceKind : uint8_t { Relay, Master };
ROMP_ENUM(ServiceKind, Relay, Master)

/// The server's first message. Its layout is the same in every version.
struct Greeting {
    uint32_t Version = ProtocolVersion;
    Challenge Nonce{};

    ROMP_FIELDS(Version, Nonce)
};

/// The client's answer: who it is, with the signed nonce as proof.
struct Credentials {
    ServiceKind Service = ServiceKind::Relay;
    std::string UserId;
    PublicKey Key{};
    Signature Proof{};

    ROMP_FIELDS(Service, UserId, Key, Proof)
};

/// Ends the handshake. All later messages belong to the chosen service.
struct Admission {
    std::string Region;

    ROMP_FIELDS(Region)
};

}  // namespace romp
